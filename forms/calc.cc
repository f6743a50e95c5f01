#include "forms/calc.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "core/code_number.h"
#include "core/table_rows.h"
#include "forms/about.h"
#include "forms/operation_words.h"
#include "platform/clipboard/clipboard_text.h"
#include "platform/controls/announcer.h"
#include "platform/controls/fonts.h"
#include "platform/controls/register_display.h"
#include "platform/keys/command_keys.h"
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
template <typename Handler>
void RunInWords(Handler&& handler) {
  RunHandler([&] {
    try {
      handler();
    } catch (const ConvertError& error) {
      throw std::runtime_error(NotAnInteger(error.TextRead()));
    }
  });
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// How much of a register a screen reader is given to say: more than the
// display shows, less than a long number would take to hear.
constexpr std::size_t kSpokenLength = 40;

// How long after the window first becomes active the start is said: the
// screen reader says the window and the focused button first.
constexpr std::chrono::milliseconds kStartSaidAfter{300};

// The items of X's "copy in a form" menu, one a form, in the order of
// CodeForm.
struct CopyFormItem {
  CodeForm form;
  const char* text;  // UTF-8, "%1" standing for the value in that form
};
constexpr std::array<CopyFormItem, kCodeFormCount> kCopyFormItems = {{
    {CodeForm::kHexadecimal, "16進 %1(&H)"},
    {CodeForm::kSigned, "符号付き10進 %1(&D)"},
    {CodeForm::kUnsigned, "符号なし10進 %1(&U)"},
    {CodeForm::kBinary, "2進 %1(&B)"},
}};
static_assert(RowsFollowTheEnum(kCopyFormItems, &CopyFormItem::form,
                                kCodeFormCount),
              "one item a form, in its order");

}  // namespace

struct TRPNCalc::CommandRow {
  Command command;
  const char* text;  // UTF-8: its menu item's text, "" for none
  std::array<QKeyCombination, 2> keys;  // the first is the one a menu shows
  QKeySequence::StandardKey standard;   // the system's own keys beside them
  void (TRPNCalc::*run)();
  bool (TRPNCalc::*enabled)() const;  // nullptr: always
  bool step;  // a step that undo takes back (undo and redo are none)
};

TRPNCalc::TRPNCalc(const WindowSettings& stored, SaveSettings save,
                   QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::RPNCalc>()),
      core_(*this),
      stored_(stored),
      save_(std::move(save)) {
  ui_->setupUi(this);
  setFont(FormFont());
  for (RegisterDisplay* d : {ui_->X, ui_->Y, ui_->Z, ui_->T}) {
    d->setFont(DisplayFont());
  }
  displays_ = {ui_->X, ui_->Y, ui_->Z, ui_->T};
  letters_ = {ui_->ButtonA, ui_->ButtonB, ui_->ButtonC,
              ui_->ButtonD, ui_->ButtonE, ui_->ButtonF};
  ui_->RadioGroup1->SetItems({ui_->RadioGroup1Dec, ui_->RadioGroup1Hex});

  // A fixed single border with the system menu and a minimise box only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(sizeHint());
  KeepFrameOfKind(*this, FrameKind::kMainWindow);
  // The design position; stored settings may replace it.
  move(WindowSettings{}.left, WindowSettings{}.top);

  // Keyboard: the edit keys, typed characters, then the dialog keys over
  // the controls in the tab order of the layout (the keypad, the mode
  // selector, then the displays, which arrow keys reach but Tab does not).
  // One action a command: its keys, and the text its menu item shows.
  for (const CommandRow& row : CommandRows()) {
    const QList<QKeySequence> keys = KeysOf(row.keys, row.standard);
    // The key after a tab, as the toolkit's own menu items carry theirs: a
    // screen reader says it with the item's name.
    QString text = QString::fromUtf8(row.text);
    if (!text.isEmpty()) {
      text +=
          QLatin1Char('\t') + keys.value(0).toString(QKeySequence::NativeText);
    }
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    // The window's key filter runs the keys, in its order; a menu item's
    // key works while its menu is open.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this,
            [this, &row] { RunCommand(row); });
    commands_.append(action);
  }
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
              RunCommand(row);
            }
          }});
  KeepOpenWhileAltHeld(*ui_->File1);
  KeepOpenWhileAltHeld(*ui_->Help1);
  for (const Register reg :
       {Register::kX, Register::kY, Register::kZ, Register::kT}) {
    Display(reg)->SetMenuCommands(
        [this, reg](QMenu& menu) { AddRegisterCommands(reg, menu); });
  }
  ConnectHandlers();
  DescribeButtons();
  announcer_ = new Announcer(this);

  RunInWords([this] { FormCreate(); });
  core_.ForgetHistory();
  UpdateCommands();
  heard_ = HeardNow();
  DescribeRegisters();
  window_keys_->FocusFirst();
}

template <typename Handler>
void TRPNCalc::RunStep(Handler&& handler) {
  RunInWords(std::forward<Handler>(handler));
  // Also after an error: what the handler changed before it is one step.
  RunHandler([this] { core_.EndStep(); });
  UpdateCommands();
  SpeakResult();
}

TRPNCalc::~TRPNCalc() {
  RunHandler([this] { FormDestroy(); });
}

std::array<QPushButton*, 10> TRPNCalc::DigitButtons() const {
  return {ui_->Button0, ui_->Button1, ui_->Button2, ui_->Button3, ui_->Button4,
          ui_->Button5, ui_->Button6, ui_->Button7, ui_->Button8, ui_->Button9};
}

std::array<TRPNCalc::KeypadOperation, 4> TRPNCalc::KeypadOperations() const {
  return {{{ui_->ButtonPlus, Operation::kPlus, &TRPNCalc::ButtonPlusClick},
           {ui_->ButtonMinus, Operation::kMinus, &TRPNCalc::ButtonMinusClick},
           {ui_->ButtonMlt, Operation::kMultiply, &TRPNCalc::ButtonMltClick},
           {ui_->ButtonDiv, Operation::kDivide, &TRPNCalc::ButtonDivClick}}};
}

void TRPNCalc::DescribeButtons() {
  // What each button does, said after its caption (a screen reader speaks
  // "-" as nothing and "X<>Y" as "X Y"), with its key where it has one.
  const auto with_key = [](const QString& what, const QString& key) {
    return QStringLiteral("%1（キー %2）").arg(what, key);
  };
  for (QPushButton* b : DigitButtons()) {
    b->setAccessibleDescription(
        with_key(QStringLiteral("数字 %1").arg(b->text()), b->text()));
  }
  for (QPushButton* b : letters_) {
    b->setAccessibleDescription(
        with_key(QStringLiteral("16進数字 %1").arg(b->text()), b->text()));
  }
  for (const KeypadOperation& keypad : KeypadOperations()) {
    keypad.button->setAccessibleDescription(
        with_key(ToQString(WordsOf(keypad.operation)),
                 QString(QLatin1Char(RowOf(keypad.operation).key))));
  }
  ui_->ButtonEnt->setAccessibleDescription(
      QStringLiteral("入力: X を確定し、Y へ押し上げる"));
  ui_->ButtonClr->setAccessibleDescription(
      QStringLiteral("クリア: X を 0 にし、Overflow を解く"));
  ui_->ButtonChng->setAccessibleDescription(
      QStringLiteral("X と Y を入れ替える"));
}

void TRPNCalc::ConnectHandlers() {
  const auto on_click = [this](QPushButton* b, auto handler) {
    connect(b, &QPushButton::clicked, this,
            [this, handler] { RunStep([&] { (this->*handler)(); }); });
  };
  for (QPushButton* b : DigitButtons()) {
    connect(b, &QPushButton::clicked, this,
            [this, b] { RunStep([&] { Button1Click(b); }); });
  }
  for (QPushButton* b : letters_) {
    connect(b, &QPushButton::clicked, this,
            [this, b] { RunStep([&] { ButtonAClick(b); }); });
  }
  on_click(ui_->ButtonEnt, &TRPNCalc::ButtonEntClick);
  on_click(ui_->ButtonClr, &TRPNCalc::ButtonClrClick);
  for (const KeypadOperation& keypad : KeypadOperations()) {
    on_click(keypad.button, keypad.click);
  }
  on_click(ui_->ButtonChng, &TRPNCalc::ButtonChngClick);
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

void TRPNCalc::FormCreate() {
  core_.Reset();
  PutFrameAtStored(*this, QPoint(stored_.left, stored_.top));
  SetModeIndex(stored_.mode);
  // A place on a monitor that is gone would leave the window out of reach.
  KeepOnSomeScreen(*this);
  NoteFramePlaced(*this);
  SetTopmost(this, true);
}

void TRPNCalc::FormDestroy() {
  if (save_) save_(CurrentSettings());
}

WindowSettings TRPNCalc::CurrentSettings() const {
  const QPoint at = FramePositionToStore(*this);
  return WindowSettings{.left = at.x(),
                        .top = at.y(),
                        .mode = ModeIndex(),
                        .position_known = WindowSystemTellsPositions()};
}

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

std::span<const TRPNCalc::CommandRow> TRPNCalc::CommandRows() {
  using K = QKeySequence;
  static constexpr std::array<CommandRow,
                              static_cast<std::size_t>(Command::kCount)>
      kRows = {{
          {Command::kCopy,
           "コピー(&C)",
           {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
           K::Copy,
           &TRPNCalc::CopyCommand,
           nullptr,
           true},
          {Command::kPaste,
           "貼り付け(&P)",
           {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
           K::Paste,
           &TRPNCalc::PasteCommand,
           &TRPNCalc::NotLocked,
           true},
          {Command::kBackspace,
           "",
           {Qt::Key_Backspace, {}},
           K::UnknownKey,
           &TRPNCalc::BackspaceCommand,
           nullptr,
           true},
          {Command::kUndo,
           "元に戻す(&U)",
           {Qt::CTRL | Qt::Key_Z, {}},
           K::UnknownKey,
           &TRPNCalc::UndoCommand,
           &TRPNCalc::CanUndo,
           false},
          {Command::kRedo,
           "やり直す(&R)",
           {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
           K::UnknownKey,
           &TRPNCalc::RedoCommand,
           &TRPNCalc::CanRedo,
           false},
          {Command::kHexMode,
           "",
           {Qt::Key_F5, {}},
           K::UnknownKey,
           &TRPNCalc::HexModeCommand,
           nullptr,
           true},
          {Command::kDecMode,
           "",
           {Qt::Key_F6, {}},
           K::UnknownKey,
           &TRPNCalc::DecModeCommand,
           nullptr,
           true},
          {Command::kChangeSign,
           "符号を反転(&N)",
           {Qt::Key_F9, {}},
           K::UnknownKey,
           &TRPNCalc::ChangeSignCommand,
           &TRPNCalc::NotLocked,
           true},
          {Command::kMenuBar,
           "",
           {Qt::Key_F10, {}},
           K::UnknownKey,
           &TRPNCalc::MenuBarCommand,
           nullptr,
           true},
      }};
  static_assert(RowsFollowTheEnum(kRows, &CommandRow::command,
                                  static_cast<std::size_t>(Command::kCount)),
                "one row a command, in the order of Command");
  return kRows;
}

namespace {

// Copies the selection in `display` (when there is one), as a read-only
// text box copies it; otherwise the whole text of `whole`.
void CopySelectionOr(const RegisterDisplay* display,
                     const RegisterDisplay& whole) {
  const QString selected = display ? display->SelectedText() : QString();
  QGuiApplication::clipboard()->setText(selected.isEmpty() ? whole.Text()
                                                           : selected);
}

}  // namespace

void TRPNCalc::CopyCommand() {
  // From a focused display its selection, otherwise X as it shows.
  CopySelectionOr(qobject_cast<RegisterDisplay*>(focusWidget()),
                  *Display(Register::kX));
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
// As a click on that item of the mode selector.
void TRPNCalc::HexModeCommand() { ui_->RadioGroup1->SetItemIndex(1); }
void TRPNCalc::DecModeCommand() { ui_->RadioGroup1->SetItemIndex(0); }
void TRPNCalc::ChangeSignCommand() { core_.ChangeSign(); }
void TRPNCalc::MenuBarCommand() { OpenMenuBarByKey(*menuBar()); }

void TRPNCalc::RunCommand(const CommandRow& row) {
  if (row.step) {
    RunStep([&] { (this->*row.run)(); });
    return;
  }
  RunInWords([&] { (this->*row.run)(); });
  UpdateCommands();
  SpeakResult();
}

void TRPNCalc::UpdateCommands() {
  for (const CommandRow& row : CommandRows()) {
    if (row.enabled)
      CommandAction(row.command)->setEnabled((this->*row.enabled)());
  }
}

void TRPNCalc::AddRegisterCommands(Register reg, QMenu& menu) {
  UpdateCommands();
  const bool locked = core_.OverflowFlag();
  // Undo and Redo first, Paste after Copy, Change sign last, as in the
  // menus of other programs.
  // Each menu gets items of its own for the commands, as it gets its own
  // Copy: an item that a closed menu held is, to a screen reader, still
  // that menu's, and not said again in the next.
  const auto item_of = [this, &menu](Command command) {
    QAction* action = CommandAction(command);
    auto* item = new QAction(action->text(), &menu);
    item->setShortcuts(action->shortcuts());
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setEnabled(action->isEnabled());
    connect(item, &QAction::triggered, action, &QAction::trigger);
    return item;
  };
  QAction* first = menu.actions().value(0);
  menu.insertAction(first, item_of(Command::kUndo));
  menu.insertAction(first, item_of(Command::kRedo));
  menu.insertSeparator(first);
  const QList<QAction*> actions = menu.actions();
  qsizetype after_copy = actions.size();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    if (actions[i]->objectName() != QLatin1String("edit-copy")) continue;
    after_copy = i + 1;
    // The text box's own Copy stands greyed out without a selection: ours,
    // under the same text, takes the whole text of this display then.
    QAction* standard = actions[i];
    auto* copy = new QAction(standard->text(), &menu);
    copy->setObjectName(standard->objectName());
    RegisterDisplay* display = Display(reg);
    connect(copy, &QAction::triggered, display,
            [display] { CopySelectionOr(display, *display); });
    menu.insertAction(standard, copy);
    menu.removeAction(standard);
  }
  // What changes X is offered in the menu of X only.
  if (reg != Register::kX) return;
  // X's value in the forms program source writes, also while it is typed.
  QMenu* forms = new QMenu(QStringLiteral("形式を選んでコピー(&F)"), &menu);
  std::int32_t value = 0;
  const bool readable =
      !locked &&
      core_.Text(Register::kX).TryRead(BaseOfIndex(ModeIndex()), value);
  forms->setEnabled(readable);
  for (const CopyFormItem& form : kCopyFormItems) {
    const QString code =
        readable ? ToQString(WriteCode(value, form.form)) : QString();
    QAction* copy = forms->addAction(QString::fromUtf8(form.text).arg(code));
    connect(copy, &QAction::triggered, this,
            [code] { QGuiApplication::clipboard()->setText(code); });
  }
  menu.insertMenu(actions.value(after_copy), forms);
  menu.insertAction(actions.value(after_copy), item_of(Command::kPaste));
  menu.addSeparator();
  menu.addAction(item_of(Command::kChangeSign));
  QMenu* bits = menu.addMenu(QStringLiteral("ビット演算(&B)"));
  for (const OperationRow& row : Operations()) {
    if (row.on_keypad) continue;
    // A lone "&" in a menu text marks an access key: "&&" shows one.
    const QString key =
        row.key == '&' ? QStringLiteral("&&") : QString(QLatin1Char(row.key));
    QAction* item =
        bits->addAction(ToQString(WordsOf(row.operation)) + '\t' + key);
    item->setEnabled(!locked);
    const Operation operation = row.operation;
    connect(item, &QAction::triggered, this,
            [this, operation] { RunStep([&] { core_.Operate(operation); }); });
  }
}

void TRPNCalc::Button1Click(const QPushButton* sender) {
  EnterDigit(sender->text().toStdString(), /*key_echoed=*/false);
}

void TRPNCalc::EnterDigit(std::string_view digit, bool key_echoed) {
  core_.EnterDigit(digit);
  // A digit of a number is said alone, the whole number at its end. A
  // screen reader echoes a typed key itself; a clicked one is said here.
  typing_ = core_.InputFlag();
  clicked_digit_ = typing_ && !key_echoed ? std::string(digit) : std::string();
}

TRPNCalc::Heard TRPNCalc::HeardNow() const {
  const RegisterText& x = core_.Text(Register::kX);
  const RegisterText& y = core_.Text(Register::kY);
  return Heard{ModeIndex(),
               x.size(),
               x.Part(0, kSpokenLength),
               y.size(),
               y.Part(0, kSpokenLength),
               core_.OverflowFlag(),
               core_.InputFlag(),
               core_.NoLiftFlag()};
}

void TRPNCalc::SpeakResult() {
  const bool typing = typing_;
  typing_ = false;
  const std::string clicked_digit = std::move(clicked_digit_);
  clicked_digit_.clear();
  // A key or click that was refused changes nothing: it says why instead,
  // and the lock of Overflow once in each lock.
  if (!core_.OverflowFlag()) lock_told_ = false;
  QString refused;
  switch (core_.TakeRefusal()) {
    case Refusal::kZeroDivisor:
      refused = QStringLiteral("0 では割れません");
      break;
    case Refusal::kPasteRefused:
      refused = QStringLiteral("貼り付けられません");
      break;
    case Refusal::kLocked:
      if (!lock_told_) refused = QStringLiteral("Overflow: CLEAR で解除");
      lock_told_ = true;
      break;
    case Refusal::kNone:
      break;
  }
  const Heard now = HeardNow();
  if (now == heard_) {  // nothing new: nothing to say but a refusal
    if (!refused.isEmpty()) announcer_->Announce(refused);
    return;
  }
  const bool mode_changed = now.mode != heard_.mode;
  heard_ = now;
  if (typing && !mode_changed) {
    if (!clicked_digit.empty()) announcer_->Announce(ToQString(clicked_digit));
    return;
  }
  announcer_->Announce(Said(now, mode_changed));
}

QString TRPNCalc::Said(const Heard& now, bool with_mode) const {
  // A hexadecimal number is spelled, as a code is: "A D D", never "add".
  QString said = ToQString(now.x);
  if (!now.overflow && BaseOfIndex(now.mode) == Base::kHexadecimal) {
    said = SpelledOut(said);
  }
  if (with_mode && now.mode >= 0) {
    // The mode as its selector names it.
    const QRadioButton* selected = ui_->RadioGroup1->FocusItem();
    if (selected) said = selected->text() + QLatin1Char(' ') + said;
  }
  return said;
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
  // The first time the window is active, once a screen reader has said the
  // window itself: where the keys start, the mode (which the settings file
  // chose) and X.
  start_told_ = true;
  QTimer::singleShot(kStartSaidAfter, this,
                     [this] { announcer_->Announce(Said(heard_, true)); });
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

RegisterDisplay* TRPNCalc::Display(Register reg) const {
  return displays_[static_cast<int>(reg)];
}

void TRPNCalc::ShowRegister(Register reg, const RegisterText& text) {
  // The display reads what it shows from its own share of the text.
  Display(reg)->Show(
      static_cast<qsizetype>(text.size()),
      [text](qsizetype from, qsizetype count) {
        return ToQString(text.Part(static_cast<std::size_t>(from),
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
  RadioGroup& selector = *ui_->RadioGroup1;
  selector.SetItemIndex(index);
  // Selecting no item clicks nothing: the core is told all the same.
  if (selector.ItemIndex() != core_.ModeIndex()) {
    core_.ChangeMode(selector.ItemIndex());
  }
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
