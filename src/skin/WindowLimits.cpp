/*
 * Computes a skinned window's minimum and maximum size from its frame metrics, caption text width
 * and screen size.
 */
#include "skin/WindowLimits.h"

#include <algorithm>

namespace sylvor {

WindowLimits LimitsFor(const FrameMetrics& m, int captionTextWidth, int screenWidth,
                       int screenHeight) {
  // For example, buttons 20 wide and text 100 wide give 60 + 100 + 8 + 35 = 203.
  const int minWidth = 3 * m.buttonWidth + captionTextWidth + 8 + 35;
  const int minHeight = m.top + m.bottom;
  return {std::min(minWidth, screenWidth), std::min(minHeight, screenHeight), screenWidth,
          screenHeight};
}

}  // namespace sylvor
