/*
 * Builds the players of one session, each created only when first needed. Video, background,
 * custom and tone are lazy wrappers around the media library's factories; background and custom
 * share one audio factory but each wrapper makes its own player. A sound failure posts a notice
 * over the session window once per run. Flash goes through SessionFlashPlayer, which tries once,
 * at the first SetMovie, to load the web player. Until then it keeps visibility and bounds itself,
 * applying them when the player appears.
 */
#include "platform/qt/SessionPlayers.h"

#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <string>

#include "platform/LazyMediaPlayer.h"
#include "platform/qt/FlashModule.h"
#include "platform/qt/SessionNotice.h"

namespace sylvor {

namespace {

// Flash animations play in the web player, loaded when a session first names one. Where the
// player cannot be had, the first animation of a session is reported and the session goes on.
class SessionFlashPlayer : public FlashPlayer {
 public:
  SessionFlashPlayer(QWidget* sessionWindow, std::filesystem::path playerFolder, Dialogs& dialogs)
      : sessionWindow_(sessionWindow), playerFolder_(std::move(playerFolder)), dialogs_(dialogs) {}

  void SetMovie(const std::string& name) override {
    // Only one load is tried per player. A failed load is not retried for later movies.
    if (!web_ && !triedWeb_) {
      triedWeb_ = true;
      web_ = LoadWebFlashPlayer(sessionWindow_, playerFolder_);
      if (web_) {
        // Bounds and visibility set before the first movie are carried over to the new web player.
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
  // Without a web player, the stored visibility and bounds are reported.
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

// Tells the user, once in the program's run, that the rituals play without sound.
void SayNoSoundOnce(QWidget* sessionWindow) {
  // A function static, so one notice serves every session in the process.
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "sylvor: no sound device works; rituals play without sound\n");
  ShowSessionNotice(sessionWindow, "NoSoundNotice",
                    "No sound device works on this computer, so the ritual goes on without sound.");
}

}  // namespace

SessionPlayers MakeSessionPlayers(QWidget* sessionWindow, Dialogs& dialogs,
                                  const std::filesystem::path& flashPlayerFolder,
                                  std::function<const MediaLibrary*()> library,
                                  const MpvOptions& options) {
  // The notice is posted, so that it never runs inside the player's own event handling.
  const PlayerNotices notices{[window = QPointer<QWidget>(sessionWindow)] {
    // Posted with a zero timeout so it runs later from the event loop. If the window was deleted,
    // the QPointer is null and the notice has no parent.
    QTimer::singleShot(0, [window] { SayNoSoundOnce(window); });
  }};
  auto audio = [library, options, notices]() -> std::unique_ptr<MediaPlayer> {
    const MediaLibrary* media = library();
    return media ? media->makeAudioPlayer(options, notices) : nullptr;
  };
  SessionPlayers players;
  players.video = std::make_unique<LazyMediaPlayer>(
      [library, options, notices,
       window = QPointer<QWidget>(sessionWindow)]() -> std::unique_ptr<MediaPlayer> {
        const MediaLibrary* media = library();
        // A video player is made only while the session window still exists and the library is
        // available.
        return media && window ? media->makeVideoPlayer(window, options, notices) : nullptr;
      });
  players.background = std::make_unique<LazyMediaPlayer>(audio);
  // Each LazyMediaPlayer calls the audio factory itself, so background and custom sounds get
  // separate players.
  players.custom = std::make_unique<LazyMediaPlayer>(audio);
  players.flash = std::make_unique<SessionFlashPlayer>(sessionWindow, flashPlayerFolder, dialogs);
  players.tone = std::make_unique<LazyTonePlayer>(
      [library, options, notices]() -> std::unique_ptr<TonePlayer> {
        const MediaLibrary* media = library();
        return media ? media->makeTonePlayer(options, notices) : nullptr;
      });
  return players;
}

}  // namespace sylvor
