// The calculator window: four register displays, the keypad, the mode
// selector and the menu.
//
// Every click, menu command and typed character becomes one call of a core
// operation, run through the error box's handler runner. The window is the
// CalcView of its CalcCore: its displays show the register texts the core
// owns.
// It stays above ordinary windows from the end of its creation on.
#ifndef TALLYVANE_FORMS_CALC_H_
#define TALLYVANE_FORMS_CALC_H_

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/calc_core.h"
#include "core/calc_view.h"
#include "forms/register_description.h"
#include "forms/window_settings.h"

class QAction;
class QMenu;
class QPushButton;

namespace Ui {
class RPNCalc;
}

namespace tallyvane {

// The window's commands that have keys of their own, one row each in the
// window's command table (calc.cc).
enum class Command {
  kCopy,
  kPaste,
  kBackspace,
  kUndo,
  kRedo,
  kHexMode,
  kDecMode,
  kChangeSign,
  kMenuBar,
  kCount
};

class Announcer;
class RegisterDisplay;
class TAboutBox;
class WindowKeys;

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

  // The place of the frame and the mode as they are now.
  WindowSettings CurrentSettings() const;

  // The About box that the Help menu shows; it is created after the window.
  void SetAboutBox(TAboutBox* about_box) { about_box_ = about_box; }

  // A test seam: the core, for its entry flags.
  const CalcCore& CoreForTest() const { return core_; }

  // The mode selector's item index, for the settings: clamped to -1..1, and
  // selecting another item runs the mode switch as a click would.
  void SetModeIndex(int index);
  int ModeIndex() const { return core_.ModeIndex(); }

  // CalcView
  void ShowRegister(Register reg, const RegisterText& text) override;
  void ShowModeIndex(int index) override;
  void ShowLetterEnabled(int letter, bool enabled) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FormCreate();
  void FormDestroy();
  // Sees each typed character before the focused control; true consumes it.
  bool FormKeyPress(QChar ch);
  // The commands: by their keys wherever the focus is, and from the
  // register displays' menus. One row each: what it is, its menu text, its
  // keys, what it does, when it has something to do.
  struct CommandRow;
  static std::span<const CommandRow> CommandRows();
  void CopyCommand();
  void PasteCommand();
  void BackspaceCommand();
  void UndoCommand();
  void RedoCommand();
  void HexModeCommand();
  void DecModeCommand();
  void ChangeSignCommand();
  void MenuBarCommand();
  bool CanUndo() const { return core_.CanUndo(); }
  bool CanRedo() const { return core_.CanRedo(); }
  bool NotLocked() const { return !core_.OverflowFlag(); }
  // A command's action: the command as one step (undo and redo are none).
  void RunCommand(const CommandRow& row);
  // Each command's action enabled where the command has something to do.
  void UpdateCommands();
  QAction* CommandAction(Command command) const {
    return commands_[static_cast<qsizetype>(command)];
  }
  // The window's commands in the context menu of the display of `reg`.
  void AddRegisterCommands(Register reg, QMenu& menu);
  // Runs one handler of a key, click or command as one step that undo can
  // take back.
  template <typename Handler>
  void RunStep(Handler&& handler);
  // The tooltip and accessible description of a display, for its text as
  // read in the mode now selected.
  void DescribeRegister(Register reg);
  void DescribeRegisters();
  // A digit or letter typed (a key that a screen reader echoes) or clicked.
  void EnterDigit(std::string_view digit, bool key_echoed);
  // What a screen reader has been told of the state, and telling it anew:
  // after a key or click that changed it, X as it shows (with the mode's
  // name after a mode switch); while a number is typed, only its end.
  struct Heard {
    int mode = -1;
    std::size_t x_size = 0;
    std::string x;  // its beginning, as much as is said
    std::size_t y_size = 0;
    std::string y;
    bool overflow = false, input = false, no_lift = false;
    bool operator==(const Heard&) const = default;
  };
  Heard HeardNow() const;
  void SpeakResult();
  // What is said of `now`: X (spelled in Hex), after the mode's name where
  // `with_mode`.
  QString Said(const Heard& now, bool with_mode) const;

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

  // The keypad: the ten digit buttons, and each operation's button with
  // the operation of the core's table it runs and its published handler.
  struct KeypadOperation {
    QPushButton* button;
    Operation operation;
    void (TRPNCalc::*click)();
  };
  std::array<QPushButton*, 10> DigitButtons() const;
  std::array<KeypadOperation, 4> KeypadOperations() const;
  void ConnectHandlers();
  // The buttons' accessible descriptions: what each does, and its key.
  void DescribeButtons();
  RegisterDisplay* Display(Register reg) const;

  std::unique_ptr<Ui::RPNCalc> ui_;
  CalcCore core_;
  const WindowSettings stored_;
  SaveSettings save_;
  std::array<QPushButton*, kLetterCount> letters_{};
  std::array<RegisterDisplay*, 4> displays_{};
  QList<QAction*> commands_;  // in the order of Command
  TAboutBox* about_box_ = nullptr;
  Announcer* announcer_ = nullptr;
  Heard heard_;
  bool typing_ = false;        // the step typed a digit of the number
  bool lock_told_ = false;     // the listener heard that Overflow locks
  bool start_told_ = false;    // the start has been said
  std::string clicked_digit_;  // which, if it was clicked
  WindowKeys* window_keys_ = nullptr;
};

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_CALC_H_
