#include "platform/virtual/VirtualEventLoop.h"

#include <algorithm>
#include <limits>

namespace sylvor {

class VirtualEventLoop::VirtualTimer : public Timer {
 public:
  VirtualTimer(VirtualEventLoop& loop, std::function<void()> onTick, uint64_t order)
      : loop_(loop), onTick_(std::move(onTick)), order_(order) {
    loop_.timers_.push_back(this);
  }
  ~VirtualTimer() override { std::erase(loop_.timers_, this); }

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

  bool Armed() const { return enabled_ && interval_ > 0 && !ticking_; }
  int64_t due() const { return due_; }
  uint64_t order() const { return order_; }

  void Tick() {
    due_ = loop_.now_ + interval_;
    loop_.DueAt(due_);
    ticking_ = true;  // a tick never re-enters itself
    onTick_();
    ticking_ = false;
    loop_.DueAt(due_);  // a search during the tick passed over it
  }

 private:
  void Restart() {
    due_ = loop_.now_ + interval_;
    loop_.DueAt(due_);
  }

  VirtualEventLoop& loop_;
  std::function<void()> onTick_;
  uint64_t order_;
  int32_t interval_ = 0;
  bool enabled_ = false;
  bool ticking_ = false;
  int64_t due_ = 0;
};

VirtualEventLoop::VirtualEventLoop() = default;
VirtualEventLoop::~VirtualEventLoop() = default;

std::unique_ptr<Timer> VirtualEventLoop::CreateTimer(std::function<void()> onTick) {
  return std::make_unique<VirtualTimer>(*this, std::move(onTick), nextOrder_++);
}

void VirtualEventLoop::Post(int64_t at, std::function<void()> event) {
  posted_.push_back({at, nextOrder_++, std::move(event)});
  DueAt(at);
}

bool VirtualEventLoop::RunOne(int64_t limit) {
  if (noneDueBefore_ > limit) return false;
  // Pick the earliest event, ties by the order in which they were set up.
  int64_t bestAt = std::numeric_limits<int64_t>::max();
  uint64_t bestOrder = std::numeric_limits<uint64_t>::max();
  int postedIndex = -1;
  VirtualTimer* timer = nullptr;
  for (size_t i = 0; i < posted_.size(); ++i) {
    const Posted& p = posted_[i];
    if (p.at < bestAt || (p.at == bestAt && p.order < bestOrder)) {
      bestAt = p.at;
      bestOrder = p.order;
      postedIndex = static_cast<int>(i);
      timer = nullptr;
    }
  }
  for (VirtualTimer* t : timers_) {
    if (!t->Armed()) continue;
    if (t->due() < bestAt || (t->due() == bestAt && t->order() < bestOrder)) {
      bestAt = t->due();
      bestOrder = t->order();
      timer = t;
      postedIndex = -1;
    }
  }
  if (bestAt > limit || (postedIndex < 0 && timer == nullptr)) {
    noneDueBefore_ = bestAt;
    return false;
  }
  now_ = std::max(now_, bestAt);
  if (timer != nullptr) {
    timer->Tick();
  } else {
    std::function<void()> event = std::move(posted_[postedIndex].event);
    posted_.erase(posted_.begin() + postedIndex);
    event();
  }
  return true;
}

void VirtualEventLoop::PumpEvents() {
  if (noneDueBefore_ > now_) return;
  // Only what is due now; a timer that is due again at once waits for the next pump.
  const size_t bound = posted_.size() + timers_.size();
  for (size_t i = 0; i < bound && RunOne(now_); ++i) {
  }
}

void VirtualEventLoop::PumpEventsIfDue() {
  if (pumpHook_) pumpHook_();
  PumpEvents();
}

void VirtualEventLoop::WaitForEvents(int64_t deadline) {
  // Only an event from outside (a key) ends a wait without deadline; timers tick on but never
  // end it, so with nothing posted the wait is idle.
  if (deadline == kNoDeadline && posted_.empty() && onIdle_) {
    onIdle_();  // it may end the wait at once
    return;
  }
  if (RunOne(deadline)) return;
  if (deadline != kNoDeadline) now_ = std::max(now_, deadline);
}

void VirtualEventLoop::SleepUntil(int64_t deadline) {
  now_ = std::max(now_, deadline);
}

}  // namespace sylvor
