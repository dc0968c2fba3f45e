#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWebEngineUrlSchemeHandler>
#include <filesystem>
#include <memory>
#include <string>

#include "session/MediaPlayer.h"
#include "session/qt/QtViews.h"

class QWebEngineProfile;
class QWebEngineView;

namespace sylvor {

// Sets up what the web player needs: the scheme it is served from and the engine's options.
// Call it before the application object exists.
void PrepareFlashPlayer();

// Serves the player page, its own files and the one animation it is asked to play; nothing else.
class FlashFiles : public QWebEngineUrlSchemeHandler {
 public:
  explicit FlashFiles(std::filesystem::path playerFolder) : playerFolder_(std::move(playerFolder)) {}
  void SetMovie(std::filesystem::path movie) { movie_ = std::move(movie); }
  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  std::filesystem::path playerFolder_;
  std::filesystem::path movie_;
};

// Flash animations played by a web player inside the session window. The view takes neither
// the focus nor clicks, so keys and the mouse reach the session window; it reaches no network.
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

  FlashFiles files_;
  std::unique_ptr<QWebEngineProfile> profile_;
  QWebEngineView* view_;
  bool pageReady_ = false;
  QStringList pending_;
  std::string movie_;
  bool movieChanged_ = false;
  QString quality_ = "high";
};

}  // namespace sylvor
