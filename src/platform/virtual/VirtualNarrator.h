#pragma once

#include <functional>
#include <memory>

#include "platform/EventLoop.h"
#include "platform/Narrator.h"
#include "platform/virtual/EventRecorder.h"

namespace sylvor {

// How long an utterance takes to say, in ms.
using UtteranceLength = std::function<int64_t(const Utterance&)>;

// A narrator without a sound: each utterance is recorded as `speak<TAB>WORDS<TAB>MS` and is
// said for MS ms of the loop's time, MS coming from `length` (the built-in voice, so that runs
// are reproducible). Its time runs on `clock`, so it stands still while the clock is frozen.
class VirtualNarrator : public Narrator {
 public:
  VirtualNarrator(EventRecorder& recorder, EventLoop& clock, UtteranceLength length);

  void Speak(const Utterance& utterance) override;
  bool Speaking() const override { return end_->Enabled(); }
  void Pause() override {}
  void Resume() override {}
  void Stop() override { end_->SetEnabled(false); }
  int64_t KnownLengthMs() const override { return length_ms_; }

 private:
  EventRecorder& recorder_;
  UtteranceLength length_;
  std::unique_ptr<Timer> end_;
  int64_t length_ms_ = -1;
};

}  // namespace sylvor
