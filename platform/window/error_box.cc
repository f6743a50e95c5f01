#include "platform/window/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/window/topmost.h"

namespace tallyvane {

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
    return message + QLatin1Char('.');
  }
  return message;
}

void ShowErrorBox(const char* message) {
  try {
    ModalScope modal;
    QMessageBox box(QMessageBox::Critical,
                    QApplication::applicationDisplayName(),
                    ErrorBoxText(QString::fromUtf8(message)), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    OwnModalBox(&box);
    box.exec();
  } catch (...) {
    // Nothing more can be reported; the program goes on.
  }
}

}  // namespace tallyvane
