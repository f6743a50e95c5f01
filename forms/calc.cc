#include "forms/calc.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "forms/about.h"
#include "forms/bits_panel.h"
#include "forms/key_list.h"
#include "forms/keypad.h"
#include "forms/operation_words.h"
#include "forms/register_description.h"
#include "forms/register_menus.h"
#include "forms/words.h"
#include "platform/clipboard/clipboard_text.h"
#include "platform/controls/fonts.h"
#include "platform/controls/register_display.h"
#include "platform/keys/menu_keys.h"
#include "platform/keys/window_keys.h"
#include "platform/window/error_box.h"
#include "platform/window/frame_offers.h"
#include "platform/window/frame_position.h"
#include "platform/window/screen_placement.h"
#include "platform/window/topmost.h"
#include "ui_calc.h"

namespace tallyvane {

namespace {

// Runs a handler as RunHandler does, with what the core raises in the
// window's words.
void RunInWords(const std::function<void()>& handler) {
  RunHandler([&] {
    try {
      handler();
    } catch (const ConvertError& error) {
      throw std::runtime_error(NotAnInteger(error.TextRead()));
    }
  });
}

}  // namespace

TRPNCalc::TRPNCalc(const WindowSettings& stored, SaveSettings save,
                   QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::RPNCalc>()),
      core_(*this),
      stored_(stored),
      save_(std::move(save)) {
  ui_->setupUi(this);
  displays_ = {ui_->X, ui_->Y, ui_->Z, ui_->T};
  letters_ = LetterButtons(*ui_);
  ui_->RadioGroup1->SetItems({ui_->RadioGroup1Dec, ui_->RadioGroup1Hex});
  LookAsDesigned();
  speech_ = std::make_unique<StepSpeech>(*this, core_, [this](int index) {
    return ui_->RadioGroup1->ItemText(index);
  });
  ConnectKeys();
  ConnectHandlers();

  RunInWords([this] { FormCreate(); });
  core_.ForgetHistory();
  UpdateCommandActions();
  speech_->TakeAsHeard();
  DescribeRegisters();
  window_keys_->FocusFirst();
}

void TRPNCalc::LookAsDesigned() {
  for (RegisterDisplay* d : displays_) d->setFont(DisplayFont());
  HoldFont(*this, FormFont());
  // A fixed single border with the system menu and a minimise box only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(sizeHint());
  KeepFrameOfKind(*this, FrameKind::kMainWindow);
  // The design position; stored settings may replace it.
  move(WindowSettings{}.left, WindowSettings{}.top);
}

void TRPNCalc::ConnectKeys() {
  // The commands' keys, typed characters, then the dialog keys over the
  // controls in the tab order of the layout (the keypad, the mode
  // selector, then the displays, which arrow keys reach but Tab does not).
  commands_ = MakeCommandActions(*this, *ui_->Help1);
  window_keys_ = new WindowKeys(
      this, DialogKeys::TabOrderFrom(ui_->ButtonEnt),
      WindowKeys::Handlers{
          commands_,
          [this](QChar ch) {
            bool consumed = false;
            RunStep([&] { consumed = FormKeyPress(ch); });
            return consumed;
          },
          [this](QAction* action) {
            // A command greyed by Overflow (paste, change sign) still runs
            // by its key, for the core to tell the lock.
            const CommandRow& row = CommandRows()[static_cast<std::size_t>(
                commands_.indexOf(action))];
            if (row.enabled == &TRPNCalc::NotLocked && !NotLocked()) {
              RunCommand(*this, row);
            }
          }});
  KeepOpenWhileAltHeld(*ui_->File1);
  KeepOpenWhileAltHeld(*ui_->Help1);
  KeepMenusFromReactivatingTheWindow(*this);
}

void TRPNCalc::ConnectHandlers() {
  BindKeypad(*this, *ui_);
  for (const Register reg :
       {Register::kX, Register::kY, Register::kZ, Register::kT}) {
    Display(reg)->SetMenuCommands(
        [this, reg](QMenu& menu) { AddRegisterCommands(*this, reg, menu); });
  }
  connect(ui_->RadioGroup1, &RadioGroup::Click, this,
          [this] { RunStep([this] { RadioGroup1Click(); }); });
  // A menu command returns at once (a screen reader that activates the
  // item must not wait for the box to close); the box opens from the event
  // loop right after, as a button's click handler would.
  connect(ui_->About1, &QAction::triggered, this, [this] {
    QMetaObject::invokeMethod(
        this, [this] { RunHandler([this] { About1Click(); }); },
        Qt::QueuedConnection);
  });
  connect(ui_->Exit1, &QAction::triggered, this,
          [this] { RunHandler([this] { Exit1Click(); }); });
}

void TRPNCalc::RunStep(const std::function<void()>& handler) {
  RunInWords(handler);
  // Also after an error: what the handler changed before it is one step.
  RunHandler([this] { core_.EndStep(); });
  UpdateCommandActions();
  speech_->SpeakResult();
}

void TRPNCalc::RunUnrecorded(const std::function<void()>& handler) {
  RunInWords(handler);
  UpdateCommandActions();
  speech_->SpeakResult();
}

TRPNCalc::~TRPNCalc() {
  RunHandler([this] { FormDestroy(); });
}

void TRPNCalc::FormCreate() {
  core_.Reset();
  stored_place_ = QPoint(WindowSettings{}.left, WindowSettings{}.top);
  for (const SettingRow& row : SettingRows()) {
    (this->*row.apply)(stored_.*row.member);
  }
  PutFrameAtStored(*this, stored_place_);
  // A place on a monitor that is gone, or a window grown with the scale,
  // would leave part of the keypad out of sight and reach.
  KeepWhollyOnScreen(*this);
  SetTopmost(this, true);
}

void TRPNCalc::FormDestroy() {
  if (save_) save_(CurrentSettings());
}

WindowSettings TRPNCalc::CurrentSettings() const {
  WindowSettings now;
  for (const SettingRow& row : SettingRows()) {
    now.*row.member = (this->*row.collect)();
  }
  now.position_known = WindowSystemTellsPositions();
  return now;
}

int TRPNCalc::StoredTop() const { return FramePositionToStore(*this).y(); }
int TRPNCalc::StoredLeft() const { return FramePositionToStore(*this).x(); }

bool TRPNCalc::FormKeyPress(QChar ch) {
  // During Overflow the core refuses what it locks, and the key goes on to
  // the focused control as any other.
  const bool locked = core_.OverflowFlag();
  const char16_t c = ch.unicode();
  if (const OperationRow* row = RowOfKey(c)) {
    core_.Operate(row->operation);
    return false;
  }
  const char digit[2] = {static_cast<char>(c), '\0'};
  if (c >= u'0' && c <= u'9') {
    EnterDigit(digit, /*key_echoed=*/true);
    return !locked;
  }
  if (((c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')) &&
      LettersAllowed(ModeIndex())) {
    EnterDigit(digit, /*key_echoed=*/true);
  }
  return false;
}

void TRPNCalc::CopyCommand() {
  // From a focused display its selection, otherwise X as it shows.
  PutOnClipboard(SelectionOr(qobject_cast<RegisterDisplay*>(focusWidget()),
                             *Display(Register::kX)));
}

void TRPNCalc::CopyText(const QString& text) {
  RunUnrecorded([this, &text] { PutOnClipboard(text); });
}

void TRPNCalc::PutOnClipboard(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  speech_->TellCopied(text);
}

void TRPNCalc::PasteCommand() {
  // Locked by Overflow: nothing is read, and no bell rings.
  if (core_.OverflowFlag()) {
    core_.RefusePaste();  // kLocked: the lock is said
    return;
  }
  // The text is read with a bound (never more than a number can use, never
  // a long wait on a silent owner), and handed on without a copy.
  ClipboardText read = ReadClipboardText();
  const CalcCore::PasteResult pasted =
      read.result == ClipboardText::Result::kText
          ? core_.Paste(std::move(read.utf8))
          : core_.RefusePaste();
  if (pasted == CalcCore::PasteResult::kRefused) QApplication::beep();
}

void TRPNCalc::BackspaceCommand() { core_.Backspace(); }
void TRPNCalc::UndoCommand() { core_.Undo(); }
void TRPNCalc::RedoCommand() { core_.Redo(); }
// As a click on that item of the mode selector, or, in that mode already,
// the mode told.
void TRPNCalc::HexModeCommand() { ModeKey(1); }
void TRPNCalc::DecModeCommand() { ModeKey(0); }
void TRPNCalc::ChangeSignCommand() { core_.ChangeSign(); }
void TRPNCalc::MenuBarCommand() { OpenMenuBarByKey(*menuBar()); }

void TRPNCalc::UpdateCommandActions() {
  UpdateCommands(*this, commands_);
  if (BitsShown()) {
    std::int32_t x = 0;
    bits_panel_->Follow(XValue(x) ? std::optional(static_cast<std::uint32_t>(x))
                                  : std::nullopt);
  }
}

bool TRPNCalc::BitsShown() const {
  return bits_panel_ && !bits_panel_->isHidden();
}

void TRPNCalc::BitsCommand() { ShowBits(!BitsShown()); }

void TRPNCalc::ShowBits(bool show) {
  if (show == BitsShown()) return;
  if (!bits_panel_) {
    // Below the keypad, as wide as the window; one stop in the Tab ring
    // after the last button.
    bits_panel_ =
        new BitsPanel(centralWidget(), [this](int bit) { FlipBit(bit); });
    bits_panel_->move(0, centralWidget()->height());
    HoldFont(*bits_panel_, FormFont());
    bits_panel_->hide();
    window_keys_->AddControl(
        ui_->Button0,
        {.widget = bits_panel_, .tab_stop = true, .own_keys = true});
  }
  const bool had_focus = bits_panel_->isAncestorOf(focusWidget());
  const int height = bits_panel_->y() + (show ? BitsPanel::kHeight : 0);
  centralWidget()->setFixedHeight(height);
  bits_panel_->setVisible(show);
  setFixedSize(sizeHint());
  if (had_focus && !show) ui_->ButtonEnt->setFocus(Qt::OtherFocusReason);
  UpdateCommandActions();
  // Grown downwards: up the least it must where it would cross the screen's
  // foot. Hiding moves nothing.
  if (show && isVisible()) FitWhollyOnScreen(*this);
}

void TRPNCalc::FlipBit(int bit) {
  RunStep([this, bit] { core_.FlipBit(bit); });
}

void TRPNCalc::ApplyBits(int bits) {
  bits_setting_ = bits;
  if (bits != kNoSetting && bits != 0) ShowBits(true);
}

int TRPNCalc::StoredBits() const {
  // A user who never showed the panel keeps a file without the key.
  if (bits_setting_ == kNoSetting && !bits_panel_) return kNoSetting;
  return BitsShown() ? 1 : 0;
}

void TRPNCalc::KeyListCommand() {
  // Opened from the event loop right after, as the About box is: a screen
  // reader that activates the item must not wait for the box to close.
  QMetaObject::invokeMethod(
      this, [this] { RunHandler([this] { ShowKeyList(this); }); },
      Qt::QueuedConnection);
}

bool TRPNCalc::XValue(std::int32_t& value) const {
  return !core_.OverflowFlag() &&
         core_.Text(Register::kX).TryRead(BaseOfIndex(ModeIndex()), value);
}

bool TRPNCalc::XReads() const {
  std::int32_t value = 0;
  return XValue(value);
}

void TRPNCalc::RunOperation(Operation operation) {
  RunStep([&] { core_.Operate(operation); });
}

void TRPNCalc::Button1Click(const QPushButton* sender) {
  EnterDigit(sender->text().toStdString(), /*key_echoed=*/false);
}

void TRPNCalc::EnterDigit(std::string_view digit, bool key_echoed) {
  core_.EnterDigit(digit);
  speech_->NoteDigit(digit, key_echoed);
}

void TRPNCalc::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow() ||
      start_told_) {
    return;
  }
  // The focus frame shows from the start, as after a Tab (showing a window
  // clears that): a keyboard user sees where Enter acts before pressing
  // anything.
  setAttribute(Qt::WA_KeyboardFocusChange);
  update();
  start_told_ = true;
  speech_->SayStartSoon();
}

bool TRPNCalc::event(QEvent* event) {
  const bool taken = QMainWindow::event(event);
  // A theme or a dark mode: the displays choose their colours anew.
  if (event->type() == QEvent::ApplicationPaletteChange) {
    for (RegisterDisplay* display : displays_) {
      display->FollowApplicationPalette();
    }
  }
  return taken;
}

// A letter is a digit like any other: its caption is what it types.
void TRPNCalc::ButtonAClick(const QPushButton* sender) { Button1Click(sender); }

void TRPNCalc::ButtonEntClick() { core_.DoEnt(); }
void TRPNCalc::ButtonClrClick() { core_.DoClr(); }
void TRPNCalc::ButtonPlusClick() { core_.DoPlus(); }
void TRPNCalc::ButtonMinusClick() { core_.DoMinus(); }
void TRPNCalc::ButtonMltClick() { core_.DoMlt(); }
void TRPNCalc::ButtonDivClick() { core_.DoDiv(); }
void TRPNCalc::ButtonChngClick() { core_.DoChng(); }

void TRPNCalc::RadioGroup1Click() {
  core_.ChangeMode(ui_->RadioGroup1->ItemIndex());
}

void TRPNCalc::About1Click() {
  if (about_box_) about_box_->ShowModal();  // the result does not matter
}

void TRPNCalc::Exit1Click() { close(); }

void TRPNCalc::closeEvent(QCloseEvent* event) {
  // Closing asks the program to end; the window stays as it is until the
  // loop has ended and the program shuts down.
  event->ignore();
  QCoreApplication::exit(0);
}

void TRPNCalc::ShowRegister(Register reg, const RegisterText& text) {
  // The display reads what it shows from its own share of the text.
  Display(reg)->Show(static_cast<qsizetype>(text.size()),
                     [text](qsizetype from, qsizetype count) {
                       return Words(text.Part(static_cast<std::size_t>(from),
                                              static_cast<std::size_t>(count)));
                     });
  DescribeRegister(reg);
}

void TRPNCalc::DescribeRegister(Register reg) {
  RegisterDisplay* display = Display(reg);
  const RegisterDescription description =
      Describe(core_.Text(reg), BaseOfIndex(ModeIndex()),
               static_cast<std::size_t>(RegisterDisplay::kLaidOut));
  if (description.written == display->toolTip() &&
      description.spoken == display->accessibleDescription()) {
    return;
  }
  display->setToolTip(description.written);
  display->setAccessibleDescription(description.spoken);
}

void TRPNCalc::DescribeRegisters() {
  for (const Register reg :
       {Register::kX, Register::kY, Register::kZ, Register::kT}) {
    DescribeRegister(reg);
  }
}

void TRPNCalc::SetModeIndex(int index) {
  const int item = std::clamp(index, -1, 1);
  if (item != core_.ModeIndex()) RunStep([this, item] { ChangeModeTo(item); });
}

void TRPNCalc::ChangeModeTo(int index) {
  // The core owns the mode; the selector shows what it is told. Selecting
  // the item shown does nothing, as a click on it does nothing.
  if (index != core_.ModeIndex()) core_.ChangeMode(index);
}

void TRPNCalc::ModeKey(int index) {
  // The key of the mode in force changes nothing, and tells it: a key the
  // user knows says which mode this is.
  if (index == core_.ModeIndex()) speech_->TellTheMode();
  ChangeModeTo(index);
}

void TRPNCalc::ShowModeIndex(int index) {
  ui_->RadioGroup1->ShowItemIndex(index);
  DescribeRegisters();
}

void TRPNCalc::ShowLetterEnabled(int letter, bool enabled) {
  // A letter that goes grey with the focus on it (or on another letter)
  // hands the focus to ENT, where it starts, rather than to whatever
  // button comes next: Enter then pushes X, never CLEAR or X<>Y.
  if (!enabled && std::find(letters_.begin(), letters_.end(), focusWidget()) !=
                      letters_.end()) {
    ui_->ButtonEnt->setFocus(Qt::OtherFocusReason);
  }
  letters_[letter]->setEnabled(enabled);
}

}  // namespace tallyvane
