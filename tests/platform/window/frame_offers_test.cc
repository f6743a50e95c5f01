// What a window manager may do to the program's windows: a maximised window
// comes back to its own size, and a box that is minimised comes back, with
// the window it blocks if that went too.
#include "platform/window/frame_offers.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tallyvane {
namespace {

class FrameOffersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_.setFixedSize(201, 296);
    KeepFrameOfKind(owner_, FrameKind::kMainWindow);
    owner_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
    box_.setFixedSize(269, 142);
    KeepFrameOfKind(box_, FrameKind::kBox);
    box_.winId();
    box_.windowHandle()->setTransientParent(owner_.windowHandle());
    box_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
  }

  QWidget owner_;
  QDialog box_;
};

TEST_F(FrameOffersTest, AMaximisedWindowComesBackToItsSize) {
  for (QWidget* window :
       {static_cast<QWidget*>(&owner_), static_cast<QWidget*>(&box_)}) {
    for (const Qt::WindowState state :
         {Qt::WindowMaximized, Qt::WindowFullScreen}) {
      window->setWindowState(state);
      EXPECT_TRUE(QTest::qWaitFor([&] {
        return window->windowState() == Qt::WindowNoState;
      })) << window->metaObject()->className()
          << " " << state;
      EXPECT_EQ(window->size(), window->minimumSize());
    }
  }
}

TEST_F(FrameOffersTest, ABoxMinimisedOnItsOwnComesBack) {
  box_.setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return box_.windowState() == Qt::WindowNoState; }, 2000));
  EXPECT_TRUE(box_.isVisible());
}

TEST_F(FrameOffersTest, ABoxMinimisedWithItsOwnerBringsItBack) {
  // Some window managers minimise a window's whole family, in any order.
  box_.setWindowState(Qt::WindowMinimized);
  owner_.setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return box_.windowState() == Qt::WindowNoState &&
               owner_.windowState() == Qt::WindowNoState;
      },
      2000));
}

TEST_F(FrameOffersTest, TheMainWindowAloneMayBeMinimised) {
  box_.hide();
  // A box of no window's, minimised at the same moment: once it is back,
  // a main window treated as a box would have come back too.
  QDialog other;
  KeepFrameOfKind(other, FrameKind::kBox);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  owner_.setWindowState(Qt::WindowMinimized);
  other.setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return other.windowState() == Qt::WindowNoState; }, 2000));
  QCoreApplication::processEvents();
  EXPECT_EQ(owner_.windowState(), Qt::WindowMinimized);
}

}  // namespace
}  // namespace tallyvane
