#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/EventLoop.h"

namespace sylvor {

// The Qt event loop on the steady clock. Waits block in the event dispatcher until an event
// arrives or a precise wake-up timer fires; they never spin.
class QtEventLoop : public EventLoop {
 public:
  QtEventLoop();

  int64_t TickCount() override { return clock_.elapsed(); }
  void PumpEvents() override;
  void PumpEventsIfDue() override;
  void WaitForEvents(int64_t deadline) override;
  void SleepUntil(int64_t deadline) override;
  std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) override;

 private:
  QElapsedTimer clock_;
  QTimer wake_;
  int64_t lastPump_ = 0;
};

}  // namespace sylvor
