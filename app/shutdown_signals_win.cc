#include <QGuiApplication>
#include <QSessionManager>

#include "app/shutdown_signals.h"

namespace tallyvane {

void QuitOnShutdownSignals(std::function<void()> save) {
  // Windows ends the process soon after the end-session message, without
  // letting the loop return: save while the message is being answered.
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                   [save](QSessionManager&) {
                     if (save) save();
                   });
}

}  // namespace tallyvane
