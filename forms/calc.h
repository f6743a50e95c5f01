// The calculator window: four register displays, the keypad, the mode
// selector and the menu.
//
// Every click, menu command and typed character becomes one call of a core
// operation, run through the error box's handler runner. The window is the
// CalcView of its CalcCore: its displays show the register texts and its
// selector the mode the core owns.
// It stays above ordinary windows from the end of its creation on.
//
// This file wires the parts together; the keypad's binding (keypad.h), the
// commands (commands.h), the displays' menus (register_menus.h) and what a
// screen reader is told (step_speech.h) are units of their own.
#ifndef TALLYVANE_FORMS_CALC_H_
#define TALLYVANE_FORMS_CALC_H_

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/calc_core.h"
#include "core/calc_view.h"
#include "forms/commands.h"
#include "forms/step_speech.h"
#include "forms/window_settings.h"

class QAction;
class QPushButton;

namespace Ui {
class RPNCalc;
}

namespace tallyvane {

class RegisterDisplay;
class TAboutBox;
class WindowKeys;

class BitsPanel;

class TRPNCalc : public QMainWindow, public CalcView {
  Q_OBJECT

 public:
  // Takes the settings to keep at the window's end: may throw, which the
  // error box reports.
  using SaveSettings = std::function<void(const WindowSettings&)>;

  // Runs FormCreate, which applies `stored` (the stored Dec mode runs the
  // mode switch, a place off every screen comes back into view).
  explicit TRPNCalc(const WindowSettings& stored, SaveSettings save = {},
                    QWidget* parent = nullptr);
  // Runs FormDestroy, which hands the settings to `save`.
  ~TRPNCalc() override;

  // The place of the frame and the mode as they are now: each setting's
  // row collected.
  WindowSettings CurrentSettings() const;

  // The About box that the Help menu shows; it is created after the window.
  void SetAboutBox(TAboutBox* about_box) { about_box_ = about_box; }

  // A test seam: the core, for its entry flags.
  const CalcCore& CoreForTest() const { return core_; }

  // The settings' handlers, as their rows name them. The mode: clamped to
  // -1..1, and another item than the one shown runs the mode switch as a
  // click on it would. The place: taken now, put where it stands once
  // every setting is taken.
  void SetModeIndex(int index);
  int ModeIndex() const { return core_.ModeIndex(); }
  void ApplyTop(int top) { stored_place_.setY(top); }
  void ApplyLeft(int left) { stored_place_.setX(left); }
  void ApplyBits(int bits);
  int StoredBits() const;
  int StoredTop() const;
  int StoredLeft() const;

  // CalcView
  void ShowRegister(Register reg, const RegisterText& text) override;
  void ShowModeIndex(int index) override;
  void ShowLetterEnabled(int letter, bool enabled) override;

  // Runs one handler of a key, click or command as one step that undo can
  // take back, and tells a screen reader what it changed.
  void RunStep(const std::function<void()>& handler);
  // The same for a handler that undo does not record (undo and redo).
  void RunUnrecorded(const std::function<void()>& handler);

  // The published handlers of the keypad, the selector and the menu bar.
  void Button1Click(const QPushButton* sender);
  void ButtonAClick(const QPushButton* sender);
  void ButtonEntClick();
  void ButtonClrClick();
  void ButtonPlusClick();
  void ButtonMinusClick();
  void ButtonMltClick();
  void ButtonDivClick();
  void ButtonChngClick();
  void RadioGroup1Click();
  void About1Click();
  void Exit1Click();

  // The commands' handlers and when they have something to do, as the
  // command rows name them.
  void CopyCommand();
  // A copy of `text` from a menu item, confirmed to a screen reader.
  void CopyText(const QString& text);
  void PasteCommand();
  void BackspaceCommand();
  void UndoCommand();
  void RedoCommand();
  void HexModeCommand();
  void DecModeCommand();
  void ChangeSignCommand();
  void MenuBarCommand();
  void KeyListCommand();
  void BitsCommand();
  bool BitsShown() const;
  // A flip of bit `bit` of X from the bits panel, as a step.
  void FlipBit(int bit);
  bool CanUndo() const { return core_.CanUndo(); }
  bool CanRedo() const { return core_.CanRedo(); }
  bool NotLocked() const { return !core_.OverflowFlag(); }
  // X has a value to copy in a form: it reads, and Overflow does not lock.
  bool XReads() const;

  // For the displays' menus: a command's action, brought up to date; a
  // display; X's value where it reads; an operation run as one step.
  QAction* CommandAction(Command command) const {
    return commands_[static_cast<qsizetype>(command)];
  }
  // What follows the state after each step: the commands' items, and the
  // bits panel where it is shown.
  void UpdateCommandActions();
  RegisterDisplay* Display(Register reg) const {
    return displays_[static_cast<std::size_t>(reg)];
  }
  bool XValue(std::int32_t& value) const;
  void RunOperation(Operation operation);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The window's parts as designed, then its keys, then each control's
  // handler: the three steps of its making before FormCreate.
  void LookAsDesigned();
  void ConnectKeys();
  void ConnectHandlers();
  void FormCreate();
  void FormDestroy();
  // Sees each typed character before the focused control; true consumes it.
  bool FormKeyPress(QChar ch);
  // The mode switch to `index`, where it is not the mode already.
  void ChangeModeTo(int index);
  // F5 and F6: the mode switch, or the mode told where it is in force.
  void ModeKey(int index);
  // A digit or letter typed (a key that a screen reader echoes) or clicked.
  void EnterDigit(std::string_view digit, bool key_echoed);
  // The tooltip and accessible description of a display, for its text as
  // read in the mode now selected.
  void DescribeRegister(Register reg);
  void DescribeRegisters();
  // The bits panel shown or hidden, the window grown or shrunk below.
  void ShowBits(bool show);
  // `text` on the clipboard, the copy confirmed to a screen reader.
  void PutOnClipboard(const QString& text);

  std::unique_ptr<Ui::RPNCalc> ui_;
  CalcCore core_;
  const WindowSettings stored_;
  SaveSettings save_;
  QPoint stored_place_;
  std::array<QPushButton*, kLetterCount> letters_{};
  std::array<RegisterDisplay*, 4> displays_{};
  QList<QAction*> commands_;  // in the order of Command
  TAboutBox* about_box_ = nullptr;
  std::unique_ptr<StepSpeech> speech_;
  bool start_told_ = false;  // the start has been said
  WindowKeys* window_keys_ = nullptr;
  BitsPanel* bits_panel_ = nullptr;  // made the first time it is shown
  int bits_setting_ = kNoSetting;    // as the file had it
};

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_CALC_H_
