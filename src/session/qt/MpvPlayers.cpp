/*
 * Builds the session's players on mpv: three media players, a beep player and a Flash player that
 * only reports. Only the video player is created with the session window; the background, custom
 * and tone players get none.
 */
#include "session/qt/MpvPlayers.h"

#include <string>

#include "session/qt/MpvPlayer.h"

namespace sylvor {

namespace {

// The system beep: a sine tone from mpv's own filter source.
class MpvTonePlayer : public TonePlayer {
 public:
  explicit MpvTonePlayer(const MpvOptions& options) : player_(options) {}
  void PlayTone(int32_t frequency, int32_t milliseconds) override {
    // Requests out of range are dropped without a sound: the frequency must lie in 37..32767 and
    // the length be at least 1 ms.
    if (frequency < 37 || frequency > 32767 || milliseconds < 1) return;
    player_.SetPlayCount(1);
    player_.SetFileName("av://lavfi:sine=frequency=" + std::to_string(frequency) +
                        ":sample_rate=96000:duration=" + std::to_string(milliseconds) + "ms");
  }
  // True only while the mpv player reports kPlaying.
  bool Sounding() const override { return player_.PlayState() == MediaPlayer::kPlaying; }

 private:
  MpvPlayer player_;
};

// Flash animations cannot be played yet: the first one of a session is reported, and the
// session goes on without it.
class UnsupportedFlashPlayer : public FlashPlayer {
 public:
  explicit UnsupportedFlashPlayer(Dialogs& dialogs) : dialogs_(dialogs) {}
  void SetMovie(const std::string& name) override {
    if (reported_) return;
    reported_ = true;
    dialogs_.ShowMessage("Flash animations are not supported yet, so this one is not shown:\n" +
                             name + "\n\nThe ritual goes on without it.",
                         box::kInformation, "Sylvor");
  }
  void SetQuality(int32_t) override {}
  void SetLoop(bool) override {}
  void Play() override {}
  void Stop() override {}
  // Visibility and bounds are only stored, so reading them back gives what was last set although
  // nothing is drawn.
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Visible() const override { return visible_; }
  Bounds Geometry() const override { return bounds_; }
  void SetGeometry(const Bounds& bounds) override { bounds_ = bounds; }

 private:
  Dialogs& dialogs_;
  bool reported_ = false;
  bool visible_ = false;
  Bounds bounds_;
};

}  // namespace

SessionPlayers MakeMpvPlayers(QWidget* sessionWindow, Dialogs& dialogs, const MpvOptions& options) {
  SessionPlayers players;
  players.video = std::make_unique<MpvPlayer>(sessionWindow, options);
  players.background = std::make_unique<MpvPlayer>(options);
  players.custom = std::make_unique<MpvPlayer>(options);
  players.flash = std::make_unique<UnsupportedFlashPlayer>(dialogs);
  players.tone = std::make_unique<MpvTonePlayer>(options);
  return players;
}

}  // namespace sylvor
