#pragma once

#include "skin/FrameMetrics.h"

namespace sylvor::test {

// The metrics of the shipped pictures' sizes.
inline FrameMetrics ShippedMetrics() {
  return MeasureFrame({350, 32, 42, 96, 16});
}

}  // namespace sylvor::test
