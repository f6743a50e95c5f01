// The calculator window as the widget tests meet it: a window with its
// About box, active on the offscreen platform, and what a user does to it
// and sees of it.
#ifndef TALLYVANE_TESTS_FORMS_CALC_WINDOW_FIXTURE_H_
#define TALLYVANE_TESTS_FORMS_CALC_WINDOW_FIXTURE_H_

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "forms/about.h"
#include "forms/calc.h"
#include "forms/words.h"
#include "platform/controls/announcer.h"
#include "platform/controls/register_display.h"
#include "platform/window/frame_position.h"
#include "platform/window/topmost.h"
#include "tests/support/modal_watcher.h"
#include "tests/support/qt_printers.h"

namespace tallyvane {

class CalcWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    calc_ = std::make_unique<TRPNCalc>(
        WindowSettings{},
        [this](const WindowSettings& s) { saved_.push_back(s); });
    about_ = std::make_unique<TAboutBox>();
    calc_->SetAboutBox(about_.get());
    calc_->show();
    calc_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc_.get()));
  }
  // The start is said a moment after the window is active: waited for by
  // a test that listens, so that it is not among what that test hears.
  void WaitForTheStart() {
    auto* notification = calc_->findChild<Announcer*>();
    ASSERT_NE(notification, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !notification->accessibleName().isEmpty(); }));
  }

  QPushButton* Button(const char* name) const {
    auto* b = calc_->findChild<QPushButton*>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  QRadioButton* Radio(const char* name) const {
    return calc_->findChild<QRadioButton*>(name);
  }
  RegisterDisplay* Display(const char* name) const {
    return calc_->findChild<RegisterDisplay*>(name);
  }
  // X, Y, Z, T as the displays show them, separated by blanks.
  std::string Stack() const {
    return QStringList{Display("X")->Text(), Display("Y")->Text(),
                       Display("Z")->Text(), Display("T")->Text()}
        .join(' ')
        .toStdString();
  }
  std::string Focused() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string();
  }

  void Click(const char* name) {
    QTest::mouseClick(Button(name), Qt::LeftButton);
  }
  // Typed characters go where the keyboard sends them: the focus widget.
  // After a modal box has closed, the window manager gives the window back
  // its activation; the offscreen platform has none, so the test does.
  QWidget* KeyTarget() {
    if (!QApplication::focusWidget()) {
      calc_->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(calc_.get()));
    }
    return QApplication::focusWidget();
  }
  void Type(const char* text) {
    for (const char* p = text; *p; ++p) QTest::keyClick(KeyTarget(), *p);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(), key, mods);
  }
  void SelectDec() {
    QTest::mouseClick(Radio("RadioGroup1Dec"), Qt::LeftButton);
  }
  // The context menu of a display, opened as by the Menu key.
  QMenu* OpenMenu(const char* name) {
    RegisterDisplay* display = Display(name);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            display->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(display, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  // The item of `menu` whose text starts with `text`.
  static QAction* Item(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
      if (a->text().startsWith(text)) return a;
    }
    return nullptr;
  }
  static QAction* Item(QMenu* menu, std::string_view words) {
    return Item(menu, Words(words));
  }
  // What the error box says of a text that does not read.
  static QString NotAnIntegerBox(const QString& read) {
    return Words(words::kNotAnInteger).arg(read) + QLatin1Char('.');
  }

  std::vector<WindowSettings> saved_;
  std::unique_ptr<TRPNCalc> calc_;
  std::unique_ptr<TAboutBox> about_;
};

}  // namespace tallyvane

#endif  // TALLYVANE_TESTS_FORMS_CALC_WINDOW_FIXTURE_H_
