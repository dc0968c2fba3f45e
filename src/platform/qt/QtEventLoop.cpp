#include "platform/qt/QtEventLoop.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace sylvor {

namespace {

// How often pending events run while script lines run without waiting.
constexpr int64_t kPumpIntervalMs = 5;

class QtTimer : public Timer {
 public:
  explicit QtTimer(std::function<void()> onTick) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
  }
  void SetInterval(int32_t milliseconds) override {
    interval_ = milliseconds;
    Apply();
  }
  int32_t Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    Apply();
  }
  bool Enabled() const override { return enabled_; }

 private:
  // An interval of 0 never fires; setting the interval or enabling restarts the countdown.
  void Apply() {
    if (enabled_ && interval_ > 0) {
      timer_.start(interval_);
    } else {
      timer_.stop();
    }
  }

  QTimer timer_;
  int32_t interval_ = 0;
  bool enabled_ = false;
};

}  // namespace

QtEventLoop::QtEventLoop() {
  clock_.start();
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
}

void QtEventLoop::PumpEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  lastPump_ = TickCount();
}

void QtEventLoop::PumpEventsIfDue() {
  if (TickCount() - lastPump_ >= kPumpIntervalMs) PumpEvents();
}

void QtEventLoop::WaitForEvents(int64_t deadline) {
  const int64_t remaining = deadline - TickCount();
  if (remaining <= 0) return;
  // Precise timers fire up to about 0.1% late: wake a little early on long waits, and the
  // caller waits again for what remains.
  const int64_t early = remaining > 100 ? remaining / 500 + 1 : 0;
  wake_.start(static_cast<int>(std::min<int64_t>(remaining - early, INT32_MAX)));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  wake_.stop();
  lastPump_ = TickCount();
}

void QtEventLoop::SleepUntil(int64_t deadline) {
  const int64_t remaining = deadline - TickCount();
  if (remaining > 0) std::this_thread::sleep_for(std::chrono::milliseconds(remaining));
}

std::unique_ptr<Timer> QtEventLoop::CreateTimer(std::function<void()> onTick) {
  return std::make_unique<QtTimer>(std::move(onTick));
}

}  // namespace sylvor
