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

bool KeyBuffer(Interpreter& in, RunState& /*run*/, std::string_view text) {
  constexpr std::string_view kSource = "Script Processor - KeyBuffer";
  RequireVisibleSession(in, kSource);
  args::RequireNone(text, 11, kSource);
  KeyboardState& keys = in.Context().state.keys;
  keys.lastKey.clear();
  keys.keyBufferOn = true;
  return true;
}

bool GetKey(Interpreter& in, RunState& /*run*/, std::string_view text) {
  constexpr std::string_view kSource = "Script Processor - GetKey";
  RequireVisibleSession(in, kSource);
  args::RequireNone(text, 8, kSource);
  KeyboardState& keys = in.Context().state.keys;
  if (!keys.keyBufferOn) {
    keys.lastKey.clear();
    // Only a named key ends the wait; Escape is one, so it ends a stopping session's wait too.
    while (keys.lastKey.empty()) in.Context().loop.WaitForEvents(EventLoop::kNoDeadline);
  }
  keys.keyBufferOn = false;
  return true;
}

bool WatchKey(Interpreter& in, RunState& /*run*/, std::string_view text) {
  RequireVisibleSession(in, "Script Processor - WatchKey");
  KeyboardState& keys = in.Context().state.keys;
  keys.watchedKey = TrimBlanks(text.substr(10));
  keys.watchedKeyDown = false;
  return true;
}

bool YesNo(Interpreter& in, RunState& /*run*/, std::string_view /*text*/) {
  in.Context().state.yesNoAnswer.clear();
  return true;
}

bool GetText(Interpreter& in, RunState& /*run*/, std::string_view text) {
  args::RequireNone(text, 9, "Script Processor - GetText");
  in.Context().state.textAnswer.clear();
  return true;
}

bool VoiceBuffer(Interpreter& in, RunState& /*run*/, std::string_view text) {
  args::RequireNone(text, 13, "Script Processor - VoiceBuffer");
  ScriptContext& ctx = in.Context();
  ctx.state.voiceAnswer.clear();
  if (ctx.config.Checked(Setting::optSessionBackground) ||
      ctx.config.Checked(Setting::optSessionSubliminal)) {
    ctx.host.HideSessionWindow();
  }
  return true;
}

}  // namespace sylvor::commands
