/*
 * Speaks nothing: each utterance is recorded, and Speaking stays true until a one-shot timer on
 * the given clock, whose tick disables it, runs out after the utterance's length.
 */
#include "platform/virtual/VirtualNarrator.h"

#include <algorithm>
#include <string>

namespace sylvor {

VirtualNarrator::VirtualNarrator(EventRecorder& recorder, EventLoop& clock, UtteranceLength length)
    : recorder_(recorder), length_(std::move(length)) {
  end_ = clock.CreateTimer([this] { end_->SetEnabled(false); });
}

void VirtualNarrator::Speak(const Utterance& utterance) {
  const int64_t ms = std::max<int64_t>(length_(utterance), 0);
  recorder_.Record({"speak", utterance.Words(), std::to_string(ms)});
  length_ms_ = ms;
  end_->SetEnabled(false);
  if (ms == 0) return;
  // The timer interval is 32-bit, so longer lengths are cut to INT32_MAX ms.
  end_->SetInterval(static_cast<int32_t>(std::min<int64_t>(ms, INT32_MAX)));
  end_->SetEnabled(true);
}

}  // namespace sylvor
