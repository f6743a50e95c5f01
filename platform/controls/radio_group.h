// A group of radio buttons with an item index, like a classic radio group:
// index -1 means no item is selected. Click() is emitted only when an item
// becomes selected that was not selected before: by a mouse click on another
// item, by the arrow keys, or by SetItemIndex from the program. Clicking the
// selected item again emits nothing. While an item has the focus, the focus
// follows the selection, whichever way it changed.
//
// It is drawn as a classic group box: an etched frame whose top line runs
// through the middle of the title, so that the items below the title sit
// wholly inside the frame.
#ifndef TALLYVANE_PLATFORM_CONTROLS_RADIO_GROUP_H_
#define TALLYVANE_PLATFORM_CONTROLS_RADIO_GROUP_H_

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <vector>

namespace tallyvane {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  // The items, in index order. Their checked state at this moment is the
  // initial selection; no Click() is emitted for it.
  void SetItems(const std::vector<QRadioButton*>& items);

  int ItemIndex() const { return group_.checkedId(); }
  // Clamps `index` to -1 .. count-1, selects that item (or none) and emits
  // Click() when the selected item changed to another item.
  void SetItemIndex(int index);
  // The same without Click(): the selection shown, nothing run.
  void ShowItemIndex(int index);

  // The caption of the item at `index`, as a screen reader names it
  // ("" for none).
  QString ItemText(int index) const;
  // The item that takes the focus when the group gets it: the selected item,
  // or the first when none is selected.
  QRadioButton* FocusItem() const;
  // For the arrow keys: selects the item `step` places after the focused
  // one (wrapping) and moves the focus to it.
  void SelectNeighbour(int step);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The focus on an item moves to the selected one, however the selection
  // changed, so that the next arrow key steps from the item shown checked.
  void FocusSelected();

  QString caption_;  // the title, as drawn
  QButtonGroup group_;
  std::vector<QRadioButton*> items_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_RADIO_GROUP_H_
