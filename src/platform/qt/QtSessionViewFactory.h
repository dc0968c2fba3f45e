#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/SessionViews.h"

namespace sylvor {

// Makes the players of a session for its window.
using PlayerMaker = std::function<SessionPlayers(QWidget* sessionWindow)>;

// Makes the real windows of a session, on the screen of the main window.
class QtSessionViewFactory : public SessionViewFactory {
 public:
  QtSessionViewFactory(QWidget* mainWindow, MainWindowControl& mainControl, PlayerMaker players)
      : mainWindow_(mainWindow), mainControl_(mainControl), players_(std::move(players)) {}

  SessionViews CreateSessionViews() override;
  std::unique_ptr<CoverView> CreateCover() override;
  MainWindowControl& MainWindow() override { return mainControl_; }
  bool Download(const std::string& url, const std::filesystem::path& file,
                const std::function<bool()>& stopRequested) override;

 private:
  QPointer<QWidget> mainWindow_;
  MainWindowControl& mainControl_;
  PlayerMaker players_;
};

}  // namespace sylvor
