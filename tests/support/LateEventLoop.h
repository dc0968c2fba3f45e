#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/virtual/VirtualEventLoop.h"

namespace sylvor::test {

// A loop on a virtual clock on which everything comes `lateMs` late, as on a machine whose
// user-interface thread is busy: every wait ends that much after it would have, and every timer
// tick runs that much after it was due. The schedule of a session must hold on it.
class LateEventLoop : public EventLoop {
 public:
  LateEventLoop(VirtualEventLoop& loop, int64_t lateMs) : loop_(loop), lateMs_(lateMs) {}

  int64_t TickCount() override { return loop_.TickCount(); }
  void PumpEvents() override { loop_.PumpEvents(); }
  void PumpEventsIfDue() override { loop_.PumpEventsIfDue(); }
  void WaitForEvents(int64_t deadline) override {
    loop_.WaitForEvents(deadline);
    loop_.SleepUntil(loop_.TickCount() + lateMs_);
  }
  void SleepUntil(int64_t deadline) override { loop_.SleepUntil(deadline + lateMs_); }
  std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) override {
    return loop_.CreateTimer([this, tick = std::move(onTick)] {
      loop_.SleepUntil(loop_.TickCount() + lateMs_);
      tick();
    });
  }

 private:
  VirtualEventLoop& loop_;
  int64_t lateMs_;
};

}  // namespace sylvor::test
