/*
 * Makes the narrator at the first Speak and keeps track of Pause and Resume until then.
 */
#include "platform/LazyNarrator.h"

namespace sylvor {

void LazyNarrator::Speak(const Utterance& utterance) {
  if (!tried_) {
    tried_ = true;
    narrator_ = make_();
    // A Pause given before the narrator existed is applied before it says its first utterance.
    if (narrator_ && paused_) narrator_->Pause();
  }
  if (narrator_) narrator_->Speak(utterance);
}

void LazyNarrator::Pause() {
  paused_ = true;
  if (narrator_) narrator_->Pause();
}

void LazyNarrator::Resume() {
  paused_ = false;
  if (narrator_) narrator_->Resume();
}

}  // namespace sylvor
