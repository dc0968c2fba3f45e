#pragma once

#include <functional>
#include <memory>

#include "platform/Narrator.h"

namespace sylvor {

// A narrator that is only made when it first has something to say, so that a session read
// aloud loads its voice then and a session that says nothing never does. When `make` gives
// none, it stays silent and says nothing is being spoken.
class LazyNarrator : public Narrator {
 public:
  explicit LazyNarrator(std::function<std::unique_ptr<Narrator>()> make) : make_(std::move(make)) {}

  void Speak(const Utterance& utterance) override;
  bool Speaking() const override { return narrator_ && narrator_->Speaking(); }
  void Pause() override;
  void Resume() override;
  void Stop() override {
    if (narrator_) narrator_->Stop();
  }
  bool Failed() const override { return tried_ && (!narrator_ || narrator_->Failed()); }
  int64_t KnownLengthMs() const override { return narrator_ ? narrator_->KnownLengthMs() : -1; }

 private:
  std::function<std::unique_ptr<Narrator>()> make_;
  std::unique_ptr<Narrator> narrator_;
  bool tried_ = false;
  bool paused_ = false;
};

}  // namespace sylvor
