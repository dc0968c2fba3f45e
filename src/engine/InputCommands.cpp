#include <string>

#include "base/TextUtil.h"
#include "engine/CommandArgs.h"
#include "engine/Commands.h"

namespace sylvor::commands {

namespace {

void RequireVisibleSession(Interpreter& in, std::string_view source) {
  if (!in.Context().host.SessionWindowVisible()) {
    throw ErrorInfo{err::kSessionInBackground, std::string(source)};
  }
}

}  // namespace

bool KeyBuffer(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  RequireVisibleSession(in, line.source);
  args::RequireNone(line);
  KeyboardState& keys = in.Context().state.keys;
  keys.lastKey.clear();
  keys.keyBufferOn = true;
  // Emptying the buffer on purpose throws away a key pressed before it, early or not.
  keys.earlyKey.clear();
  return true;
}

bool GetKey(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  RequireVisibleSession(in, line.source);
  args::RequireNone(line);
  EngineState& state = in.Context().state;
  KeyboardState& keys = state.keys;
  if (!keys.keyBufferOn && !keys.earlyKey.empty()) {
    // The user answered while the prompt was still on screen.
    keys.lastKey = keys.earlyKey;
  } else if (!keys.keyBufferOn) {
    keys.lastKey.clear();
    ScriptHost& host = in.Context().host;
    host.AwaitUser(true);
    // Only a named key ends the wait; Escape is one, so it ends a stopping session's wait too.
    // A quitting program waits for nothing.
    while (keys.lastKey.empty() && !state.quitRequested) {
      in.Context().loop.WaitForEvents(EventLoop::kNoDeadline);
    }
    host.AwaitUser(false);
  }
  keys.keyBufferOn = false;
  keys.earlyKey.clear();
  return true;
}

bool WatchKey(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  RequireVisibleSession(in, line.source);
  KeyboardState& keys = in.Context().state.keys;
  keys.watchedKey = TrimBlanks(line.argument);
  keys.watchedKeyDown = false;
  return true;
}

bool YesNo(Interpreter& in, RunState& /*run*/, const CommandCall& /*line*/) {
  in.Context().state.yesNoAnswer.clear();
  return true;
}

bool GetText(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  args::RequireNone(line);
  in.Context().state.textAnswer.clear();
  return true;
}

bool VoiceBuffer(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  args::RequireNone(line);
  ScriptContext& ctx = in.Context();
  ctx.state.voiceAnswer.clear();
  if (ctx.config.Checked(Setting::optSessionBackground) ||
      ctx.config.Checked(Setting::optSessionSubliminal)) {
    ctx.host.HideSessionWindow();
  }
  return true;
}

}  // namespace sylvor::commands
