#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/EventLoop.h"
#include "platform/MediaPlayer.h"
#include "platform/Narrator.h"
#include "platform/Views.h"

namespace sylvor {

// The players of one session.
struct SessionPlayers {
  std::unique_ptr<MediaPlayer> video;
  std::unique_ptr<MediaPlayer> background;
  std::unique_ptr<MediaPlayer> custom;
  std::unique_ptr<FlashPlayer> flash;
  std::unique_ptr<TonePlayer> tone;
};

// The windows and players of one session.
struct SessionViews {
  // Takes over the players a platform made for the session.
  void TakePlayers(SessionPlayers players) {
    video = std::move(players.video);
    background = std::move(players.background);
    custom = std::move(players.custom);
    flash = std::move(players.flash);
    tone = std::move(players.tone);
  }

  std::unique_ptr<SessionWindowView> window;  // frmHypno
  std::unique_ptr<LabelWindowView> textForm;  // TextForm
  std::unique_ptr<LabelWindowView> popup;     // frmSub
  std::unique_ptr<ProgressView> loadDialog;   // LoadDialog
  std::unique_ptr<MediaPlayer> video;         // MediaPlayer1
  std::unique_ptr<MediaPlayer> background;    // MediaPlayer2
  std::unique_ptr<MediaPlayer> custom;        // MediaPlayer3
  std::unique_ptr<FlashPlayer> flash;         // Flash1
  std::unique_ptr<TonePlayer> tone;           // the system beep
  std::unique_ptr<PictureView> popupPicture;  // PopupPic
  std::unique_ptr<View> customBox;            // CustomBox
  std::unique_ptr<ShapeView> shape1;          // Shape1, the left flasher bar
  std::unique_ptr<ShapeView> shape2;          // Shape2, the right flasher bar
};

// The player a script's media query names.
inline MediaPlayer& PlayerOf(SessionViews& views, MediaPlayerId player) {
  switch (player) {
    case MediaPlayerId::kBackground:
      return *views.background;
    case MediaPlayerId::kCustom:
      return *views.custom;
    case MediaPlayerId::kVideo:
      break;
  }
  return *views.video;
}

// Makes the windows of a session on one platform.
class SessionViewFactory {
 public:
  virtual ~SessionViewFactory() = default;
  virtual SessionViews CreateSessionViews() = 0;
  virtual std::unique_ptr<CoverView> CreateCover() = 0;
  virtual MainWindowControl& MainWindow() = 0;
  // The voice that reads the session's text aloud, its time on `clock`; none when this platform
  // has none.
  virtual std::unique_ptr<Narrator> CreateNarrator(EventLoop& /*clock*/) { return nullptr; }
  // Fetches an http or https address into `file` within a bounded time and size; false when
  // it failed. Gives up at once when `stopRequested` turns true (Escape during the fetch).
  virtual bool Download(const std::string& url, const std::filesystem::path& file,
                        const std::function<bool()>& stopRequested) = 0;
};

}  // namespace sylvor
