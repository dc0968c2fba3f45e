#pragma once

#include <cstdint>
#include <string>

#include "engine/ScriptHost.h"
#include "platform/SessionViews.h"
#include "session/Subliminals.h"
#include "session/Video.h"
#include "settings/Configuration.h"

namespace sylvor {

// The media and effect operations of the script host, over the windows and players of one
// session; the session window and the headless host add how texts are shown and the rest.
class SessionHost : public ScriptHost {
 public:
  SessionHost(SessionViews& views, Subliminals& subliminals, const Configuration& config,
              VideoState& video)
      : views_(views), subliminals_(subliminals), config_(config), video_(video) {}

  MediaPlayer& Player(MediaPlayerId player) override { return PlayerOf(Views(), player); }
  FlashPlayer& Flash() override { return *Views().flash; }
  TonePlayer& Tone() override { return *Views().tone; }
  Bounds WindowGeometry() override { return Views().window->Geometry(); }
  View& CustomBox() override { return *Views().customBox; }
  ShapeView& FlasherBar(int index) override {
    return index == 0 ? *Views().shape1 : *Views().shape2;
  }
  void ShowSubliminals(SubliminalKind kind, bool on) override;
  SubliminalTiming& Timing() override { return subliminals_.timing; }
  bool ShowPicture(const std::string& path, int32_t milliseconds, int32_t xPercent,
                   int32_t yPercent) override;
  void StartVideo(const std::string& name, VideoStart mode) override {
    sylvor::StartVideo(name, mode, Views(), config_, video_);
  }
  bool VideoIsFlash() override { return video_.videoIsFlash; }

 protected:
  // The session's windows and players, as the operations find them.
  virtual SessionViews& Views() { return views_; }

 private:
  SessionViews& views_;
  Subliminals& subliminals_;
  const Configuration& config_;
  VideoState& video_;
};

}  // namespace sylvor
