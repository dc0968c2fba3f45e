/*
 * Checks the smallest and largest size of a skinned window for a caption text width and a screen
 * size. The minimum width is three buttons, the text and a fixed margin, and the minimum height is
 * the caption and bottom border. Both minimums are capped by the screen, which is also the
 * maximum.
 */
#include <gtest/gtest.h>

#include "skin/SkinTestMetrics.h"
#include "skin/WindowLimits.h"

namespace sylvor {
namespace {

TEST(WindowLimits, ButtonsCaptionAndRoomUpToTheScreen) {
  struct Case {
    int textWidth;
    int screenWidth;
    int screenHeight;
    WindowLimits limits;
  };
  const Case cases[] = {
      {0, 1920, 1080, {139, 38, 1920, 1080}}, {100, 1920, 1080, {239, 38, 1920, 1080}},
      {77, 1024, 768, {216, 38, 1024, 768}},  {2000, 1024, 768, {1024, 38, 1024, 768}},
      {10, 100, 30, {100, 30, 100, 30}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LimitsFor(test::ShippedMetrics(), c.textWidth, c.screenWidth, c.screenHeight),
              c.limits)
        << c.textWidth;
  }
}

}  // namespace
}  // namespace sylvor
