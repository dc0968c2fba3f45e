/*
 * Builds a session's players over mpv: a video player in the session window, two audio players, a
 * tone player and a Flash player. SessionFlashPlayer loads the web player only when the first
 * movie is set. Until then it keeps visibility and geometry itself, applies them when the player
 * loads, and afterwards forwards each call. When loading fails, it shows one message for the
 * session.
 */
#include "platform/qt/MpvPlayers.h"

#include <string>

#include "platform/qt/FlashModule.h"
#include "platform/qt/MpvPlayer.h"

namespace sylvor {

namespace {

// The system beep: a sine tone from mpv's own filter source.
class MpvTonePlayer : public TonePlayer {
 public:
  explicit MpvTonePlayer(const MpvOptions& options) : player_(options) {}
  void PlayTone(int32_t frequency, int32_t milliseconds) override {
    // Frequencies outside 37 to 32767, or durations under 1 ms, are ignored and nothing plays.
    if (frequency < 37 || frequency > 32767 || milliseconds < 1) return;
    player_.SetPlayCount(1);
    player_.SetFileName("av://lavfi:sine=frequency=" + std::to_string(frequency) +
                        ":sample_rate=96000:duration=" + std::to_string(milliseconds) + "ms");
  }
  bool Sounding() const override { return player_.PlayState() == MediaPlayer::kPlaying; }

 private:
  MpvPlayer player_;
};

// Flash animations play in the web player, loaded when a session first names one. Where the
// player cannot be had, the first animation of a session is reported and the session goes on.
class SessionFlashPlayer : public FlashPlayer {
 public:
  SessionFlashPlayer(QWidget* sessionWindow, std::filesystem::path playerFolder, Dialogs& dialogs)
      : sessionWindow_(sessionWindow), playerFolder_(std::move(playerFolder)), dialogs_(dialogs) {}

  void SetMovie(const std::string& name) override {
    // Loading is tried once per SessionFlashPlayer; after a failure, triedWeb_ keeps later movies
    // from trying again.
    if (!web_ && !triedWeb_) {
      triedWeb_ = true;
      web_ = LoadWebFlashPlayer(sessionWindow_, playerFolder_);
      if (web_) {
        // Geometry and visibility set before the player existed are applied now, so the player
        // appears where the session put it.
        web_->SetGeometry(bounds_);
        web_->SetVisible(visible_);
      }
    }
    if (web_) {
      web_->SetMovie(name);
    } else if (!reported_) {
      reported_ = true;
      dialogs_.ShowMessage(
          std::string(FlashPlayerBuilt() ? "Flash animations are shown when Sylvor starts with "
                                           "them in its videos folder; start Sylvor again to "
                                           "see this one:\n"
                                         : "Flash animations are not supported in this build, "
                                           "so this one is not shown:\n") +
              name + "\n\nThe ritual goes on without it.",
          box::kInformation, "Sylvor");
    }
  }
  void SetQuality(int32_t quality) override {
    if (web_) web_->SetQuality(quality);
  }
  void SetLoop(bool loop) override {
    if (web_) web_->SetLoop(loop);
  }
  void Play() override {
    if (web_) web_->Play();
  }
  void Stop() override {
    if (web_) web_->Stop();
  }
  void SetVisible(bool visible) override {
    visible_ = visible;
    if (web_) web_->SetVisible(visible);
  }
  // Before the web player exists, the stored values answer.
  bool Visible() const override { return web_ ? web_->Visible() : visible_; }
  Bounds Geometry() const override { return web_ ? web_->Geometry() : bounds_; }
  void SetGeometry(const Bounds& bounds) override {
    bounds_ = bounds;
    if (web_) web_->SetGeometry(bounds);
  }

 private:
  QWidget* sessionWindow_;
  std::filesystem::path playerFolder_;
  Dialogs& dialogs_;
  std::unique_ptr<FlashPlayer> web_;
  bool triedWeb_ = false;
  bool reported_ = false;
  bool visible_ = false;
  Bounds bounds_;
};

}  // namespace

SessionPlayers MakeMpvPlayers(QWidget* sessionWindow, Dialogs& dialogs,
                              const std::filesystem::path& flashPlayerFolder,
                              const MpvOptions& options) {
  SessionPlayers players;
  players.video = std::make_unique<MpvPlayer>(sessionWindow, options);
  players.background = std::make_unique<MpvPlayer>(options);
  players.custom = std::make_unique<MpvPlayer>(options);
  players.flash = std::make_unique<SessionFlashPlayer>(sessionWindow, flashPlayerFolder, dialogs);
  players.tone = std::make_unique<MpvTonePlayer>(options);
  return players;
}

}  // namespace sylvor
