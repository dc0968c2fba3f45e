#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/EventLoop.h"

namespace sylvor {

// An event loop on a virtual clock: waits advance the clock to the next due event, timers and
// posted events fire in time order (ties in the order they were set up), and nothing depends on
// the real time, so a run is the same every time.
class VirtualEventLoop : public EventLoop {
 public:
  VirtualEventLoop();
  ~VirtualEventLoop() override;

  int64_t TickCount() override { return now_; }
  void PumpEvents() override;
  void PumpEventsIfDue() override;
  void WaitForEvents(int64_t deadline) override;
  void SleepUntil(int64_t deadline) override;
  std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) override;

  // Runs `event` when the clock reaches `at` (at once on the next pump when `at` has passed).
  void Post(int64_t at, std::function<void()> event);

  // Called by a wait without deadline when nothing is scheduled that could ever end it; it
  // may post the event that does. Without it such a wait would never end.
  void SetIdleHandler(std::function<void()> onIdle) { onIdle_ = std::move(onIdle); }
  // Called at each PumpEventsIfDue, that is between any two script lines, before the pump.
  void SetPumpHook(std::function<void()> hook) { pumpHook_ = std::move(hook); }

 private:
  class VirtualTimer;
  struct Posted {
    int64_t at;
    uint64_t order;
    std::function<void()> event;
  };

  // Runs the earliest event due at or before `limit`; false when none is.
  bool RunOne(int64_t limit);
  // Every post and every timer countdown lowers `noneDueBefore_` to its due time.
  void DueAt(int64_t at) { noneDueBefore_ = std::min(noneDueBefore_, at); }

  int64_t now_ = 0;
  // No event is due before this time, so a pump between script lines with nothing due returns
  // at once instead of looking at every event and timer.
  int64_t noneDueBefore_ = kNoDeadline;
  uint64_t nextOrder_ = 0;
  std::vector<Posted> posted_;
  std::vector<VirtualTimer*> timers_;
  std::function<void()> onIdle_;
  std::function<void()> pumpHook_;
};

}  // namespace sylvor
