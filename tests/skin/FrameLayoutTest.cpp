/*
 * Checks where the frame pictures are copied for a window of a given size, using the shipped
 * metrics and default settings. The caption is split into a fixed left end, a one-pixel middle
 * column stretched over the gap, and a right end kept at the window's right edge. The rest of the
 * blits are the sides, the bottom strip and its corners. Also checked are the caption buttons
 * running leftwards from the offset, and the icon and text band.
 */
#include <gtest/gtest.h>

#include "skin/FrameLayout.h"
#include "skin/SkinTestMetrics.h"

namespace sylvor {
namespace {

using P = FramePicture;

TEST(FrameLayout, CaptionOfAWideWindowIsLeftEndMiddleAndRightEnd) {
  const auto blits = FrameBlits(test::ShippedMetrics(), SkinSettings{}, 800, 400, false);
  ASSERT_GE(blits.size(), 3u);
  EXPECT_EQ(blits[0], (FrameBlit{P::kCaption, {0, 0, 250, 32}, {0, 0, 250, 32}}));
  // Column 251 of the caption picture is stretched from 250 to 701, which is 800 less the 99-pixel
  // right end.
  EXPECT_EQ(blits[1], (FrameBlit{P::kCaption, {251, 0, 1, 32}, {250, 0, 451, 32}}));
  EXPECT_EQ(blits[2], (FrameBlit{P::kCaption, {251, 0, 99, 32}, {701, 0, 99, 32}}));
}

TEST(FrameLayout, RightEndOfTheCaptionFollowsTheWidthButStopsAt100) {
  struct Case {
    int width;
    int rightX;
    bool middle;
  };
  // The right end sits at width - 99 until that falls below 100. At 350 it meets the left end with
  // a one-pixel middle; at 349 there is no middle and the right end overlaps the left end.
  const Case cases[] = {
      {350, 251, true}, {349, 250, false}, {300, 201, false}, {199, 100, false}, {150, 100, false}};
  for (const Case& c : cases) {
    const auto blits = FrameBlits(test::ShippedMetrics(), SkinSettings{}, c.width, 200, false);
    const bool middle = blits[1].source.width == 1;
    EXPECT_EQ(middle, c.middle) << c.width;
    const FrameBlit& right = blits[middle ? 2 : 1];
    EXPECT_EQ(right.target.x, c.rightX) << c.width;
    EXPECT_EQ(right.source.x, 251) << c.width;
  }
}

TEST(FrameLayout, SidesAndBottomStripUseTheirCells) {
  struct Case {
    bool resizable;
    int bottomRightCell;
  };
  for (const Case c : {Case{false, 5}, Case{true, 6}}) {
    const auto blits = FrameBlits(test::ShippedMetrics(), SkinSettings{}, 500, 300, c.resizable);
    const std::vector<FrameBlit> frame(blits.begin() + 3, blits.end());
    // Border cells are 6 wide side by side in one picture: left is cell 0, right 4, bottom strip
    // 3, bottom-left 2, and bottom-right 5, or 6 on a resizable window. Sides run from the
    // caption's 32 down to 300 - 6, so they are 262 high.
    const std::vector<FrameBlit> expected = {
        {P::kBorders, {0, 0, 6, 6}, {0, 32, 6, 262}},
        {P::kBorders, {24, 0, 6, 6}, {494, 32, 6, 262}},
        {P::kBorders, {18, 0, 6, 6}, {6, 294, 488, 6}},
        {P::kBorders, {12, 0, 6, 6}, {0, 294, 6, 6}},
        {P::kBorders, {c.bottomRightCell * 6, 0, 6, 6}, {494, 294, 6, 6}},
    };
    EXPECT_EQ(frame, expected) << c.resizable;
  }
}

TEST(FrameLayout, ButtonsRunRightToLeftFromTheOffset) {
  using B = CaptionButton;
  struct Case {
    std::vector<B> shown;
    std::vector<std::pair<B, FrameRect>> rects;
  };
  // The close button is at 600 - 8 - 32 = 560, and each next button is 33 further left: 32 wide
  // with a one-pixel gap.
  const Case cases[] = {
      {{}, {}},
      {{B::kClose}, {{B::kClose, {560, 6, 32, 16}}}},
      {{B::kClose, B::kMinimize},
       {{B::kClose, {560, 6, 32, 16}}, {B::kMinimize, {527, 6, 32, 16}}}},
      {{B::kClose, B::kRestore, B::kMinimize},
       {{B::kClose, {560, 6, 32, 16}},
        {B::kRestore, {527, 6, 32, 16}},
        {B::kMinimize, {494, 6, 32, 16}}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ButtonRects(test::ShippedMetrics(), SkinSettings{}, 600, c.shown), c.rects);
  }
}

TEST(FrameLayout, ButtonOffsetsMoveTheButtons) {
  SkinSettings settings;
  settings.p_ButtonOffsetX = -20;
  settings.p_ButtonOffsetY = 3;
  const auto rects = ButtonRects(test::ShippedMetrics(), settings, 600, {CaptionButton::kClose});
  // With offset X at -20 the close button is at 600 - 20 - 32 = 548, and offset Y gives its top
  // directly.
  EXPECT_EQ(rects.at(0).second, (FrameRect{548, 3, 32, 16}));
}

TEST(FrameLayout, IconAndTextSitBetweenTheLeftSideAndTheButtons) {
  const FrameMetrics m = test::ShippedMetrics();
  EXPECT_EQ(IconRect(m), (FrameRect{10, 8, 16, 16}));
  // The band starts at 30 and stops 4 short of the buttons' left: 519 - 4 - 30 = 485. With no
  // buttons in the way the right border bounds it: 600 - 6 - 4 - 30 = 560. Its top centres the
  // height in the 32-pixel caption: (32 - 14) / 2 = 9.
  EXPECT_EQ(CaptionTextBand(m, 600, 519, 14), (FrameRect{30, 9, 485, 14}));
  EXPECT_EQ(CaptionTextBand(m, 600, 600, 13), (FrameRect{30, 9, 560, 13}));
  EXPECT_EQ(CaptionTextBand(m, 40, 40, 13).width, 0);
}

}  // namespace
}  // namespace sylvor
