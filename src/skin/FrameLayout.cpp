/*
 * Computes, in window pixels, every copy from the caption and border pictures that makes up a
 * skinned frame, along with where the buttons, icon and caption text sit. `FrameBlits` joins the
 * caption's fixed left end and right end by stretching a single middle column between them.
 * `CaptionFitWidth` uses the same end sizes and button spacing as `FrameBlits` and `ButtonRects`
 * to find the narrowest window that shows a whole caption.
 */
#include "skin/FrameLayout.h"

#include <algorithm>

namespace sylvor {

namespace {

constexpr int kIconSize = 16;
constexpr int kIconGap = 4;

// The border cells are squares of `borderCell` pixels in one row; cell n starts at n times the
// cell width.
FrameRect Cell(const FrameMetrics& m, int cell) {
  return {cell * m.borderCell, 0, m.borderCell, m.borderCell};
}

}  // namespace

std::vector<FrameBlit> FrameBlits(const FrameMetrics& m, const SkinSettings& s, int width,
                                  int height, bool resizable) {
  const int captionHeight = m.captionHeight;
  // The right end is the picture's columns from the middle column on; it never starts left of
  // its own width, so a narrow window keeps its left end's first columns.
  const int rightEnd = m.captionWidth - s.p_ActiveRight;
  // Example: with `captionWidth` 400 and the default `p_ActiveRight` 251, `rightEnd` is 149. A
  // 600-pixel window puts the right end at 451. A 200-pixel window would give 51, but it is held
  // at 150 so the right end does not overlap the start of the left end.
  const int rightX = std::max(width - rightEnd, rightEnd + 1);
  std::vector<FrameBlit> blits;
  blits.push_back({FramePicture::kCaption,
                   {0, 0, s.p_LeftEnd, captionHeight},
                   {0, 0, s.p_LeftEnd, captionHeight}});
  // The middle column at `p_ActiveRight` is repeated across the gap between the two ends. With the
  // defaults and `rightX` 451, that gap is 201 pixels wide; when there is no gap, nothing is
  // copied.
  if (rightX > s.p_LeftEnd) {
    blits.push_back({FramePicture::kCaption,
                     {s.p_ActiveRight, 0, 1, captionHeight},
                     {s.p_LeftEnd, 0, rightX - s.p_LeftEnd, captionHeight}});
  }
  blits.push_back({FramePicture::kCaption,
                   {s.p_ActiveRight, 0, rightEnd, captionHeight},
                   {rightX, 0, rightEnd, captionHeight}});

  const int cell = m.borderCell;
  // The sides fill only the height between the caption and the bottom strip, and they are skipped
  // when the window is too short to have that room.
  const int sideHeight = height - captionHeight - m.bottom;
  if (sideHeight > 0) {
    blits.push_back(
        {FramePicture::kBorders, Cell(m, kLeftSide), {0, captionHeight, m.left, sideHeight}});
    blits.push_back({FramePicture::kBorders,
                     Cell(m, kRightSide),
                     {width - m.right, captionHeight, m.right, sideHeight}});
  }
  const int bottomY = height - m.bottom;
  // The bottom edge runs between the two corner cells, each `cell` pixels wide.
  blits.push_back(
      {FramePicture::kBorders, Cell(m, kBottomEdge), {cell, bottomY, width - 2 * cell, cell}});
  blits.push_back({FramePicture::kBorders, Cell(m, kBottomLeft), {0, bottomY, cell, cell}});
  blits.push_back({FramePicture::kBorders,
                   Cell(m, resizable ? kBottomRightSizable : kBottomRightFixed),
                   {width - cell, bottomY, cell, cell}});
  return blits;
}

std::vector<std::pair<CaptionButton, FrameRect>> ButtonRects(
    const FrameMetrics& m, const SkinSettings& s, int width,
    const std::vector<CaptionButton>& shown) {
  std::vector<std::pair<CaptionButton, FrameRect>> rects;
  // With `p_ButtonOffsetX` at -8, the rightmost button ends 8 pixels in from the right edge. Each
  // next button sits one button width plus a 1-pixel gap further left.
  int right = width + s.p_ButtonOffsetX;
  for (CaptionButton button : shown) {
    rects.push_back(
        {button, {right - m.buttonWidth, s.p_ButtonOffsetY, m.buttonWidth, m.buttonHeight}});
    right -= m.buttonWidth + 1;
  }
  return rects;
}

FrameRect IconRect(const FrameMetrics& m) {
  // The vertical centring uses integer division, so an odd leftover pixel goes below the icon.
  return {m.left + kIconGap, (m.captionHeight - kIconSize) / 2, kIconSize, kIconSize};
}

FrameRect CaptionTextBand(const FrameMetrics& m, int width, int buttonsLeft, int textHeight) {
  const FrameRect icon = IconRect(m);
  const int left = icon.x + icon.width + kIconGap;
  // The text stops short of whichever comes first, the buttons or the right border.
  const int right = std::min(buttonsLeft, width - m.right) - kIconGap;
  // The width is clamped to 0 so a crowded caption gives an empty band, not a negative one.
  return {left, (m.captionHeight - textHeight) / 2, std::max(0, right - left), textHeight};
}

int CaptionFitWidth(const FrameMetrics& m, const SkinSettings& s, int textWidth, int buttons) {
  const int ends = s.p_LeftEnd + (m.captionWidth - s.p_ActiveRight);
  const FrameRect icon = IconRect(m);
  // Right of the text band: the buttons (ButtonRects) or the right side, whichever is wider.
  const int buttonsRoom = buttons > 0 ? buttons * (m.buttonWidth + 1) - 1 - s.p_ButtonOffsetX : 0;
  const int text =
      icon.x + icon.width + kIconGap + textWidth + kIconGap + std::max(buttonsRoom, m.right);
  // The window must be wide enough both for the two caption ends and for the icon, text and
  // buttons.
  return std::max(ends, text);
}

}  // namespace sylvor
