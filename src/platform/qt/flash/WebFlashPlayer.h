#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/MediaPlayer.h"
#include "platform/qt/OwnedWidget.h"
#include "platform/qt/QtViews.h"

class QWebEngineProfile;
class QWebEngineView;

namespace sylvor {

class PlayerFilesOnly;

// Flash animations played by a web player inside the session window. The page reads only the
// player's own files and the one animation; it reaches no network and no other file. The view
// takes neither the focus nor clicks, so keys and the mouse reach the session window.
class WebFlashPlayer : public FlashPlayer, public QtView {
 public:
  // `playerFolder` holds player.html and the player's files (ruffle/).
  WebFlashPlayer(QWidget* sessionWindow, const std::filesystem::path& playerFolder);
  ~WebFlashPlayer() override;

  void SetMovie(const std::string& name) override;
  void SetQuality(int32_t quality) override;
  void SetLoop(bool loop) override;
  void Play() override;
  void Stop() override;

 private:
  // Runs a call of the page's script once the page is ready.
  void Call(const QString& script);

  std::unique_ptr<QWebEngineProfile> profile_;
  PlayerFilesOnly* filter_;  // owned by the profile
  // After the profile its page was made with, so that it goes first.
  OwnedWidget<QWebEngineView> view_;
  bool pageReady_ = false;
  QStringList pending_;
  std::string movie_;
  bool movieChanged_ = false;
  QString quality_ = "high";
};

}  // namespace sylvor
