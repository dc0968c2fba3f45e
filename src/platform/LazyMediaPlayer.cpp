/*
 * Each setter forwards to the real player once it exists and otherwise stores the value.
 * SetFileName with a non-empty name makes the player, at most once, replays the stored values into
 * it and then hands it the name. Play, Pause, Stop and SetAutoSize do nothing until then.
 */
#include "platform/LazyMediaPlayer.h"

namespace sylvor {

void LazyMediaPlayer::SetFileName(const std::string& name) {
  // tried_ keeps a make_ that gave no player from being called again, so from then on the setters
  // only store.
  if (!player_ && !name.empty() && !tried_) {
    tried_ = true;
    player_ = make_();
    if (player_) {
      player_->SetPlayCount(playCount_);
      player_->SetRate(rate_);
      player_->SetVolume(volume_);
      player_->SetBalance(balance_);
      // displaySize_ stays -1 until a size is set, so a player is never given a display size it
      // was not told.
      if (displaySize_ >= 0) player_->SetDisplaySize(displaySize_);
      player_->SetGeometry(bounds_);
      player_->SetVisible(visible_);
    }
  }
  if (player_) {
    player_->SetFileName(name);
  } else {
    // Reached while no player exists: for an empty name before the first file, or after make_ gave
    // none.
    fileName_ = name;
  }
}

void LazyMediaPlayer::SetRate(double rate) {
  if (player_) return player_->SetRate(rate);
  rate_ = rate;
}

void LazyMediaPlayer::SetVolume(int32_t volume) {
  if (player_) return player_->SetVolume(volume);
  volume_ = volume;
}

void LazyMediaPlayer::SetBalance(int32_t balance) {
  if (player_) return player_->SetBalance(balance);
  balance_ = balance;
}

void LazyMediaPlayer::SetPlayCount(int32_t count) {
  if (player_) return player_->SetPlayCount(count);
  playCount_ = count;
}

void LazyMediaPlayer::SetDisplaySize(int32_t size) {
  if (player_) return player_->SetDisplaySize(size);
  displaySize_ = size;
}

void LazyMediaPlayer::SetAutoSize(bool autoSize) {
  if (player_) player_->SetAutoSize(autoSize);
}

// Without a file there is nothing to play, pause or stop.
void LazyMediaPlayer::Play() {
  if (player_) player_->Play();
}

void LazyMediaPlayer::Pause() {
  if (player_) player_->Pause();
}

void LazyMediaPlayer::Stop() {
  if (player_) player_->Stop();
}

void LazyMediaPlayer::SetVisible(bool visible) {
  if (player_) return player_->SetVisible(visible);
  visible_ = visible;
}

void LazyMediaPlayer::SetGeometry(const Bounds& bounds) {
  if (player_) return player_->SetGeometry(bounds);
  bounds_ = bounds;
}

void LazyTonePlayer::PlayTone(int32_t frequency, int32_t milliseconds) {
  // As with the media player, make_ is called at most once, even when it gives no player.
  if (!player_ && !tried_) {
    tried_ = true;
    player_ = make_();
  }
  if (player_) player_->PlayTone(frequency, milliseconds);
}

}  // namespace sylvor
