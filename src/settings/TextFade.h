#pragma once

#include <cstdint>

#include "settings/Configuration.h"

namespace sylvor {

// How long one level of a fade is held: one display frame, so that a fade is seen.
inline constexpr int32_t kFadeStepMs = 16;

// How a piece of the session's text fades in, stays and fades out at the configuration's fade
// speed and pace: the session shows its pieces so, and the Settings window its sample.
struct PieceFade {
  int32_t step = 1;    // grey levels a frame, 1 to 255
  int32_t levels = 1;  // frames of one fade: from 1 up, or from 255 down, `step` apart
  int64_t holdMs = 0;  // between the fades, when the text is shown at its own pace

  static PieceFade Of(const Configuration& config);
  int64_t FadeMs() const { return int64_t{levels} * kFadeStepMs; }
  int64_t LengthMs() const { return 2 * FadeMs() + holdMs; }
  // The level shown `elapsedMs` after the piece began (0 black, 255 the text's colour); 0 once
  // the piece has faded out.
  int32_t LevelAt(int64_t elapsedMs) const;
};

// The colour of the text at a fade level: from black up to `color` (red + 256 green + 65536
// blue); white gives the grey levels themselves.
int32_t FadedColor(int32_t color, int32_t level);

}  // namespace sylvor
