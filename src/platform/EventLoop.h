#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace sylvor {

// A window timer: while enabled and its interval is above 0 it ticks every interval.
// Setting the interval or enabling it starts a fresh countdown.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(int32_t milliseconds) = 0;
  virtual int32_t Interval() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

// The one user-interface thread's event loop and its millisecond clock.
class EventLoop {
 public:
  virtual ~EventLoop() = default;

  // A deadline for waits that only an event can end.
  static constexpr int64_t kNoDeadline = INT64_MAX;

  // Milliseconds on a steady clock.
  virtual int64_t TickCount() = 0;
  // Runs every event that is pending now.
  virtual void PumpEvents() = 0;
  // Runs pending events when a few milliseconds have passed since the last pump; cheap enough
  // to call between any two script lines.
  virtual void PumpEventsIfDue() = 0;
  // Blocks until at least one event has run or the clock has reached the deadline.
  virtual void WaitForEvents(int64_t deadline) = 0;
  // Blocks until the deadline without running any event.
  virtual void SleepUntil(int64_t deadline) = 0;

  virtual std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) = 0;
};

}  // namespace sylvor
