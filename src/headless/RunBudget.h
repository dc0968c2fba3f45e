#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace sylvor {

// How long a headless run (a ritual's length estimate, a check) may take in real time, and the
// way to cancel it from another thread. The run asks Exhausted() before each line and ends,
// as with Escape, once it is.
class RunBudget {
 public:
  // What the program gives a run unless told otherwise: long enough for any ritual the
  // program ships, short enough that nobody waits for nothing.
  static constexpr std::chrono::milliseconds kDefault{5000};

  // A budget of `limit` from now; none at all for a limit of 0 or less.
  explicit RunBudget(std::chrono::milliseconds limit = kDefault);
  static RunBudget Unlimited() { return RunBudget(std::chrono::milliseconds(0)); }

  // From any thread.
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
  // True once cancelled or past the deadline (and from then on).
  bool Exhausted();
  // The real time the run has had so far.
  std::chrono::milliseconds Elapsed() const;

 private:
  using Clock = std::chrono::steady_clock;
  bool limited_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point deadline_;
  std::atomic<bool> cancelled_{false};
  bool exhausted_ = false;
  uint32_t calls_ = 0;
};

}  // namespace sylvor
