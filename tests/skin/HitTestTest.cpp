/*
 * Checks which frame area each point of a 400 x 300 window falls in, with the shipped metrics.
 * Each case gives the answer both for a resizable window and for a fixed one, where every resize
 * area becomes client while move and window-menu areas stay. Border height settings are checked to
 * move the top and bottom bands. The last test pins which areas count as resize areas.
 */
#include <gtest/gtest.h>

#include "skin/HitTest.h"
#include "skin/SkinTestMetrics.h"

namespace sylvor {
namespace {

using A = FrameArea;

// One point with its expected area on each kind of window; points outside the window are client.
struct Case {
  int x;
  int y;
  A resizable;  // on a resizable window
  A fixed;      // on a window of fixed size (or maximised)
};

// A 400 x 300 window.
const Case kCases[] = {
    {-1, 10, A::kClient, A::kClient},
    {400, 10, A::kClient, A::kClient},
    {10, -1, A::kClient, A::kClient},
    {10, 300, A::kClient, A::kClient},
    {0, 0, A::kTopLeft, A::kClient},
    {5, 4, A::kTopLeft, A::kClient},
    {5, 5, A::kLeft, A::kClient},
    {0, 150, A::kLeft, A::kClient},
    {0, 295, A::kBottomLeft, A::kClient},
    {5, 294, A::kLeft, A::kClient},
    {399, 0, A::kTopRight, A::kClient},
    {394, 4, A::kTopRight, A::kClient},
    {394, 150, A::kRight, A::kClient},
    {393, 150, A::kClient, A::kClient},
    {399, 299, A::kBottomRight, A::kClient},
    {6, 0, A::kTop, A::kClient},
    {200, 1, A::kTop, A::kClient},
    {200, 2, A::kMove, A::kMove},
    {200, 31, A::kMove, A::kMove},
    {200, 32, A::kClient, A::kClient},
    {393, 10, A::kMove, A::kMove},
    {6, 10, A::kWindowMenu, A::kWindowMenu},
    {26, 20, A::kWindowMenu, A::kWindowMenu},
    {27, 20, A::kMove, A::kMove},
    {200, 297, A::kClient, A::kClient},
    {200, 298, A::kBottom, A::kClient},
    {200, 150, A::kClient, A::kClient},
    {3, 20, A::kLeft, A::kClient},
};

// The cases set the bands. The sides are 6 wide, and the top and bottom bands are 2 high. Corners
// take the side's 6 columns over rows 0 to 4 and 295 to 299. The caption moves from row 2 to 31.
// The window menu covers x 6 to 26.
TEST(HitTest, AreasOfAResizableAndAFixedWindow) {
  const FrameMetrics m = test::ShippedMetrics();
  for (const Case& c : kCases) {
    EXPECT_EQ(HitTest(c.x, c.y, 400, 300, true, m, SkinSettings{}), c.resizable)
        << c.x << "," << c.y;
    EXPECT_EQ(HitTest(c.x, c.y, 400, 300, false, m, SkinSettings{}), c.fixed) << c.x << "," << c.y;
  }
}

// A top height of 4 makes row 3 resize and row 4 move. A bottom height of 5 starts the bottom band
// at 300 - 5 = 295.
TEST(HitTest, BorderHeightsSetTheTopAndBottomBands) {
  SkinSettings settings;
  settings.p_TopBorderHeight = 4;
  settings.p_BottomBorderHeight = 5;
  const FrameMetrics m = test::ShippedMetrics();
  EXPECT_EQ(HitTest(200, 3, 400, 300, true, m, settings), A::kTop);
  EXPECT_EQ(HitTest(200, 3, 400, 300, false, m, settings), A::kClient);
  EXPECT_EQ(HitTest(200, 4, 400, 300, true, m, settings), A::kMove);
  EXPECT_EQ(HitTest(200, 295, 400, 300, true, m, settings), A::kBottom);
  EXPECT_EQ(HitTest(200, 294, 400, 300, true, m, settings), A::kClient);
}

TEST(HitTest, ResizeAreasAreTheEdgesAndCorners) {
  for (A area : {A::kLeft, A::kRight, A::kTop, A::kBottom, A::kTopLeft, A::kTopRight,
                 A::kBottomLeft, A::kBottomRight}) {
    EXPECT_TRUE(IsResizeArea(area));
  }
  // Moving and the window menu are frame areas but do not resize.
  for (A area : {A::kClient, A::kMove, A::kWindowMenu}) EXPECT_FALSE(IsResizeArea(area));
}

}  // namespace
}  // namespace sylvor
