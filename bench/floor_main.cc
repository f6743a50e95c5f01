// The floor for the start-up benchmark: a bare Qt Widgets program with the
// calculator's controls, fonts and icon, and no logic at all.
#include <QApplication>
#include <QIcon>
#include <QMainWindow>

#include "forms/window_settings.h"
#include "platform/controls/fonts.h"
#include "platform/controls/register_display.h"
#include "ui_calc.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(
      QIcon(QStringLiteral(":/tallyvane/mainicon.png")));
  tallyvane::InstallFontSubstitutes();
  QMainWindow window;
  Ui::RPNCalc ui;
  ui.setupUi(&window);
  window.setFont(tallyvane::FormFont());
  for (auto* d : {ui.X, ui.Y, ui.Z, ui.T}) d->setFont(tallyvane::DisplayFont());
  window.setFixedSize(window.sizeHint());
  window.move(tallyvane::WindowSettings{}.left,
              tallyvane::WindowSettings{}.top);
  window.show();
  return QApplication::exec();
}
