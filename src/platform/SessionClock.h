#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/EventLoop.h"

namespace sylvor {

// The clock a session's durations run on: the loop's steady clock, less the time it stood
// frozen. Every deadline of a session (waits, fades, holds, the popup and flasher cycles) is
// counted on it, so freezing it stops them all where they are and thawing it resumes each with
// exactly the time it had left.
//
// Its timers keep their schedule: a timer set to N ms ticks at its start + N, + 2N, ...; a tick
// that comes late is followed by the next one due after it, so late ticks never shift the ones
// after them. A timer that is started or restarted inside a tick of another counts from the
// moment that tick was due.
class SessionClock : public EventLoop {
 public:
  // Its timers must not outlive it. With `stopRequested`, pumping events while frozen (as a
  // script does between its lines) holds until the clock thaws or a stop is requested, so that
  // no line of a script runs in a pause.
  explicit SessionClock(EventLoop& loop, const bool* stopRequested = nullptr)
      : loop_(loop), stopRequested_(stopRequested) {}
  SessionClock(const SessionClock&) = delete;
  SessionClock& operator=(const SessionClock&) = delete;

  // Session milliseconds; they stand still while the clock is frozen.
  int64_t TickCount() override;
  void PumpEvents() override {
    loop_.PumpEvents();
    HoldWhileFrozen();
  }
  void PumpEventsIfDue() override {
    loop_.PumpEventsIfDue();
    HoldWhileFrozen();
  }
  // `deadline` in session time; while frozen only an event ends the wait.
  void WaitForEvents(int64_t deadline) override;
  void SleepUntil(int64_t deadline) override;
  std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) override;

  // Stops session time, and with it every wait and timer of the session.
  void Freeze();
  // Lets session time run on from where it stopped.
  void Thaw();
  bool Frozen() const { return frozen_; }

 private:
  class ScheduledTimer;

  void HoldWhileFrozen() {
    while (frozen_ && stopRequested_ != nullptr && !*stopRequested_) {
      loop_.WaitForEvents(kNoDeadline);
    }
  }
  // Loop time of a session time.
  int64_t LoopTime(int64_t sessionTime) const { return sessionTime + frozenFor_; }

  EventLoop& loop_;
  const bool* stopRequested_;
  int64_t frozenFor_ = 0;  // loop milliseconds spent frozen before the current freeze
  bool frozen_ = false;
  int64_t frozenAt_ = 0;     // session time at the current freeze
  int64_t cycleStart_ = -1;  // while a tick runs, the session time it was due; else -1
  std::vector<ScheduledTimer*> timers_;
};

}  // namespace sylvor
