// The calculator window's commands: one row each, saying what the command
// is, its item's words, its keys, what it runs, when it has something to
// do, and where its item stands in the menus. The rows make the commands'
// actions, whose keys the window's key filter runs wherever the focus is,
// and the register displays' context menus (register_menus.h).
//
// A new command is its row here and its handler on the window.
#ifndef TALLYVANE_FORMS_COMMANDS_H_
#define TALLYVANE_FORMS_COMMANDS_H_

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

class QAction;
class QMenu;

namespace tallyvane {

class TRPNCalc;

// In the order of the rows; within one place of a menu, the items stand in
// this order too.
enum class Command {
  kCopy,
  kCopyForms,
  kPaste,
  kBackspace,
  kUndo,
  kRedo,
  kHexMode,
  kDecMode,
  kChangeSign,
  kBitOperations,
  kBits,
  kMenuBar,
  kKeyList,
  kCount
};
inline constexpr std::size_t kCommandCount =
    static_cast<std::size_t>(Command::kCount);

// Where a command's item stands.
enum class MenuPlace {
  kNone,       // no item: its keys alone run it
  kHistory,    // first in every display's menu, a separator after them
  kOwnCopy,    // in place of the text box's own Copy, in every display's
  kAfterCopy,  // right after Copy, in X's menu only
  kValue,      // at the end of X's menu, a separator before them
  kHelp,       // in the Help menu, before its own items
};

struct CommandRow {
  Command command;
  std::string_view text = {};  // its item's words (UTF-8); "" without one
  std::string_view does = {};  // what it does, for the key list
  // The first is the one its item shows; Qt::Key_unknown for none.
  std::array<QKeyCombination, 2> keys = {};
  QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
  void (TRPNCalc::*run)() = nullptr;            // nullptr: a submenu
  bool (TRPNCalc::*enabled)() const = nullptr;  // nullptr: always
  // Undo takes it back as a step (undo and redo themselves are none).
  bool step = true;
  MenuPlace menu = MenuPlace::kNone;
  // A submenu's items, made each time its menu opens.
  void (*submenu)(TRPNCalc& calc, QMenu& menu) = nullptr;
  // A checkable item: whether it is checked (nullptr: not checkable).
  bool (TRPNCalc::*checked)() const = nullptr;
};

// Every command, in the order of Command.
std::span<const CommandRow> CommandRows();
const CommandRow& RowOf(Command command);

// One action a command, in the order of Command, owned by `calc`: its keys
// as shortcuts (the window's key filter runs them), its item's words with
// its key after a tab, triggering the command; and those of the Help menu
// put there.
QList<QAction*> MakeCommandActions(TRPNCalc& calc, QMenu& help);

// Runs the command of `row` as the window runs every step.
void RunCommand(TRPNCalc& calc, const CommandRow& row);

// Each command's action enabled where it has something to do, and checked
// where it is checkable.
void UpdateCommands(const TRPNCalc& calc, const QList<QAction*>& actions);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_COMMANDS_H_
