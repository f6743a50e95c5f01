// The frames the system draws for the program's windows: the calculator
// window a fixed border with its system menu and minimise box, a box a close
// box only; also after keep-above made the toolkit set the style again.
#include <gtest/gtest.h>
#include <windows.h>

#include <QDialog>
#include <QTest>
#include <QWidget>

#include "platform/window/frame_offers.h"
#include "platform/window/topmost.h"

namespace tallyvane {
namespace {

LONG_PTR Style(QWidget& window) {
  return GetWindowLongPtrW(reinterpret_cast<HWND>(window.winId()), GWL_STYLE);
}

TEST(FrameOffersWinTest, EachWindowHasTheBoxesItOffers) {
  QWidget calc;  // a plain window, which would be sizeable and maximisable
  calc.setFixedSize(201, 296);
  KeepFrameOfKind(calc, FrameKind::kMainWindow);
  calc.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc));
  QDialog box;
  box.setWindowFlags(Qt::Window);
  KeepFrameOfKind(box, FrameKind::kBox);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round ? "after keep-above" : "as shown");
    const LONG_PTR c = Style(calc);
    EXPECT_TRUE(c & WS_SYSMENU);
    EXPECT_TRUE(c & WS_MINIMIZEBOX);
    EXPECT_FALSE(c & WS_MAXIMIZEBOX);
    EXPECT_FALSE(c & WS_THICKFRAME);
    const LONG_PTR b = Style(box);
    EXPECT_TRUE(b & WS_SYSMENU);
    EXPECT_FALSE(b & WS_MINIMIZEBOX);
    EXPECT_FALSE(b & WS_MAXIMIZEBOX);
    EXPECT_FALSE(b & WS_THICKFRAME);
    SetTopmost(&calc, true);
    SetTopmost(&box, true);
    QTest::qWait(50);
  }
}

}  // namespace
}  // namespace tallyvane
