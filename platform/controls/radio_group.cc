#include "platform/controls/radio_group.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

namespace tallyvane {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
  group_.setExclusive(true);
  connect(&group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    // A change of choice toggles two buttons, the old one off and the new one on; counting just
    // the latter gives one Click().
    if (checked) emit Click();
  });
}

void RadioGroup::SetItems(const std::vector<QRadioButton*>& items) {
  // The title is drawn here and kept out of the toolkit's group box: there
  // it would also name each item's label, which a screen reader says after
  // the group's own name ("Mode panel. Mode. Hex."). The group keeps its
  // accessible name.
  if (!title().isEmpty()) {
    caption_ = title();
    if (accessibleName().isEmpty()) setAccessibleName(caption_);
    setTitle(QString());
  }
  items_ = items;
  for (int i = 0; i < int(items_.size()); ++i) group_.addButton(items_[i], i);
}

void RadioGroup::SetItemIndex(int index) {
  // With three items, 7 becomes 2 and -5 becomes -1, which clears the choice.
  index = std::clamp(index, -1, int(items_.size()) - 1);
  if (index == ItemIndex()) return;
  if (index >= 0) {
    items_[index]->setChecked(true);  // emits Click() through the group
    FocusSelected();
    return;
  }
  // An exclusive group refuses to uncheck its last button.
  group_.setExclusive(false);
  if (QAbstractButton* checked = group_.checkedButton()) {
    checked->setChecked(false);
  }
  group_.setExclusive(true);
}

// Focus follows the choice only from a sibling item; focus held outside the group is left alone.
void RadioGroup::FocusSelected() {
  const int index = ItemIndex();
  if (index < 0) return;
  QRadioButton* selected = items_[index];
  for (QRadioButton* item : items_) {
    if (item != selected && item->hasFocus()) {
      selected->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void RadioGroup::ShowItemIndex(int index) {
  const QSignalBlocker quiet(&group_);
  SetItemIndex(index);
}

void RadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QString& caption = caption_;
  // The frame: a dark line inside a light one, from half the title's
  // height down to the bottom.
  const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
  qDrawShadeRect(&painter, frame, palette(), /*sunken=*/true, 1);
  if (caption.isEmpty()) return;
  // The title over the frame's top line, on the window's own colour.
  const QRect text(6, 0, metrics.horizontalAdvance(caption) + 4,
                   metrics.height());
  painter.fillRect(text, palette().window());
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                      QPalette::WindowText));
  painter.drawText(text, Qt::AlignCenter | Qt::TextHideMnemonic, caption);
}

QString RadioGroup::ItemText(int index) const {
  if (index < 0 || index >= int(items_.size())) return QString();
  return items_[index]->text();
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
  // The % operator keeps the dividend's sign: with three items, stepping -1 from item 0 gives -1,
  // and adding 3 wraps it to 2.
  const int to = ((from + step) % count + count) % count;
  items_[to]->setFocus(Qt::OtherFocusReason);
  SetItemIndex(to);
}

}  // namespace tallyvane
