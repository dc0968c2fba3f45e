#pragma once

#include "engine/ErrorInfo.h"
#include "engine/ScriptHost.h"
#include "engine/SpeechTags.h"
#include "platform/virtual/EventRecorder.h"

namespace sylvor {

// A script host without windows: records each text handed to the display as `show`, with its
// speech tags removed as the text display removes them (a text whose tags cannot be removed is
// not shown).
class RecordingScriptHost : public ScriptHost {
 public:
  explicit RecordingScriptHost(EventRecorder& recorder) : recorder_(recorder) {}

  void ShowText(const std::string& text) override {
    try {
      recorder_.Record({"show", ProcessSpeechTags(text, true, false, VoiceValues{})});
    } catch (const ErrorInfo&) {
    }
  }
  void ExitProgram() override {
    exitRequested_ = true;
    recorder_.Record({"exit"});
  }
  bool SessionWindowVisible() override { return visible_; }
  void HideSessionWindow() override { visible_ = false; }
  // No media plays without a session window.
  double MediaDuration(MediaPlayerId /*player*/) override { return 0; }
  double MediaPosition(MediaPlayerId /*player*/) override { return 0; }

  bool ExitRequested() const { return exitRequested_; }

 private:
  EventRecorder& recorder_;
  bool visible_ = true;
  bool exitRequested_ = false;
};

}  // namespace sylvor
