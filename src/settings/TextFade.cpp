/*
 * Turns the configuration's fade speed and text pace into a fade-in, hold and fade-out timeline of
 * grey levels, and scales a colour by such a level.
 */
#include "settings/TextFade.h"

namespace sylvor {

PieceFade PieceFade::Of(const Configuration& config) {
  PieceFade fade;
  fade.step = config.Value(Setting::sliderTextFadeSpeed);
  // A step of 16 gives 254 / 16 + 1 = 16 levels, so each fade lasts 16 × 16 = 256 ms.
  fade.levels = 254 / fade.step + 1;
  fade.holdMs =
      config.Value(Setting::chkTextOnly) == 1 ? config.Value(Setting::sliderTextSpeed) : 0;
  return fade;
}

int32_t PieceFade::LevelAt(int64_t elapsedMs) const {
  if (elapsedMs < 0) return 0;
  const int64_t fadeMs = FadeMs();
  // Fade-in climbs 1, 1 + step, 1 + 2·step and so on; with step 16, 40 ms gives 1 + 2 × 16 = 33.
  if (elapsedMs < fadeMs) return 1 + static_cast<int32_t>(elapsedMs / kFadeStepMs) * step;
  // The hold keeps the last fade-in level: with step 16 that is 1 + 15 × 16 = 241, not 255.
  if (elapsedMs < fadeMs + holdMs) return 1 + (levels - 1) * step;
  const int64_t out = elapsedMs - fadeMs - holdMs;
  // Fade-out starts from 255 and falls by one step each frame.
  if (out < fadeMs) return 255 - static_cast<int32_t>(out / kFadeStepMs) * step;
  return 0;
}

int32_t FadedColor(int32_t color, int32_t level) {
  const auto channel = [level, color](int shift) {
    // Each byte is scaled by level/255 in integer arithmetic, so 200 at level 128 gives 100.
    return ((color >> shift) & 0xFF) * level / 255;
  };
  return channel(0) + 256 * channel(8) + 65536 * channel(16);
}

}  // namespace sylvor
