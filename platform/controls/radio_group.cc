#include "platform/controls/radio_group.h"

#include <QSignalBlocker>
#include <algorithm>

namespace tallyvane {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
  group_.setExclusive(true);
  connect(&group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) emit Click();
  });
}

void RadioGroup::SetItems(const std::vector<QRadioButton*>& items) {
  items_ = items;
  for (int i = 0; i < int(items_.size()); ++i) group_.addButton(items_[i], i);
}

void RadioGroup::SetItemIndex(int index) {
  index = std::clamp(index, -1, int(items_.size()) - 1);
  if (index == ItemIndex()) return;
  if (index >= 0) {
    items_[index]->setChecked(true);  // emits Click() through the group
    return;
  }
  // An exclusive group refuses to uncheck its last button.
  group_.setExclusive(false);
  if (QAbstractButton* checked = group_.checkedButton()) {
    checked->setChecked(false);
  }
  group_.setExclusive(true);
}

void RadioGroup::ShowItemIndex(int index) {
  const QSignalBlocker quiet(&group_);
  SetItemIndex(index);
}

QRadioButton* RadioGroup::FocusItem() const {
  if (items_.empty()) return nullptr;
  const int index = ItemIndex();
  return items_[index >= 0 ? index : 0];
}

void RadioGroup::SelectNeighbour(int step) {
  if (items_.empty()) return;
  const int count = int(items_.size());
  int from = 0;
  for (int i = 0; i < count; ++i) {
    if (items_[i]->hasFocus()) from = i;
  }
  const int to = ((from + step) % count + count) % count;
  items_[to]->setFocus(Qt::OtherFocusReason);
  SetItemIndex(to);
}

}  // namespace tallyvane
