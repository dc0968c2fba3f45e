/*
 * Classifies a point on a skinned window as client area, caption drag area, window-menu area or
 * one of the eight resize areas. Resize areas are tested first, and only for resizable windows.
 * Points outside the window count as client.
 */
#include "skin/HitTest.h"

namespace sylvor {

namespace {

// The top and bottom corners are 5 pixels tall. The top and bottom edges use the settings' own
// band heights instead.
constexpr int kCornerHeight = 5;

FrameArea ResizeArea(int x, int y, int width, int height, const FrameMetrics& m,
                     const SkinSettings& s) {
  const bool top = y < kCornerHeight;
  const bool bottom = y >= height - kCornerHeight;
  // Along the left or right border, the 5-pixel bands at the top and bottom become corners, and
  // the rest of that border is a side.
  if (x < m.left)
    return top ? FrameArea::kTopLeft : bottom ? FrameArea::kBottomLeft : FrameArea::kLeft;
  if (x >= width - m.right) {
    return top ? FrameArea::kTopRight : bottom ? FrameArea::kBottomRight : FrameArea::kRight;
  }
  // Between the side borders, only the thin top and bottom bands resize; everything else falls
  // through to the caption test.
  if (y < s.p_TopBorderHeight) return FrameArea::kTop;
  if (y >= height - s.p_BottomBorderHeight) return FrameArea::kBottom;
  return FrameArea::kClient;
}

}  // namespace

FrameArea HitTest(int x, int y, int width, int height, bool resizable, const FrameMetrics& m,
                  const SkinSettings& s) {
  // Points outside the window never resize or move it.
  if (x < 0 || y < 0 || x >= width || y >= height) return FrameArea::kClient;
  if (resizable) {
    const FrameArea area = ResizeArea(x, y, width, height, m, s);
    if (area != FrameArea::kClient) return area;
  }
  // Since `MeasureFrame` sets `systemCaptionHeight` to `captionHeight` − 5, the two upper bounds
  // agree. The caption runs from below the top resize band to the caption's bottom, between the
  // side borders.
  const bool inCaption = y >= s.p_TopBorderHeight && y < 5 + m.systemCaptionHeight &&
                         y < m.captionHeight && x >= m.left && x < width - m.right;
  if (!inCaption) return FrameArea::kClient;
  // The window-menu spot is measured from the window's left edge. Example: with `captionHeight`
  // 30, `systemCaptionHeight` is 25, so caption points with x below 25 open the window menu.
  return x < m.systemCaptionHeight ? FrameArea::kWindowMenu : FrameArea::kMove;
}

bool IsResizeArea(FrameArea area) {
  // Every area other than these three is one of the eight resize areas.
  return area != FrameArea::kClient && area != FrameArea::kMove && area != FrameArea::kWindowMenu;
}

}  // namespace sylvor
