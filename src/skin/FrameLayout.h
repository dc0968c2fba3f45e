#pragma once

#include <utility>
#include <vector>

#include "skin/CaptionButtons.h"
#include "skin/FrameMetrics.h"
#include "skin/SkinSettings.h"

// Where each part of a skinned window's frame goes, in window pixels.
namespace sylvor {

struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const FrameRect&) const = default;
};

enum class FramePicture { kCaption, kBorders };

// One copy from a picture into the frame; a target larger than its source repeats the source.
struct FrameBlit {
  FramePicture picture;
  FrameRect source;
  FrameRect target;
  bool operator==(const FrameBlit&) const = default;
};

// The cells of the border picture.
enum BorderCell {
  kLeftSide = 0,
  kBottomLeft = 2,
  kBottomEdge = 3,
  kRightSide = 4,
  kBottomRightFixed = 5,
  kBottomRightSizable = 6,
};

// The caption bar, sides and bottom strip, in drawing order.
std::vector<FrameBlit> FrameBlits(const FrameMetrics& metrics, const SkinSettings& settings,
                                  int width, int height, bool resizable);

// The caption buttons' places, right to left.
std::vector<std::pair<CaptionButton, FrameRect>> ButtonRects(
    const FrameMetrics& metrics, const SkinSettings& settings, int width,
    const std::vector<CaptionButton>& shown);

// The 16 x 16 window icon, centred in the caption, 4 pixels in from the left side.
FrameRect IconRect(const FrameMetrics& metrics);

// The caption text's band: from 4 pixels right of the icon to 4 pixels left of the buttons (or
// of the right side), as high as the text and centred in the caption.
FrameRect CaptionTextBand(const FrameMetrics& metrics, int width, int buttonsLeft, int textHeight);

// The narrowest window whose caption bar is whole (its two ends side by side, no seam between)
// and whose caption text of `textWidth` pixels is not cut, with `buttons` caption buttons.
int CaptionFitWidth(const FrameMetrics& metrics, const SkinSettings& settings, int textWidth,
                    int buttons);

}  // namespace sylvor
