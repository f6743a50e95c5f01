/*
 * Routes Qt's messages into a queue while a WindowSystemStart lives. A fatal one prints the hint
 * and ends the process, dropping the queue. Otherwise the destructor replays the queue in order
 * through the handler that was there before.
 */
#include "app/window_system.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace tallyvane {

namespace {

struct HeldMessage {
  QtMsgType type;
  QString text;
};

QtMessageHandler previous_handler = nullptr;
QList<HeldMessage>* held_messages = nullptr;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context,
                const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(NoWindowSystemHint(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // Returning would let Qt abort; _Exit also skips exit hooks and static destructors.
    std::_Exit(1);
  }
  if (held_messages) {
    held_messages->append({type, text});
  } else if (previous_handler) {
    previous_handler(type, context, text);
  }
}

}  // namespace

WindowSystemStart::WindowSystemStart() {
  held_messages = new QList<HeldMessage>;
  previous_handler = qInstallMessageHandler(HoldOrFail);
}

WindowSystemStart::~WindowSystemStart() {
  // Restored before the replay, or the messages below would come back to HoldOrFail.
  qInstallMessageHandler(previous_handler);
  const QList<HeldMessage> messages = std::move(*held_messages);
  delete held_messages;
  held_messages = nullptr;
  for (const HeldMessage& m : messages) {
    const QByteArray text = m.text.toLocal8Bit();
    switch (m.type) {
      case QtDebugMsg:
        qDebug("%s", text.constData());
        break;
      case QtInfoMsg:
        qInfo("%s", text.constData());
        break;
      // Critical messages are replayed as warnings too.
      default:
        qWarning("%s", text.constData());
        break;
    }
  }
}

}  // namespace tallyvane
