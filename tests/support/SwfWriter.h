#pragma once

#include <cstdint>
#include <string>

namespace sylvor::test {

// A minimal uncompressed Flash animation: a stage of `width` x `height` pixels on a background
// colour, one filled square (`left`, `top`, `size` in pixels) in `rgb`, shown for `frames` frames.
std::string MakeSquareSwf(int width, int height, uint32_t backgroundRgb, int left, int top,
                          int size, uint32_t rgb, int frames);

}  // namespace sylvor::test
