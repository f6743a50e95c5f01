#include "platform/controls/control_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/controls/contrast.h"

namespace tallyvane {

namespace {

// A button's bevel as the style paints it, drawn apart on the window's
// colour: the palette's button colour is not what every style paints
// (Fusion lightens a dark one and shades it).
QImage Bevel(const QStyle& style, const QStyleOptionButton& button,
             const QWidget* widget) {
  QImage bevel(button.rect.size(), QImage::Format_RGB32);
  bevel.fill(button.palette.color(QPalette::Window));
  {
    QPainter painter(&bevel);
    painter.translate(-button.rect.topLeft());
    style.drawControl(QStyle::CE_PushButtonBevel, &button, &painter, widget);
  }
  return bevel;
}

// The colours of `image` inside `area`.
std::vector<QColor> ColoursOf(const QImage& image, const QRect& area) {
  std::vector<QRgb> seen;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) {
        seen.push_back(c);
      }
    }
  }
  return {seen.begin(), seen.end()};
}

void DrawRing(QPainter& painter, const QRect& rect, const QColor& colour,
              double radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(colour, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius,
                          radius);
  painter.restore();
}

class ControlStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    const QRect styled = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_PushButtonContents) return styled;
    // Never less than the face inside a one-pixel bevel.
    return styled.united(option->rect.adjusted(1, 1, -1, -1));
  }

  // A focus frame drawn from the selection colour (a radio item's, around
  // its text) is drawn again solid, in a colour that stands out against
  // the window and against what the style fills the frame with: some
  // styles draw it half transparent, over a tint.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                     QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_FrameFocusRect ||
        !(option->state & State_KeyboardFocusChange)) {
      return;
    }
    // What the frame is drawn on: an item view's selected row tells its own.
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    const QColor window = focus && focus->backgroundColor.isValid()
                              ? focus->backgroundColor
                              : option->palette.color(QPalette::Window);
    QImage frame(option->rect.size(), QImage::Format_RGB32);
    frame.fill(window);
    {
      QPainter apart(&frame);
      apart.translate(-option->rect.topLeft());
      QProxyStyle::drawPrimitive(element, option, &apart, widget);
    }
    std::vector<QColor> around =
        ColoursOf(frame, frame.rect().adjusted(1, 1, -1, -1));
    around.push_back(window);
    DrawRing(*painter, option->rect,
             StandingOut(
                 option->palette.color(QPalette::Active, QPalette::Highlight),
                 QColor(), around),
             1.0);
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
      // A greyed caption stays readable: at least 3:1 against the face
      // where its letters stand, still dimmer than an enabled one where
      // the palette allows.
      const QRect letters = itemTextRect(button->fontMetrics, label.rect,
                                         Qt::AlignCenter, false, label.text)
                                .translated(-button->rect.topLeft());
      label.palette.setColor(
          QPalette::Disabled, QPalette::ButtonText,
          StandingOut(
              button->palette.color(QPalette::Disabled, QPalette::ButtonText),
              button->palette.color(QPalette::Active, QPalette::ButtonText),
              ColoursOf(Bevel(*proxy(), *button, widget), letters),
              kCaptionContrast));
    }
    proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
    if (button->state & State_HasFocus)
      DrawButtonFocus(*button, *painter, widget);
  }

 private:
  // The style's own focus frame inside the face, and its ring of a focused
  // button (where it draws one: found where the focused bevel differs from
  // the unfocused one, at the middle of its left side; else the selection
  // colour) drawn again over the button's outline in a colour that stands
  // out against the window and the face; a style's ring that stands out
  // already is left as it is.
  void DrawButtonFocus(const QStyleOptionButton& button, QPainter& painter,
                       const QWidget* widget) const {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(button);
    focus.rect =
        proxy()->subElementRect(SE_PushButtonFocusRect, &button, widget);
    QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, &painter, widget);
    if (!(button.state & State_KeyboardFocusChange)) return;
    const QImage focused = Bevel(*proxy(), button, widget);
    QStyleOptionButton plain(button);
    plain.state &= ~State_HasFocus;
    const QImage unfocused = Bevel(*proxy(), plain, widget);
    std::optional<QColor> styled;
    const int middle = focused.height() / 2;
    for (int x = 0; x < focused.width() / 3 && !styled; ++x) {
      if (focused.pixel(x, middle) != unfocused.pixel(x, middle)) {
        styled = QColor(focused.pixel(x, middle));
      }
    }
    std::vector<QColor> around =
        ColoursOf(focused, focused.rect().adjusted(2, 2, -2, -2));
    around.push_back(button.palette.color(QPalette::Window));
    const QColor ring = StandingOut(styled.value_or(button.palette.color(
                                        QPalette::Active, QPalette::Highlight)),
                                    QColor(), around);
    if (ring == styled) return;
    DrawRing(painter, button.rect, ring, 2.0);
  }
};

}  // namespace

void UseControlStyle() {
  // The proxy takes over the current style (and is owned by the
  // application from here on).
  QApplication::setStyle(new ControlStyle(QApplication::style()->name()));
}

}  // namespace tallyvane
