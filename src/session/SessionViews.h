#pragma once

#include <memory>

#include "session/MediaPlayer.h"
#include "session/Views.h"

namespace sylvor {

// The windows and players of one session.
struct SessionViews {
  std::unique_ptr<SessionWindowView> window;  // frmHypno
  std::unique_ptr<LabelWindowView> textForm;  // TextForm
  std::unique_ptr<LabelWindowView> popup;     // frmSub
  std::unique_ptr<ProgressView> loadDialog;   // LoadDialog
  std::unique_ptr<MediaPlayer> video;         // MediaPlayer1
  std::unique_ptr<MediaPlayer> background;    // MediaPlayer2
  std::unique_ptr<MediaPlayer> custom;        // MediaPlayer3
  std::unique_ptr<FlashPlayer> flash;         // Flash1
  std::unique_ptr<View> popupPicture;         // PopupPic
};

// The players of one session.
struct SessionPlayers {
  std::unique_ptr<MediaPlayer> video;
  std::unique_ptr<MediaPlayer> background;
  std::unique_ptr<MediaPlayer> custom;
  std::unique_ptr<FlashPlayer> flash;
};

// Makes the windows of a session on one platform.
class SessionViewFactory {
 public:
  virtual ~SessionViewFactory() = default;
  virtual SessionViews CreateSessionViews() = 0;
  virtual std::unique_ptr<CoverView> CreateCover() = 0;
  virtual MainWindowControl& MainWindow() = 0;
};

}  // namespace sylvor
