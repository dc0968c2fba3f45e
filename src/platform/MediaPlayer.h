#pragma once

#include <cstdint>
#include <string>

#include "platform/Views.h"

namespace sylvor {

// The session's three media players.
enum class MediaPlayerId { kBackground, kCustom, kVideo };

// One media player of the session: background audio, custom audio and sounds, or video.
// The values are the contract the session and the script commands rely on.
class MediaPlayer : public virtual View {
 public:
  static constexpr int32_t kPlaying = 2;
  static constexpr int32_t kStretch = 4;

  // Opens a file or "://" address and starts playing it at once; an empty name releases it.
  virtual void SetFileName(const std::string& name) = 0;
  virtual std::string FileName() const = 0;
  // 1 is normal speed.
  virtual void SetRate(double rate) = 0;
  virtual double Rate() const = 0;
  // Hundredths of a decibel: 0 loudest, negative quieter.
  virtual void SetVolume(int32_t volume) = 0;
  virtual int32_t Volume() const = 0;
  // Hundredths of a decibel taken off the other channel: negative towards the left.
  virtual void SetBalance(int32_t balance) = 0;
  virtual int32_t Balance() const = 0;
  // 0 repeats without end, 1 plays once.
  virtual void SetPlayCount(int32_t count) = 0;
  virtual int32_t PlayCount() const = 0;
  // kStretch fills the player's area with the picture, which keeps its shape: where the
  // shapes differ, bars of black stay above and below or left and right.
  virtual void SetDisplaySize(int32_t size) = 0;
  virtual void SetAutoSize(bool autoSize) = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  // Seconds.
  virtual double CurrentPosition() const = 0;
  virtual double Duration() const = 0;
  // kPlaying while playing.
  virtual int32_t PlayState() const = 0;
};

// The player of Flash animations shown as the session video.
class FlashPlayer : public virtual View {
 public:
  virtual void SetMovie(const std::string& name) = 0;
  // 0 Low, 1 High, 2 AutoLow, 3 AutoHigh.
  virtual void SetQuality(int32_t quality) = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// Sounds a plain tone, the system beep.
class TonePlayer {
 public:
  virtual ~TonePlayer() = default;
  // Starts a tone; frequencies outside 37 to 32767 Hz and lengths below 1 ms sound nothing.
  virtual void PlayTone(int32_t frequency, int32_t milliseconds) = 0;
  // True until the tone has ended.
  virtual bool Sounding() const = 0;
};

}  // namespace sylvor
