// The key list: every key of the window and what it does, with its menu
// item where it has one, made from the operations' and the commands' rows
// (so a new row is listed with no further edit), shown modally from F1 and
// the Help menu.
#ifndef TALLYVANE_FORMS_KEY_LIST_H_
#define TALLYVANE_FORMS_KEY_LIST_H_

#include <QList>
#include <QString>
#include <span>

#include "core/operations.h"
#include "forms/commands.h"

class QWidget;

namespace tallyvane {

// One line of the list: the keys, what they do, the menu item ("" where
// there is none), as the list shows them.
struct KeyListEntry {
  QString keys;
  QString does;
  QString item;
  friend bool operator==(const KeyListEntry&, const KeyListEntry&) = default;
};

// The keys no row holds (digits, Enter, Tab, the arrows, the menus' keys),
// then one line an operation and one a command that has keys.
QList<KeyListEntry> KeyListEntries(std::span<const OperationRow> operations,
                                   std::span<const CommandRow> commands);

// Shows the list of the window's own rows over `parent` and returns when it
// closes (Escape, Enter or its button); topmost windows yield meanwhile.
void ShowKeyList(QWidget* parent);

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_KEY_LIST_H_
