/*
 * Records displayed texts and exit requests on the deterministic platform's recorder, and resizes
 * the session window to the screen each time the views are handed out.
 */
#include "headless/RecordingScriptHost.h"

namespace sylvor {

RecordingScriptHost::RecordingScriptHost(VirtualPlatform& platform, const Configuration& config,
                                         EngineState& state, const ScreenSize& screen)
    : SessionHost(views_, subliminals_, config, video_),
      recorder_(platform.recorder),
      screen_(screen),
      factory_(platform.recorder, platform.loop),
      views_(factory_.CreateSessionViews()),
      subliminals_(views_, config, state, screen, platform.loop) {}

void RecordingScriptHost::ShowText(std::string_view text) {
  try {
    recorder_.Record({"show", ProcessSpeechTags(text, true, false, VoiceValues{})});
  } catch (const ErrorInfo&) {
  }
}

void RecordingScriptHost::ExitProgram() {
  exitRequested_ = true;
  recorder_.Record({"exit"});
}

SessionViews& RecordingScriptHost::Views() {
  // The screen's size may be recorded after the host was made.
  views_.window->SetGeometry({0, 0, screen_.width, screen_.height});
  return views_;
}

}  // namespace sylvor
