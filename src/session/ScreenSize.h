#pragma once

#include <cstdint>

#include "platform/Display.h"

namespace sylvor {

inline constexpr int32_t kTwipsPerPixel = 15;

// The desktop size at start-up and the current screen size.
struct ScreenSize {
  float startWidth = 0;   // pixels
  float startHeight = 0;  // pixels
  int32_t width = 0;      // twips (ScreenWidth)
  int32_t height = 0;     // twips (ScreenHeight)
};

// Records the desktop size at start-up as the start-up and the current size.
void RecordScreenSize(ScreenSize& screen, const Display& display);
// Sets the current size for a display mode; a width of 0 means the start-up mode. The display
// mode itself is never changed, so returning to the start-up mode only restores the size.
void ChangeRes(ScreenSize& screen, float width, float height);

}  // namespace sylvor
