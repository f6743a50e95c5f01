/*
 * Maps dialog keys to focus moves and clicks over one ordered list of controls. The current
 * position is looked up from the focus widget at each key instead of being stored, so focus
 * changes made by the mouse need no tracking. The list holds plain pointers, so its widgets must
 * stay alive while keys are handled.
 */
#include "platform/keys/dialog_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>

#include "platform/controls/radio_group.h"

namespace tallyvane {

std::vector<DialogKeys::Control> DialogKeys::TabOrderFrom(QWidget* first) {
  std::vector<Control> order;
  QWidget* w = first;
  do {
    if (w->focusPolicy() != Qt::NoFocus) {
      auto* group = qobject_cast<RadioGroup*>(w->parentWidget());
      QWidget* control = group && qobject_cast<QRadioButton*>(w) ? group : w;
      // Only the last entry is compared, so a group's buttons become one entry when they are
      // adjacent in the focus chain.
      if (order.empty() || order.back().widget != control) {
        order.push_back(Control{
            control,
            control == group || (w->focusPolicy() & Qt::TabFocus) != 0});
      }
    }
    w = w->nextInFocusChain();
  } while (w && w != first);
  return order;
}

// Starting from -1 with step 1 makes index 0 the first one tried.
void DialogKeys::FocusFirst() { Move(-1, 1, true); }

void DialogKeys::Insert(QWidget* after, Control control) {
  const int at = CurrentIndex(after);
  controls_.insert(at < 0 ? controls_.end() : controls_.begin() + at + 1,
                   control);
}

// Matching ancestors too lets a focused radio button resolve to its group; no focus, or focus
// outside the list, gives -1.
int DialogKeys::CurrentIndex(QWidget* focus) const {
  for (int i = 0; i < int(controls_.size()); ++i) {
    QWidget* c = controls_[i].widget;
    if (focus == c || (focus && c->isAncestorOf(focus))) return i;
  }
  return -1;
}

void DialogKeys::Focus(QWidget* control, Qt::FocusReason reason) {
  if (auto* group = qobject_cast<RadioGroup*>(control)) {
    if (QRadioButton* item = group->FocusItem()) item->setFocus(reason);
    return;
  }
  control->setFocus(reason);
}

bool DialogKeys::Move(int from, int step, bool tab_stops_only) {
  const int count = int(controls_.size());
  int i = from;
  for (int tried = 0; tried < count; ++tried) {
    // The second modulo keeps a step back from turning negative: with 4 controls, 0 - 1 gives -1,
    // then 3.
    i = ((i + step) % count + count) % count;
    const Control& c = controls_[i];
    if (!c.widget->isEnabled() || c.widget->isHidden()) continue;
    // Tab still stops at an own_keys control, while arrows skip it but do reach controls that are
    // no tab stop.
    if (tab_stops_only ? !c.tab_stop : c.own_keys) continue;
    Focus(c.widget, step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

bool DialogKeys::Handle(const QKeyEvent& key) {
  const QEvent::Type type = key.type();
  // Shift is left out here because each key below judges it separately.
  const Qt::KeyboardModifiers mods =
      key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (mods != Qt::NoModifier) return false;
  const bool shift = key.modifiers() & Qt::ShiftModifier;
  const int current = CurrentIndex(QApplication::focusWidget());

  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (type == QEvent::ShortcutOverride) return false;
      Move(current, key.key() == Qt::Key_Backtab || shift ? -1 : 1, true);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
      // Shift + arrow stays with the control: selecting text in a display.
      if (shift || type == QEvent::ShortcutOverride) return false;
      if (current >= 0 && controls_[current].own_keys) return false;
      const int step =
          key.key() == Qt::Key_Left || key.key() == Qt::Key_Up ? -1 : 1;
      if (current >= 0) {
        if (auto* group =
                qobject_cast<RadioGroup*>(controls_[current].widget)) {
          group->SelectNeighbour(step);
          return true;
        }
      }
      Move(current, step, false);
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (type == QEvent::ShortcutOverride || shift) return false;
      if (current >= 0 && !controls_[current].own_keys) {
        auto* button =
            qobject_cast<QAbstractButton*>(controls_[current].widget);
        if (button && button->isEnabled()) button->click();
      }
      // Taken even when nothing was clicked, so the focused control does not see this Enter.
      return true;
    case Qt::Key_Escape:
      return type == QEvent::KeyPress;
    default:
      return false;
  }
}

}  // namespace tallyvane
