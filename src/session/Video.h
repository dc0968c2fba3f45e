#pragma once

#include <cstdint>
#include <string>

#include "session/SessionViews.h"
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

// Places and starts the session video. With neither flag it starts `name` at the configured
// rate, volume, balance and zoom and then saves its state; `restore` brings back the saved
// state; `save` records the player's state. Flash animations (names ending in "swf") go to the
// Flash player.
void StartVideo(const std::string& name, bool& save, bool& restore, SessionViews& views,
                const Configuration& config, VideoState& video);

}  // namespace sylvor
