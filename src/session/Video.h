#pragma once

#include <cstdint>
#include <string>

#include "engine/ScriptHost.h"
#include "platform/SessionViews.h"
#include "settings/Configuration.h"

namespace sylvor {

// What a hidden video needs to come back as it was.
struct SavedVideoState {
  int32_t playCount = 0;
  double rate = 1;
  int32_t volume = 0;
  int32_t balance = 0;
  std::string fileName;
  Bounds bounds;
};

// The session video: a media file in the video player, or a Flash animation.
struct VideoState {
  bool videoIsFlash = false;  // VideoIsFlash
  SavedVideoState saved;      // SavedVideoState
};

// Places and starts the session video, brings back its saved state, or saves it (see
// VideoStart). Flash animations (names ending in "swf") go to the Flash player whatever the
// mode.
void StartVideo(const std::string& name, VideoStart mode, SessionViews& views,
                const Configuration& config, VideoState& video);

}  // namespace sylvor
