#pragma once

#include "base/ErrorInfo.h"
#include "engine/SpeechTags.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/ScreenSize.h"
#include "session/SessionHost.h"
#include "session/Subliminals.h"
#include "session/Video.h"

namespace sylvor {

// A script host without a session window: records each text handed to the display as `show`,
// with its speech tags removed as the text display removes them (a text whose tags cannot be
// removed is not shown), and gives the media and effect commands the recording players and
// views of the deterministic platform, in a window as large as the screen.
class RecordingScriptHost : public SessionHost {
 public:
  RecordingScriptHost(VirtualPlatform& platform, const Configuration& config, EngineState& state,
                      const ScreenSize& screen);

  void ShowText(std::string_view text) override;
  // Its texts take no time and leave nothing on screen, so there is nothing to keep readable.
  void AwaitUser(bool /*waiting*/) override {}
  void ExitProgram() override;
  bool SessionWindowVisible() override { return visible_; }
  void HideSessionWindow() override { visible_ = false; }
  bool Download(const std::string& url, const std::filesystem::path& file) override {
    return factory_.Download(url, file, [] { return false; });  // it fails at once
  }

  bool ExitRequested() const { return exitRequested_; }

 protected:
  SessionViews& Views() override;

 private:
  EventRecorder& recorder_;
  const ScreenSize& screen_;
  VirtualSessionViewFactory factory_;
  SessionViews views_;
  Subliminals subliminals_;
  VideoState video_;
  bool visible_ = true;
  bool exitRequested_ = false;
};

}  // namespace sylvor
