#pragma once

#include <cstdint>

namespace sylvor {

// A place on the screen or inside a window, in twips (15 to a pixel).
struct Bounds {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const Bounds&) const = default;
};

}  // namespace sylvor
