// The bare floor for the start-up benchmark: a plain Qt Widgets window with
// the calculator's controls and Qt's default fonts, no icon, no font
// substitutes and no logic: what any Qt Widgets program of this size pays.
#include <QApplication>
#include <QMainWindow>

#include "forms/window_settings.h"
#include "platform/controls/register_display.h"
#include "ui_calc.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  Ui::RPNCalc ui;
  ui.setupUi(&window);
  window.setFixedSize(window.sizeHint());
  window.move(tallyvane::WindowSettings{}.left,
              tallyvane::WindowSettings{}.top);
  window.show();
  return QApplication::exec();
}
