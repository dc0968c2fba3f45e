#pragma once

#include "skin/FrameMetrics.h"

namespace sylvor {

// How small a resizable skinned window may be dragged, and how large it may grow.
struct WindowLimits {
  int minWidth = 0;
  int minHeight = 0;
  int maxWidth = 0;
  int maxHeight = 0;
  bool operator==(const WindowLimits&) const = default;
};

// At least three caption buttons, the caption text and some room; at least the frame's own
// height; at most the screen. A limit never exceeds the screen.
WindowLimits LimitsFor(const FrameMetrics& metrics, int captionTextWidth, int screenWidth,
                       int screenHeight);

}  // namespace sylvor
