/*
 * Builds a register display's context menu and the contents of two submenus from the command and
 * operation tables. AddRegisterCommands walks the command rows and, by each row's place, puts what
 * ItemOf or ReplaceOwnCopy makes around the items already in the menu. ItemOf fills a submenu at
 * once through the row's own function. An item copies its action's state and doesn't follow it, so
 * the actions are brought up to date before the first item is made. New items and submenus are
 * children of the menu and are destroyed with it.
 */
#include "forms/register_menus.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <cstdint>
#include <utility>

#include "core/code_number.h"
#include "forms/calc.h"
#include "forms/commands.h"
#include "forms/operation_words.h"
#include "forms/words.h"
#include "platform/controls/register_display.h"
#include "platform/keys/menu_keys.h"

namespace tallyvane {

namespace {

// The item of `row` in `menu`: a submenu made now, or an item of the
// menu's own that triggers the command's action.
QAction* ItemOf(TRPNCalc& calc, const CommandRow& row, QMenu& menu) {
  if (row.submenu) {
    auto* submenu = new QMenu(Words(row.text), &menu);
    submenu->setEnabled(!row.enabled || (calc.*row.enabled)());
    row.submenu(calc, *submenu);
    TellParentItemWhenClosed(*submenu);
    return submenu->menuAction();
  }
  QAction* action = calc.CommandAction(row.command);
  auto* item = new QAction(action->text(), &menu);
  item->setShortcuts(action->shortcuts());
  // Keeps the copied shortcuts out of the window's scope: there they could clash with the action's
  // own, and Qt triggers neither of two ambiguous shortcuts.
  item->setShortcutContext(Qt::WidgetShortcut);
  item->setEnabled(action->isEnabled());
  item->setCheckable(action->isCheckable());
  item->setChecked(action->isChecked());
  QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
  return item;
}

// The text box's own Copy stands greyed out without a selection: ours,
// under the same text, takes the whole text of this display then.
QAction* ReplaceOwnCopy(TRPNCalc& calc, QMenu& menu, QAction& own,
                        RegisterDisplay& display) {
  auto* copy = new QAction(own.text(), &menu);
  copy->setObjectName(own.objectName());
  QObject::connect(copy, &QAction::triggered, &display, [&calc, &display] {
    calc.CopyText(SelectionOr(&display, display));
  });
  // The old item must still be in the menu here, since its position is where the new one goes.
  menu.insertAction(&own, copy);
  menu.removeAction(&own);
  return copy;
}

}  // namespace

QString SelectionOr(const RegisterDisplay* display,
                    const RegisterDisplay& whole) {
  const QString selected = display ? display->SelectedText() : QString();
  return selected.isEmpty() ? whole.Text() : selected;
}

void AddRegisterCommands(TRPNCalc& calc, Register reg, QMenu& menu) {
  calc.UpdateCommandActions();
  // What changes X is offered in the menu of X only.
  const bool x = reg == Register::kX;
  const QList<QAction*> own = menu.actions();
  QAction* first = own.value(0);
  QAction* own_copy = nullptr;
  for (QAction* item : own) {
    if (item->objectName() == QLatin1String("edit-copy")) own_copy = item;
  }
  // The item after Copy serves as the anchor because Copy itself may be replaced below. Null when
  // Copy is last or absent, and QMenu then appends.
  QAction* after_copy =
      own_copy ? own.value(own.indexOf(own_copy) + 1) : nullptr;
  bool history = false;
  bool value = false;
  for (const CommandRow& row : CommandRows()) {
    switch (row.menu) {
      case MenuPlace::kHistory:
        // Each goes before the same item, so the rows keep their order: rows A and B before Copy
        // give A, B, Copy.
        menu.insertAction(first, ItemOf(calc, row, menu));
        history = true;
        break;
      case MenuPlace::kOwnCopy:
        if (QAction* old = std::exchange(own_copy, nullptr)) {
          own_copy = ReplaceOwnCopy(calc, menu, *old, *calc.Display(reg));
          // The old Copy has left the menu; with it as the anchor, later history items and the
          // separator would land at the end.
          if (first == old) first = own_copy;
        }
        break;
      case MenuPlace::kAfterCopy:
        if (x) menu.insertAction(after_copy, ItemOf(calc, row, menu));
        break;
      case MenuPlace::kValue:
        if (!x) break;
        if (!value) menu.addSeparator();
        value = true;
        menu.addAction(ItemOf(calc, row, menu));
        break;
      case MenuPlace::kNone:
      case MenuPlace::kHelp:
        break;
    }
  }
  if (history) menu.insertSeparator(first);
}

void FillCopyForms(TRPNCalc& calc, QMenu& menu) {
  std::int32_t value = 0;
  const bool readable = calc.XValue(value);
  for (const words::CopyFormWords& form : words::kCopyForm) {
    const QString code =
        readable ? QString::fromStdString(WriteCode(value, form.form))
                 : QString();
    QAction* copy = menu.addAction(Words(form.words).arg(code));
    // The text is captured by value, so a click copies what the item showed even if X has changed
    // since.
    QObject::connect(copy, &QAction::triggered, &menu,
                     [&calc, code] { calc.CopyText(code); });
  }
}

void FillBitOperations(TRPNCalc& calc, QMenu& menu) {
  const bool locked = !calc.NotLocked();
  for (const OperationRow& row : Operations()) {
    if (row.on_keypad) continue;
    // A lone "&" in a menu text marks an access key: "&&" shows one.
    const QString key =
        row.key == '&' ? QStringLiteral("&&") : QString(QLatin1Char(row.key));
    // Qt shows what follows the tab in the shortcut column; this displays the key but binds
    // nothing.
    QAction* item =
        menu.addAction(Words(WordsOf(row.operation)) + QLatin1Char('\t') + key);
    item->setEnabled(!locked);
    const Operation operation = row.operation;
    QObject::connect(item, &QAction::triggered, &calc,
                     [&calc, operation] { calc.RunOperation(operation); });
  }
}

}  // namespace tallyvane
