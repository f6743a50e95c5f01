#include "forms/about.h"

#include <qdrawutil.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/controls/fonts.h"
#include "platform/window/topmost.h"
#include "ui_about.h"

namespace tallyvane {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AboutBox>()) {
  ui_->setupUi(this);
  setFont(FormFont());
  // A dialog border: fixed size, a close box, no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(size());
  // Labels keep their place and grow to their text, whatever face stands in
  // for the designed font.
  for (QLabel* label :
       {ui_->ProductName, ui_->Version, ui_->Copyright, ui_->Comments}) {
    label->adjustSize();
  }
  connect(ui_->OKButton, &QPushButton::clicked, this,
          [this] { done(kResultOk); });
  // A frame style has one bevel only; the panel has two, drawn here.
  ui_->Panel1->setFrameShape(QFrame::NoFrame);
  ui_->Panel1->installEventFilter(this);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->Panel1 && event->type() == QEvent::Paint) {
    QPainter painter(ui_->Panel1);
    const QRect outer = ui_->Panel1->rect();
    const QPalette& palette = ui_->Panel1->palette();
    qDrawShadePanel(&painter, outer, palette, /*sunken=*/true, 1);
    qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette,
                    /*sunken=*/false, 1);
  }
  return QDialog::eventFilter(watched, event);
}

TAboutBox::~TAboutBox() = default;

int TAboutBox::ShowModal() {
  OwnModalBox(this);
  if (!shown_before_) {
    shown_before_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      // The frame is what is centred. Where the window system does not know
      // the box's decorations before it is first shown (X11), the
      // calculator's, from the same window manager, stand in for them, and
      // the box is placed by its client area accordingly.
      const QWindow* handle = windowHandle();
      const QMargins own = handle ? handle->frameMargins() : QMargins();
      QMargins frame = own;
      if (frame.isNull() && handle && handle->transientParent()) {
        frame = handle->transientParent()->frameMargins();
      }
      const int frame_width = width() + frame.left() + frame.right();
      const int frame_height = height() + frame.top() + frame.bottom();
      const QRect s = screen->geometry();
      const QPoint corner(
          s.x() + std::max(0, s.width() / 2 - frame_width / 2),
          s.y() + std::max(0, s.height() / 2 - frame_height / 2));
      move(corner + QPoint(frame.left() - own.left(), frame.top() - own.top()));
    }
  }
  ModalScope modal;
  const int result = exec();
  // OK ends with its own result; every other way of closing is Cancel.
  return result == kResultOk ? kResultOk : kResultCancel;
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  // No button is a cancel button, so Escape does nothing.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tallyvane
