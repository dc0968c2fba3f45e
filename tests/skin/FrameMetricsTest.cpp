/*
 * Checks that frame metrics come from the pictures' sizes alone. The button width is a third of
 * the button picture, and the border cell is a seventh of the borders picture. The caption height
 * sets the top, and the cell sets the other three sides.
 */
#include <gtest/gtest.h>

#include <array>

#include "skin/FrameMetrics.h"

namespace sylvor {
namespace {

TEST(FrameMetrics, AreMeasuredFromThePictures) {
  // 96 / 3 = 32 for the button width, and 42 / 7 = 6 for the border cell.
  const FrameMetrics m = MeasureFrame({350, 32, 42, 96, 16});
  EXPECT_EQ(m.buttonWidth, 32);
  EXPECT_EQ(m.buttonHeight, 16);
  EXPECT_EQ(m.borderCell, 6);
  EXPECT_EQ(m.captionHeight, 32);
  EXPECT_EQ((std::array{m.left, m.top, m.right, m.bottom}), (std::array{6, 32, 6, 6}));
}

TEST(FrameMetrics, FollowOtherPictureSizes) {
  // 120 / 3 = 40, and 56 / 7 = 8.
  const FrameMetrics m = MeasureFrame({400, 40, 56, 120, 20});
  EXPECT_EQ(m.buttonWidth, 40);
  EXPECT_EQ(m.buttonHeight, 20);
  EXPECT_EQ((std::array{m.left, m.top, m.right, m.bottom}), (std::array{8, 40, 8, 8}));
}

}  // namespace
}  // namespace sylvor
