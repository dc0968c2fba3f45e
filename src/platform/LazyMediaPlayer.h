#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/MediaPlayer.h"

namespace sylvor {

// A media player that is only made when it is given a file to play: until then it keeps what
// it is told (rate, volume, balance, play count, place, visibility) and answers as an idle
// player, so that a session that never plays a file of this kind costs nothing. The player it
// makes then takes over everything it was told, in the same order of kinds.
class LazyMediaPlayer : public MediaPlayer {
 public:
  // `make` makes the real player; when it gives none, this one stays idle.
  explicit LazyMediaPlayer(std::function<std::unique_ptr<MediaPlayer>()> make)
      : make_(std::move(make)) {}

  // True once the real player has been made.
  bool Made() const { return player_ != nullptr; }

  void SetFileName(const std::string& name) override;
  std::string FileName() const override { return player_ ? player_->FileName() : fileName_; }
  void SetRate(double rate) override;
  double Rate() const override { return player_ ? player_->Rate() : rate_; }
  void SetVolume(int32_t volume) override;
  int32_t Volume() const override { return player_ ? player_->Volume() : volume_; }
  void SetBalance(int32_t balance) override;
  int32_t Balance() const override { return player_ ? player_->Balance() : balance_; }
  void SetPlayCount(int32_t count) override;
  int32_t PlayCount() const override { return player_ ? player_->PlayCount() : playCount_; }
  void SetDisplaySize(int32_t size) override;
  void SetAutoSize(bool autoSize) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  double CurrentPosition() const override { return player_ ? player_->CurrentPosition() : 0; }
  double Duration() const override { return player_ ? player_->Duration() : 0; }
  int32_t PlayState() const override { return player_ ? player_->PlayState() : 0; }

  void SetVisible(bool visible) override;
  bool Visible() const override { return player_ ? player_->Visible() : visible_; }
  Bounds Geometry() const override { return player_ ? player_->Geometry() : bounds_; }
  void SetGeometry(const Bounds& bounds) override;

 private:
  std::function<std::unique_ptr<MediaPlayer>()> make_;
  std::unique_ptr<MediaPlayer> player_;
  bool tried_ = false;

  std::string fileName_;
  double rate_ = 1;
  int32_t volume_ = 0;
  int32_t balance_ = 0;
  int32_t playCount_ = 1;
  int32_t displaySize_ = -1;  // none set
  bool visible_ = false;
  Bounds bounds_;
};

// A tone player made at the first tone.
class LazyTonePlayer : public TonePlayer {
 public:
  explicit LazyTonePlayer(std::function<std::unique_ptr<TonePlayer>()> make)
      : make_(std::move(make)) {}
  bool Made() const { return player_ != nullptr; }
  void PlayTone(int32_t frequency, int32_t milliseconds) override;
  bool Sounding() const override { return player_ && player_->Sounding(); }

 private:
  std::function<std::unique_ptr<TonePlayer>()> make_;
  std::unique_ptr<TonePlayer> player_;
  bool tried_ = false;
};

}  // namespace sylvor
