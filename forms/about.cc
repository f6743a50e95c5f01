#include "forms/about.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/topmost.h"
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
}

TAboutBox::~TAboutBox() = default;

int TAboutBox::ShowModal() {
  if (!shown_before_) {
    shown_before_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect s = screen->geometry();
      move(s.x() + std::max(0, s.width() / 2 - width() / 2),
           s.y() + std::max(0, s.height() / 2 - height() / 2));
    }
  }
  ModalScope modal;
  OwnModalBox(this);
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
