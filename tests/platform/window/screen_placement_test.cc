// Where a window goes when its place would leave part of it off the
// screens: two monitors side by side of different heights, the first with
// a panel along its bottom.
#include "platform/window/screen_placement.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

namespace tallyvane {
namespace {

// Each entry pairs a screen's whole rectangle with the part windows may use; the first screen's
// panel takes its bottom 40 rows, 1040 to 1079.
const QList<ScreenArea> kTwoMonitors = {
    {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
    {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)},
};

// Sets the furthest corners expected below: 1920 - 203 = 1717 and 1040 - 341 = 699 on the first
// screen, 3200 - 203 = 2997 and 1024 - 341 = 683 on the second.
constexpr QSize kFrame(203, 341);

TEST(ScreenPlacementTest, AFrameWhollyOnTheScreensStaysWhereItIs) {
  for (const QPoint corner :
       {QPoint(205, 110), QPoint(0, 0), QPoint(1717, 699),
        QPoint(1800, 500) /* across both */, QPoint(2997, 683),
        QPoint(100, 699) /* just clear of the panel */}) {
    const QRect frame(corner, kFrame);
    EXPECT_EQ(WhollyOnScreen(frame, kTwoMonitors), frame)
        << corner.x() << "," << corner.y();
  }
}

TEST(ScreenPlacementTest, AFramePartlyOffMovesTheLeastItMust) {
  struct Case {
    const char* what;
    QPoint corner;
    QPoint placed;
  };
  // A frame that must move ends inside a single screen: from (1850, 800), going straight up to 683
  // would fit across both, yet the second screen's (1920, 683) is expected. It is nearer than the
  // first's (1717, 699): 70 across and 117 up, against 133 and 101.
  const Case cases[] = {
      {"half off the left edge", {-100, 110}, {0, 110}},
      {"half off the right edge", {3100, 300}, {2997, 300}},
      {"a pixel above the top", {300, -1}, {300, 0}},
      {"a pixel over the panel", {300, 700}, {300, 699}},
      {"off the bottom, clear of the panel", {300, 900}, {300, 699}},
      {"across both, off the bottom", {1850, 800}, {1920, 683}},
      {"just past the left edge", {-203, 110}, {0, 110}},
      {"far left", {kMinWindowCoordinate, 110}, {0, 110}},
      {"far right, by the second", {kMaxWindowCoordinate, 300}, {2997, 300}},
      {"above both", {2500, -1000}, {2500, 0}},
      {"in the gap below the second", {2500, 1030}, {2500, 683}},
      {"below the first", {10, 5000}, {10, 699}},
      {"far off a corner",
       {kMinWindowCoordinate, kMaxWindowCoordinate},
       {0, 699}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WhollyOnScreen(QRect(c.corner, kFrame), kTwoMonitors),
              QRect(c.placed, kFrame));
  }
}

TEST(ScreenPlacementTest,
     AFrameLargerThanAScreenGoesWhereItFitsElseShowsItsCorner) {
  // With an empty usable part, the whole rectangle counts instead.
  const QList<ScreenArea> small = {{QRect(0, 0, 160, 120), QRect()}};
  QList<ScreenArea> small_and_large = small;
  small_and_large.append({QRect(160, 0, 1280, 1024), QRect()});
  EXPECT_EQ(WhollyOnScreen(QRect(10, 10, 203, 341), small_and_large).topLeft(),
            QPoint(160, 10));
  // Keeping the right and bottom edges on screen would give (-43, -221); the top left corner wins.
  EXPECT_EQ(WhollyOnScreen(QRect(900, 900, 203, 341), small).topLeft(),
            QPoint(0, 0));
  EXPECT_EQ(WhollyOnScreen(QRect(-50, 10, 203, 341), small).topLeft(),
            QPoint(0, 0));
  // With no screens to fit, the frame comes back unchanged.
  EXPECT_EQ(WhollyOnScreen(QRect(900, 900, 203, 341), {}),
            QRect(900, 900, 203, 341));
}

}  // namespace
}  // namespace tallyvane
