#include "headless/RunBudget.h"

namespace sylvor {

namespace {

// The clock is read once in this many calls: a script line takes about a microsecond.
constexpr uint32_t kCallsPerClockRead = 16;

}  // namespace

RunBudget::RunBudget(std::chrono::milliseconds limit)
    : limited_(limit.count() > 0), deadline_(start_ + limit) {}

bool RunBudget::Exhausted() {
  if (exhausted_) return true;
  if (Cancelled()) return exhausted_ = true;
  if (limited_ && ++calls_ % kCallsPerClockRead == 0 && Clock::now() >= deadline_) {
    exhausted_ = true;
  }
  return exhausted_;
}

std::chrono::milliseconds RunBudget::Elapsed() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
}

}  // namespace sylvor
