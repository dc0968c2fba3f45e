#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/ErrorInfo.h"
#include "engine/EngineState.h"
#include "engine/LabelIndex.h"
#include "engine/ParsedLines.h"
#include "engine/ScriptHost.h"
#include "engine/Sections.h"
#include "engine/SpeechTags.h"
#include "platform/EventLoop.h"
#include "settings/Configuration.h"
#include "settings/SettingsStore.h"

namespace sylvor {

// The state of one run of a section; nested runs each have their own.
struct RunState {
  int32_t section = 0;
  int32_t line = 0;
  int32_t ifAnchor = 0;  // the line of the last IF that held, 0 when none
  // Voice values each line's speech-tag track pass starts from.
  VoiceValues voice;
  bool ended = false;  // set by commands that end the run
};

// Everything a script command may touch.
struct ScriptContext {
  EngineState& state;
  Configuration& config;
  ScriptLoader& loader;
  SettingsStore& store;
  EventLoop& loop;
  ScriptHost& host;
};

// Runs the lines of sections: cleans each line, substitutes names, variables and expressions,
// and dispatches it to its command. A failing line is skipped without a message.
class Interpreter {
 public:
  // Program version; %versionbuild% gives its revision.
  static constexpr int kVersionMajor = 2;
  static constexpr int kVersionMinor = 1;
  static constexpr int kVersionRevision = 25;

  explicit Interpreter(ScriptContext context) : ctx_(context) {}

  // How deep runs may nest inside the lines of other runs.
  static constexpr int32_t kMaxNestedRuns = 256;

  // Runs the section from `startLine` (0 or 1 for the first line) to its end.
  void RunSection(int32_t section, int32_t startLine);
  // RunSection from inside a running line; raises 1014 with `source` when runs nest too deep.
  void RunNested(int32_t section, int32_t startLine, std::string_view source);
  // The line of a label in a section, 0 when there is none.
  int32_t FindLabel(int32_t section, std::string_view name) {
    return labels_.Find(ctx_.state.sections, section, name);
  }

  // Called with each line that failed, before the run goes on (the headless tool prints them).
  void SetLineErrorObserver(std::function<void(const RunState&, const ErrorInfo&)> observer) {
    lineErrorObserver_ = std::move(observer);
  }

  // Called with each line a run fetches, before it is run (the script checker marks it reached).
  void SetLineObserver(std::function<void(const RunState&)> observer) {
    lineObserver_ = std::move(observer);
  }

  ScriptContext& Context() { return ctx_; }

 private:
  // Prepares a run: its start line, a fresh random seed and the voice values of its speech tags.
  // A failure skips the rest of the preparation, so the run then begins at its first line.
  void StartRun(RunState& run, int32_t startLine);
  // Substitutes names, variables and expressions in a line's text; `text` is the cleaned line.
  void Substitute(RunState& run, std::string& text, const ParsedLine& parsed);

  ScriptContext ctx_;
  LabelIndex labels_;
  ParsedLines parsedLines_;
  int32_t nestedRuns_ = 0;
  std::function<void(const RunState&, const ErrorInfo&)> lineErrorObserver_;
  std::function<void(const RunState&)> lineObserver_;
};

}  // namespace sylvor
