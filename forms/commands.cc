#include "forms/commands.h"

#include <QAction>
#include <QMenu>

#include "core/table_rows.h"
#include "forms/calc.h"
#include "forms/register_menus.h"
#include "forms/words.h"
#include "platform/keys/command_keys.h"

namespace tallyvane {

namespace {

using K = QKeySequence;

constexpr std::array<CommandRow, kCommandCount> kCommandRows = {{
    {.command = Command::kCopy,
     .text = words::kCopy,
     .does = words::kDoesCopy,
     .keys = {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
     .standard = K::Copy,
     .run = &TRPNCalc::CopyCommand,
     .menu = MenuPlace::kOwnCopy},
    {.command = Command::kCopyForms,
     .text = words::kCopyForms,
     .enabled = &TRPNCalc::XReads,
     .menu = MenuPlace::kAfterCopy,
     .submenu = &FillCopyForms},
    {.command = Command::kPaste,
     .text = words::kPaste,
     .does = words::kDoesPaste,
     .keys = {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
     .standard = K::Paste,
     .run = &TRPNCalc::PasteCommand,
     .enabled = &TRPNCalc::NotLocked,
     .menu = MenuPlace::kAfterCopy},
    {.command = Command::kBackspace,
     .does = words::kDoesBackspace,
     .keys = {Qt::Key_Backspace, {}},
     .run = &TRPNCalc::BackspaceCommand},
    {.command = Command::kUndo,
     .text = words::kUndo,
     .does = words::kDoesUndo,
     .keys = {Qt::CTRL | Qt::Key_Z, {}},
     .run = &TRPNCalc::UndoCommand,
     .enabled = &TRPNCalc::CanUndo,
     .step = false,
     .menu = MenuPlace::kHistory},
    {.command = Command::kRedo,
     .text = words::kRedo,
     .does = words::kDoesRedo,
     .keys = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
     .run = &TRPNCalc::RedoCommand,
     .enabled = &TRPNCalc::CanRedo,
     .step = false,
     .menu = MenuPlace::kHistory},
    {.command = Command::kHexMode,
     .does = words::kDoesHexMode,
     .keys = {Qt::Key_F5, {}},
     .run = &TRPNCalc::HexModeCommand},
    {.command = Command::kDecMode,
     .does = words::kDoesDecMode,
     .keys = {Qt::Key_F6, {}},
     .run = &TRPNCalc::DecModeCommand},
    {.command = Command::kChangeSign,
     .text = words::kChangeSign,
     .does = words::kDoesChangeSign,
     .keys = {Qt::Key_F9, {}},
     .run = &TRPNCalc::ChangeSignCommand,
     .enabled = &TRPNCalc::NotLocked,
     .menu = MenuPlace::kValue},
    {.command = Command::kBitOperations,
     .text = words::kBitOperations,
     .enabled = &TRPNCalc::NotLocked,
     .menu = MenuPlace::kValue,
     .submenu = &FillBitOperations},
    {.command = Command::kBits,
     .text = words::kBits,
     .does = words::kDoesBits,
     .keys = {Qt::CTRL | Qt::Key_B, {}},
     .run = &TRPNCalc::BitsCommand,
     .step = false,
     .menu = MenuPlace::kValue,
     .checked = &TRPNCalc::BitsShown},
    {.command = Command::kMenuBar,
     .does = words::kDoesMenuBar,
     .keys = {Qt::Key_F10, {}},
     .run = &TRPNCalc::MenuBarCommand},
    {.command = Command::kKeyList,
     .text = words::kKeyList,
     .does = words::kDoesKeyList,
     .keys = {Qt::Key_F1, {}},
     .run = &TRPNCalc::KeyListCommand,
     .step = false,
     .menu = MenuPlace::kHelp},
}};
static_assert(RowsFollowTheEnum(kCommandRows, &CommandRow::command,
                                kCommandCount),
              "one row a command, in the order of Command");

// An item has words, and a command without words has no item; a command
// with keys says what it does, for the key list; the text box's own Copy is
// replaced once. (Whether a row runs a command or opens a
// submenu is checked by the menu test: with UBSan, GCC takes no function's
// address as a constant it can compare with null.)
constexpr bool RowsAreWhole() {
  int own_copy = 0;
  for (const CommandRow& row : kCommandRows) {
    if ((row.menu == MenuPlace::kNone) != row.text.empty()) return false;
    const bool has_keys = row.keys[0] != QKeyCombination() ||
                          row.standard != QKeySequence::UnknownKey;
    if (has_keys == row.does.empty()) return false;
    if (row.menu == MenuPlace::kOwnCopy) ++own_copy;
  }
  return own_copy == 1;
}
static_assert(RowsAreWhole(),
              "every item with words, every key with its deed, Copy "
              "replaced once");

}  // namespace

std::span<const CommandRow> CommandRows() { return kCommandRows; }

const CommandRow& RowOf(Command command) {
  return kCommandRows[static_cast<std::size_t>(command)];
}

QList<QAction*> MakeCommandActions(TRPNCalc& calc, QMenu& help) {
  QList<QAction*> actions;
  QAction* help_first = help.actions().value(0);
  for (const CommandRow& row : kCommandRows) {
    const QList<QKeySequence> keys = KeysOf(row.keys, row.standard);
    // The key after a tab, as the toolkit's own menu items carry theirs: a
    // screen reader says it with the item's name.
    QString text = Words(row.text);
    if (!text.isEmpty() && !keys.isEmpty()) {
      text +=
          QLatin1Char('\t') + keys.value(0).toString(QKeySequence::NativeText);
    }
    auto* action = new QAction(text, &calc);
    action->setShortcuts(keys);
    // The window's key filter runs the keys, in its order; a menu item's
    // key works while its menu is open.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setCheckable(row.checked != nullptr);
    if (row.run) {
      QObject::connect(action, &QAction::triggered, &calc,
                       [&calc, &row] { RunCommand(calc, row); });
    }
    if (row.menu == MenuPlace::kHelp) help.insertAction(help_first, action);
    actions.append(action);
  }
  return actions;
}

void RunCommand(TRPNCalc& calc, const CommandRow& row) {
  const auto run = [&calc, &row] { (calc.*row.run)(); };
  if (row.step) {
    calc.RunStep(run);
  } else {
    calc.RunUnrecorded(run);
  }
}

void UpdateCommands(const TRPNCalc& calc, const QList<QAction*>& actions) {
  for (const CommandRow& row : kCommandRows) {
    QAction* action = actions[static_cast<qsizetype>(row.command)];
    if (row.enabled) action->setEnabled((calc.*row.enabled)());
    if (row.checked) action->setChecked((calc.*row.checked)());
  }
}

}  // namespace tallyvane
