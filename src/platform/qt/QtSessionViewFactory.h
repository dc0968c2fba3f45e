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

// Makes the narrator of a session whose time runs on `clock`.
using NarratorMaker = std::function<std::unique_ptr<Narrator>(EventLoop& clock)>;

// Makes the real windows of a session, on the chosen screen or else the main window's: every
// window of the session (its window, text, popups, screen cover) is placed on that screen.
class QtSessionViewFactory : public SessionViewFactory {
 public:
  QtSessionViewFactory(QWidget* mainWindow, MainWindowControl& mainControl, PlayerMaker players)
      : mainWindow_(mainWindow), mainControl_(mainControl), players_(std::move(players)) {}

  void SetScreenChooser(ScreenChooser chooser) { chooser_ = std::move(chooser); }
  // Sessions can be read aloud, in the voice `choose` gives when a session first speaks;
  // `readingAloud` tells whether the session's text is being read aloud now, so that it is not
  // given to screen readers as well.
  void SetVoiceChooser(std::function<VoiceChoice()> choose, std::function<bool()> readingAloud) {
    voice_ = std::move(choose);
    readingAloud_ = std::move(readingAloud);
  }
  // Sessions that can be read aloud get their narrator from `make` instead of the speech
  // module (tests listen to them so).
  void SetNarratorMaker(NarratorMaker make) { narrators_ = std::move(make); }
  // The session's window belongs to the main window, which may be a modal one (a preview from
  // an editor): it stays above it and takes the keys.
  void SetOwnedByMainWindow(bool owned) { owned_ = owned; }
  // The screen the next session shows on.
  QScreen* SessionScreen() const;

  SessionViews CreateSessionViews() override;
  std::unique_ptr<CoverView> CreateCover() override;
  MainWindowControl& MainWindow() override { return mainControl_; }
  std::unique_ptr<Narrator> CreateNarrator(EventLoop& clock) override;
  bool Download(const std::string& url, const std::filesystem::path& file,
                const std::function<bool()>& stopRequested) override;

 private:
  QPointer<QWidget> mainWindow_;
  MainWindowControl& mainControl_;
  PlayerMaker players_;
  ScreenChooser chooser_;
  std::function<VoiceChoice()> voice_;
  std::function<bool()> readingAloud_;
  NarratorMaker narrators_;
  bool owned_ = false;
};

}  // namespace sylvor
