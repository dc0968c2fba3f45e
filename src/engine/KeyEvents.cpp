#include "engine/KeyEvents.h"

#include "base/KeyNames.h"
#include "base/TextUtil.h"

namespace sylvor {

namespace {

// A key without a name is never the watched key, not even while no key is watched.
bool IsWatchedKey(const KeyboardState& keys, std::string_view name) {
  return !name.empty() && EqualsIgnoreCase(name, keys.watchedKey);
}

}  // namespace

void HandleKeyDown(EngineState& state, int code) {
  if (code == kEscapeKey) state.stopRequested = state.escapePressed = true;
  const std::string_view name = KeyName(code);
  state.keys.lastKey.assign(name);
  if (!name.empty()) state.keys.earlyKey.assign(name);
  if (IsWatchedKey(state.keys, name)) state.keys.watchedKeyDown = true;
}

void HandleKeyUp(EngineState& state, int code) {
  if (IsWatchedKey(state.keys, KeyName(code))) state.keys.watchedKeyDown = false;
}

}  // namespace sylvor
