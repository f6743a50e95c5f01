#include "platform/controls/button_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace tallyvane {

namespace {

// Relative luminance and contrast ratio, as the accessibility guidelines
// define them.
double Luminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
         0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `dim` moved toward `full` (the enabled text colour) just as far as a
// contrast of 3:1 on `face` needs: still dimmer than an enabled caption.
QColor ReadableOn(const QColor& face, const QColor& dim, const QColor& full) {
  constexpr double kLeast = 3.0;
  if (Contrast(face, dim) >= kLeast) return dim;
  for (int step = 1; step <= 20; ++step) {
    const double t = step / 20.0;
    const QColor mixed = QColor::fromRgbF(
        static_cast<float>(dim.redF() + (full.redF() - dim.redF()) * t),
        static_cast<float>(dim.greenF() + (full.greenF() - dim.greenF()) * t),
        static_cast<float>(dim.blueF() + (full.blueF() - dim.blueF()) * t));
    if (Contrast(face, mixed) >= kLeast) return mixed;
  }
  return full;
}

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
    if (!(button->state & State_Enabled)) {
      // A greyed caption stays readable: at least 3:1 against the face.
      label.palette.setColor(
          QPalette::Disabled, QPalette::ButtonText,
          ReadableOn(
              button->palette.color(QPalette::Disabled, QPalette::Button),
              button->palette.color(QPalette::Disabled, QPalette::ButtonText),
              button->palette.color(QPalette::Active, QPalette::ButtonText)));
    }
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
