#include "forms/key_list.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/operation_words.h"
#include "forms/words.h"
#include "platform/keys/command_keys.h"
#include "platform/window/screen_placement.h"
#include "platform/window/topmost.h"

namespace tallyvane {

namespace {

// A menu item's words as the list shows them: without the access key's
// marker ("元に戻す(U)").
QString ItemWords(std::string_view text) { return Words(text).remove('&'); }

QString OperationKeys(const OperationRow& row) {
  const QChar key = QLatin1Char(row.key);
  // A letter runs it in either case.
  return key.isLetter()
             ? QStringLiteral("%1, %2").arg(key.toLower(), key.toUpper())
             : QString(key);
}

QString CommandKeys(const CommandRow& row) {
  QStringList keys;
  for (const QKeySequence& key : KeysOf(row.keys, row.standard)) {
    keys.append(key.toString(QKeySequence::NativeText));
  }
  return keys.join(QStringLiteral(", "));
}

// How wide the list's window is at most, of the screen's width.
constexpr double kMostOfTheScreen = 0.9;

}  // namespace

QList<KeyListEntry> KeyListEntries(std::span<const OperationRow> operations,
                                   std::span<const CommandRow> commands) {
  QList<KeyListEntry> entries;
  for (const words::KeyWords& fixed : words::kFixedKeys) {
    entries.append({Words(fixed.keys), Words(fixed.does), QString()});
  }
  for (const OperationRow& row : operations) {
    const QString does = Words(WordsOf(row.operation));
    entries.append({OperationKeys(row), does,
                    row.on_keypad
                        ? QString()
                        : Words(words::kSubmenuItem)
                              .arg(ItemWords(words::kBitOperations), does)});
  }
  for (const CommandRow& row : commands) {
    const QString keys = CommandKeys(row);
    if (keys.isEmpty()) continue;
    entries.append({keys, Words(row.does), ItemWords(row.text)});
  }
  return entries;
}

void ShowKeyList(QWidget* parent) {
  // A window of its own, as the About box is (owned by the window through
  // its transient parent): as a child of the window, its native window
  // would make the window's own children native ones.
  QDialog box(nullptr);
  box.setWindowTitle(Words(words::kKeyListTitle));
  box.setObjectName(QStringLiteral("KeyList"));
  auto* list = new QTreeWidget(&box);
  list->setObjectName(QStringLiteral("KeyListEntries"));
  list->setAccessibleName(Words(words::kKeyListTitle));
  list->setRootIsDecorated(false);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setHeaderLabels({Words(words::kKeyColumn), Words(words::kDoesColumn),
                         Words(words::kItemColumn)});
  for (const KeyListEntry& entry :
       KeyListEntries(Operations(), CommandRows())) {
    new QTreeWidgetItem(list, {entry.keys, entry.does, entry.item});
  }
  list->setCurrentItem(list->topLevelItem(0));
  list->setFocus();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box,
                   &QDialog::accept);
  auto* layout = new QVBoxLayout(&box);
  layout->addWidget(list);
  layout->addWidget(buttons);
  // Every column in view where the screen has the room, every row that fits.
  const int frame = 2 * list->frameWidth();
  int width = frame + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int column = 0; column < list->columnCount(); ++column) {
    list->resizeColumnToContents(column);
    width += list->columnWidth(column);
  }
  const int height = frame + list->header()->sizeHint().height() +
                     list->sizeHintForRow(0) * list->topLevelItemCount();
  const QMargins margins = layout->contentsMargins();
  const QRect screen =
      (parent ? parent->screen() : box.screen())->availableGeometry();
  box.resize(
      std::min(width + margins.left() + margins.right(),
               static_cast<int>(screen.width() * kMostOfTheScreen)),
      std::min(height + layout->spacing() + buttons->sizeHint().height() +
                   margins.top() + margins.bottom(),
               static_cast<int>(screen.height() * kMostOfTheScreen)));
  OwnModalBox(&box);
  CentreOnScreen(box);
  ModalScope modal;
  box.exec();
}

}  // namespace tallyvane
