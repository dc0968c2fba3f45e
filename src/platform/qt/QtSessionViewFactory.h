#pragma once

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/SessionViews.h"

namespace sylvor {

// Makes the players of a session for its window.
using PlayerMaker = std::function<SessionPlayers(QWidget* sessionWindow)>;

// Chooses the screen a session shows on; nullptr for the main window's.
using ScreenChooser = std::function<QScreen*()>;

// Makes the real windows of a session, on the chosen screen or else the main window's: every
// window of the session (its window, text, popups, screen cover) is placed on that screen.
class QtSessionViewFactory : public SessionViewFactory {
 public:
  QtSessionViewFactory(QWidget* mainWindow, MainWindowControl& mainControl, PlayerMaker players)
      : mainWindow_(mainWindow), mainControl_(mainControl), players_(std::move(players)) {}

  void SetScreenChooser(ScreenChooser chooser) { chooser_ = std::move(chooser); }
  // The session's window belongs to the main window, which may be a modal one (a preview from
  // an editor): it stays above it and takes the keys.
  void SetOwnedByMainWindow(bool owned) { owned_ = owned; }
  // The screen the next session shows on.
  QScreen* SessionScreen() const;

  SessionViews CreateSessionViews() override;
  std::unique_ptr<CoverView> CreateCover() override;
  MainWindowControl& MainWindow() override { return mainControl_; }
  bool Download(const std::string& url, const std::filesystem::path& file,
                const std::function<bool()>& stopRequested) override;

 private:
  QPointer<QWidget> mainWindow_;
  MainWindowControl& mainControl_;
  PlayerMaker players_;
  ScreenChooser chooser_;
  bool owned_ = false;
};

}  // namespace sylvor
