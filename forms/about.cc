#include "forms/about.h"

#include <qdrawutil.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "forms/words.h"
#include "platform/controls/fonts.h"
#include "platform/window/frame_offers.h"
#include "platform/window/screen_placement.h"
#include "platform/window/topmost.h"
#include "ui_about.h"

namespace tallyvane {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AboutBox>()) {
  ui_->setupUi(this);
  ui_->Version->setText(
      Words(words::kVersion).arg(QLatin1String(TALLYVANE_VERSION)));
  // A screen reader reads a box's labels of three words or more (Orca,
  // ScriptUtilities.unrelatedLabels): the name and the address are said
  // with what they are.
  ui_->ProductName->setAccessibleName(
      Words(words::kProductName).arg(ui_->ProductName->text()));
  ui_->Comments->setAccessibleName(
      Words(words::kWebSite).arg(ui_->Comments->text()));
  HoldFont(*this, FormFont());
  // A dialog border: fixed size, a close box, no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(size());
  KeepFrameOfKind(*this, FrameKind::kBox);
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
    // Centred on the screen the first time; where the user moved it, later.
    CentreOnScreen(*this);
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
