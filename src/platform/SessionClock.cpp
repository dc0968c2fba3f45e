#include "platform/SessionClock.h"

#include <algorithm>

namespace sylvor {

class SessionClock::ScheduledTimer : public Timer {
 public:
  ScheduledTimer(SessionClock& clock, std::function<void()> onTick)
      : clock_(clock), onTick_(std::move(onTick)) {
    loopTimer_ = clock_.loop_.CreateTimer([this] { OnLoopTick(); });
    clock_.timers_.push_back(this);
  }
  ~ScheduledTimer() override { std::erase(clock_.timers_, this); }

  void SetInterval(int32_t milliseconds) override {
    interval_ = milliseconds;
    Restart();
  }
  int32_t Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    Restart();
  }
  bool Enabled() const override { return enabled_; }

  // Sets the loop's timer to wake at the next tick, or stops it.
  void Arm() {
    if (!enabled_ || interval_ <= 0 || clock_.frozen_) {
      loopTimer_->SetEnabled(false);
      return;
    }
    // An overdue tick comes at the loop's next turn.
    const int64_t wait = std::clamp<int64_t>(next_ - clock_.TickCount(), 1, INT32_MAX);
    loopTimer_->SetInterval(static_cast<int32_t>(wait));
    loopTimer_->SetEnabled(true);
  }

 private:
  void Restart() {
    const int64_t now = clock_.TickCount();
    const int64_t from = clock_.cycleStart_ >= 0 ? clock_.cycleStart_ : now;
    next_ = from + interval_;
    // Restarted in its own late tick, it goes on with its next tick still ahead; any other
    // timer whose time has passed ticks at once.
    if (ticking_ && interval_ > 0 && next_ <= now) SkipTo(now);
    Arm();
  }

  // The ticks due up to `now` are dropped; the next is the first one after it.
  void SkipTo(int64_t now) { next_ += interval_ * ((now - next_) / interval_ + 1); }

  void OnLoopTick() {
    const int64_t now = clock_.TickCount();
    if (now < next_) {  // woke before its time
      Arm();
      return;
    }
    const int64_t due = next_;
    SkipTo(now);
    Arm();
    const int64_t outer = clock_.cycleStart_;
    clock_.cycleStart_ = due;
    ticking_ = true;
    onTick_();
    ticking_ = false;
    clock_.cycleStart_ = outer;
  }

  SessionClock& clock_;
  std::function<void()> onTick_;
  std::unique_ptr<Timer> loopTimer_;
  int32_t interval_ = 0;
  bool enabled_ = false;
  bool ticking_ = false;
  int64_t next_ = 0;  // session time of the next tick
};

int64_t SessionClock::TickCount() {
  return frozen_ ? frozenAt_ : loop_.TickCount() - frozenFor_;
}

void SessionClock::WaitForEvents(int64_t deadline) {
  loop_.WaitForEvents(frozen_ || deadline == kNoDeadline ? kNoDeadline : LoopTime(deadline));
}

void SessionClock::SleepUntil(int64_t deadline) {
  // While frozen no time passes, and without events nothing could thaw the clock.
  if (!frozen_) loop_.SleepUntil(LoopTime(deadline));
}

std::unique_ptr<Timer> SessionClock::CreateTimer(std::function<void()> onTick) {
  return std::make_unique<ScheduledTimer>(*this, std::move(onTick));
}

void SessionClock::Freeze() {
  if (frozen_) return;
  frozenAt_ = TickCount();
  frozen_ = true;
  for (ScheduledTimer* timer : timers_) timer->Arm();
}

void SessionClock::Thaw() {
  if (!frozen_) return;
  frozenFor_ = loop_.TickCount() - frozenAt_;
  frozen_ = false;
  for (ScheduledTimer* timer : timers_) timer->Arm();
}

}  // namespace sylvor
