/*
 * Converts display pixels to twips at 15 per pixel, and keeps the start-up pixel size so that a
 * later mode change can be undone.
 */
#include "session/ScreenSize.h"

#include <cmath>

namespace sylvor {

namespace {
int32_t ToTwips(float pixels) {
  // 1024 pixels become 15360 twips.
  return static_cast<int32_t>(std::nearbyint(pixels * kTwipsPerPixel));
}
}  // namespace

void RecordScreenSize(ScreenSize& screen, const Display& display) {
  screen.startWidth = static_cast<float>(display.WidthPixels());
  screen.startHeight = static_cast<float>(display.HeightPixels());
  screen.width = ToTwips(screen.startWidth);
  screen.height = ToTwips(screen.startHeight);
}

void ChangeRes(ScreenSize& screen, float width, float height) {
  if (width > 0) {
    screen.width = ToTwips(width);
    screen.height = ToTwips(height);
  } else {
    screen.width = ToTwips(screen.startWidth);
    screen.height = ToTwips(screen.startHeight);
  }
}

}  // namespace sylvor
