#include "platform/window/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <algorithm>

#include "platform/window/frame_offers.h"
#include "platform/window/screen_placement.h"
#include "platform/window/topmost.h"

namespace tallyvane {

namespace {

// The stop box: centred on the screen as the system's message box is, its
// text shortened in the middle where it would not fit on the screen. The
// whole text is what a screen reader reads and what Ctrl+C copies.
class ErrorMessageBox : public QMessageBox {
 public:
  explicit ErrorMessageBox(const QString& text)
      : QMessageBox(QMessageBox::Critical,
                    QApplication::applicationDisplayName(), QString(),
                    QMessageBox::Ok),
        text_(text) {
    setObjectName(QStringLiteral("ErrorBox"));
    // The program's face for the box and all in it: the system's own face
    // for message boxes (which the toolkit takes on Windows) would stand
    // beside the program's Japanese face.
    QFont face = QApplication::font();
    face.setResolveMask(QFont::AllPropertiesResolved);
    setFont(face);
    KeepFrameOfKind(*this, FrameKind::kBox);
    setText(ErrorBoxShownText(text_, fontMetrics(), MaxTextWidth()));
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      label->setAccessibleName(text_);
    }
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // takes its final size
    if (!centred_) {
      centred_ = true;
      CentreOnScreen(*this);
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      // As the system's box copies itself: title, text and buttons.
      const QString line = QStringLiteral("---------------------------\n");
      QGuiApplication::clipboard()->setText(
          line + windowTitle() + QLatin1Char('\n') + line + text_ +
          QLatin1Char('\n') + line + QStringLiteral("OK\n") + line);
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  // Most of the screen's width for the text, leaving room for the icon
  // and the box's margins.
  static int MaxTextWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->availableGeometry().width() : 1024;
    return std::max(200, width * 3 / 4 - 100);
  }

  QString text_;
  bool centred_ = false;
};

}  // namespace

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
    return message + QLatin1Char('.');
  }
  return message;
}

QString ErrorBoxShownText(const QString& text, const QFontMetrics& metrics,
                          int max_width) {
  // Line by line: a long number has nowhere to wrap.
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) {
    if (metrics.horizontalAdvance(line) > max_width) {
      line = metrics.elidedText(line, Qt::ElideMiddle, max_width);
    }
  }
  return lines.join(QLatin1Char('\n'));
}

void ShowErrorBox(const char* message) {
  try {
    ModalScope modal;
    ErrorMessageBox box(ErrorBoxText(QString::fromUtf8(message)));
    OwnModalBox(&box);
    box.exec();
  } catch (...) {
    // Nothing more can be reported; the program goes on.
  }
}

}  // namespace tallyvane
