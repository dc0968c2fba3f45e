#include "engine/CommandArgs.h"
#include "engine/Commands.h"

namespace sylvor::commands {

bool Chant(Interpreter& in, RunState& run, const CommandCall& line) {
  EngineState& state = in.Context().state;
  const size_t section = static_cast<size_t>(run.section);
  state.chantOrigin = {section < state.sections.source.size() ? state.sections.source[section] : "",
                       run.line};
  // A new text is a new prompt: only keys pressed from now on answer the wait after it.
  KeyboardState& keys = state.keys;
  keys.earlyKey.clear();
  keys.pollingWatchedKey = false;
  in.Context().host.ShowText(line.argument);
  return true;
}

bool End(Interpreter& /*in*/, RunState& run, const CommandCall& line) {
  args::RequireNone(line);
  run.ended = true;
  return true;
}

bool Stop(Interpreter& in, RunState& run, const CommandCall& line) {
  args::RequireNone(line);
  in.Context().state.stopRequested = true;
  run.ended = true;
  return true;
}

bool Exit(Interpreter& in, RunState& run, const CommandCall& line) {
  args::RequireNone(line);
  // Closing the main window for good ends every run and wait at once, at any depth.
  in.Context().state.RequestQuit();
  in.Context().host.ExitProgram();
  run.ended = true;
  return true;
}

}  // namespace sylvor::commands
