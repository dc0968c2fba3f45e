#pragma once

#include "engine/ScriptHost.h"
#include "platform/virtual/EventRecorder.h"

namespace sylvor {

// A script host without windows: records each text handed to the display as `show`.
class RecordingScriptHost : public ScriptHost {
 public:
  explicit RecordingScriptHost(EventRecorder& recorder) : recorder_(recorder) {}

  void ShowText(const std::string& text) override { recorder_.Record({"show", text}); }
  void ExitProgram() override {
    exitRequested_ = true;
    recorder_.Record({"exit"});
  }
  bool SessionWindowVisible() override { return visible_; }
  void HideSessionWindow() override { visible_ = false; }

  bool ExitRequested() const { return exitRequested_; }

 private:
  EventRecorder& recorder_;
  bool visible_ = true;
  bool exitRequested_ = false;
};

}  // namespace sylvor
