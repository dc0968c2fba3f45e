#pragma once

#include <cstdint>

#include "platform/EventLoop.h"

namespace sylvor {

// Waits `milliseconds` on the loop's clock. Unless `noEvents`, pending events run meanwhile;
// the wait gives up as soon as `stopRequested` is true. Never spins: it blocks in the event loop.
void WaitMilliseconds(EventLoop& loop, const bool& stopRequested, int32_t milliseconds,
                      bool noEvents = false);

// Waits, running events, until the loop's clock reaches `deadline`; a deadline that has passed
// returns at once. False when `stopRequested` is (or becomes) true: then it does not wait.
bool WaitUntil(EventLoop& loop, const bool& stopRequested, int64_t deadline);

}  // namespace sylvor
