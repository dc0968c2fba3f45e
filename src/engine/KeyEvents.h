#pragma once

#include "engine/EngineState.h"

namespace sylvor {

// What every window of a session does with a key press: Escape requests the stop, the key's
// name becomes LastKey (empty for keys without a name) and, when it has one, the early key
// that answers the next <getkey>; the watched key is marked down.
void HandleKeyDown(EngineState& state, int code);
// A released watched key is marked up.
void HandleKeyUp(EngineState& state, int code);

}  // namespace sylvor
