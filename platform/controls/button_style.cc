#include "platform/controls/button_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

namespace tallyvane {

namespace {

class ButtonRoomStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    const QRect styled = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_PushButtonContents) return styled;
    // Never less than the face inside a one-pixel bevel.
    return styled.united(option->rect.adjusted(1, 1, -1, -1));
  }

  // Some styles lay out the caption with their own contents rectangle, not
  // the one above: the button is drawn here from its parts instead.
  void drawControl(ControlElement element, const QStyleOption* option,
                   QPainter* painter, const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
    QStyleOptionButton label(*button);
    label.rect = subElementRect(SE_PushButtonContents, button, widget);
    proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
    if (button->state & State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(*button);
      focus.rect =
          proxy()->subElementRect(SE_PushButtonFocusRect, button, widget);
      proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
  }
};

}  // namespace

void GiveButtonCaptionsTheirRoom() {
  // The proxy takes over the current style (and is owned by the
  // application from here on).
  QApplication::setStyle(new ButtonRoomStyle(QApplication::style()->name()));
}

}  // namespace tallyvane
