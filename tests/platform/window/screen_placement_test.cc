// Where a window goes when its place is off every screen: two monitors side
// by side of different heights, the first with a panel along its bottom.
#include "platform/window/screen_placement.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

namespace tallyvane {
namespace {

// Each entry holds the whole screen, then the part left free by panels: the first monitor loses
// its lowest 40 rows.
const QList<ScreenArea> kTwoMonitors = {
    {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
    {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)},
};

// Width 203 and height 341 enter into the expected places below.
constexpr QSize kFrame(203, 341);

// The corners leave a single row or column on a screen: from x -202 a width of 203 reaches column
// 0. The corner at y 1079 lies behind the panel, so the whole screen counts here, not its free
// part.
TEST(ScreenPlacementTest, AFrameAtLeastPartlyOnAScreenIsOnIt) {
  for (const QPoint corner :
       {QPoint(205, 110), QPoint(-202, 110), QPoint(1800, 500),
        QPoint(100, 1079), QPoint(3199, -340)}) {
    EXPECT_TRUE(IsOnSomeScreen(QRect(corner, kFrame), kTwoMonitors))
        << corner.x() << "," << corner.y();
  }
}

// Each coordinate moves just far enough: on the right 1920 + 1280 - 203 = 2997, below the second
// 1024 - 341 = 683. Below the first the free part counts, 1040 - 341 = 699.
TEST(ScreenPlacementTest, AFrameOffEveryScreenGoesWhollyOntoTheNearest) {
  struct Case {
    const char* what;
    QPoint corner;
    QPoint placed;
  };
  const Case cases[] = {
      {"just past the left edge", {-203, 110}, {0, 110}},
      {"far left", {kMinWindowCoordinate, 110}, {0, 110}},
      {"far right, by the second", {kMaxWindowCoordinate, 300}, {2997, 300}},
      {"above both", {2500, -1000}, {2500, 0}},
      {"in the gap below the second", {2500, 1030}, {2500, 683}},
      {"below the first, clear of its panel", {10, 5000}, {10, 699}},
      {"far off a corner",
       {kMinWindowCoordinate, kMaxWindowCoordinate},
       {0, 699}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect frame(c.corner, kFrame);
    EXPECT_FALSE(IsOnSomeScreen(frame, kTwoMonitors));
    EXPECT_EQ(OnNearestScreen(frame, kTwoMonitors), QRect(c.placed, kFrame));
  }
}

// Fitting the right edge would put the corner at 160 - 203 = -43, so the left and top edges win.
// With no screens the frame comes back unchanged.
TEST(ScreenPlacementTest, FrameLargerThanTheScreenShowsItsCorner) {
  const QList<ScreenArea> small = {{QRect(0, 0, 160, 120), QRect()}};
  EXPECT_EQ(OnNearestScreen(QRect(900, 900, 203, 341), small).topLeft(),
            QPoint(0, 0));
  EXPECT_EQ(OnNearestScreen(QRect(900, 900, 203, 341), {}),
            QRect(900, 900, 203, 341));
  EXPECT_FALSE(IsOnSomeScreen(QRect(0, 0, 10, 10), {}));
}

}  // namespace
}  // namespace tallyvane
