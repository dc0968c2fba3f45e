/*
 * Blocks on an event loop's clock until a deadline. With no events it sleeps; otherwise WaitUntil
 * runs events until the deadline or until the shared stop flag turns true.
 */
#include "platform/Wait.h"

namespace sylvor {

void WaitMilliseconds(EventLoop& loop, const bool& stopRequested, int32_t milliseconds,
                      bool noEvents) {
  if (milliseconds <= 0) return;
  const int64_t deadline = loop.TickCount() + milliseconds;
  if (noEvents) {
    // Nothing can set the stop request while no event runs.
    if (!stopRequested) loop.SleepUntil(deadline);
    return;
  }
  // A stop that was already requested still runs the pending events once, then returns without
  // waiting.
  if (stopRequested) {
    loop.PumpEvents();
    return;
  }
  WaitUntil(loop, stopRequested, deadline);
}

bool WaitUntil(EventLoop& loop, const bool& stopRequested, int64_t deadline) {
  while (!stopRequested && loop.TickCount() < deadline) loop.WaitForEvents(deadline);
  return !stopRequested;
}

}  // namespace sylvor
