#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/SessionViews.h"
#include "platform/virtual/EventRecorder.h"
#include "platform/virtual/VirtualEventLoop.h"
#include "platform/virtual/VirtualNarrator.h"

namespace sylvor {

// A screen of a given size.
class FixedDisplay : public Display {
 public:
  FixedDisplay(int width, int height) : width_(width), height_(height) {}
  int WidthPixels() const override { return width_; }
  int HeightPixels() const override { return height_; }

 private:
  int width_;
  int height_;
};

// Players that record what is done to them as `media` events and play every file for 60 seconds
// of the loop's time.
SessionPlayers MakeRecordingPlayers(EventRecorder& recorder, VirtualEventLoop& loop);

// The windows and players of a session without a screen: what they show is recorded as events
// (`show`, `clear`, `popup`, `flash`, `progress`, `loading`, `window`, `media`, `main`,
// `cover`, `exit`), and a label measures its caption as if each character were half an em wide.
class VirtualSessionViewFactory : public SessionViewFactory {
 public:
  VirtualSessionViewFactory(EventRecorder& recorder, VirtualEventLoop& loop);
  ~VirtualSessionViewFactory() override;

  SessionViews CreateSessionViews() override;
  std::unique_ptr<CoverView> CreateCover() override;
  MainWindowControl& MainWindow() override;
  // A VirtualNarrator once ReadAloud has given the lengths of what it says, else none.
  std::unique_ptr<Narrator> CreateNarrator(EventLoop& clock) override;
  void ReadAloud(UtteranceLength length) { narration_ = std::move(length); }
  // There is no network here: every fetch fails.
  bool Download(const std::string& url, const std::filesystem::path& file,
                const std::function<bool()>& stopRequested) override;

  // Sends a key to the session window that is open, as a user's key press would.
  void KeyDown(int code);
  void KeyUp(int code);
  bool ExitRequested() const;
  // The state the last session window was put in (2 maximised, 0 normal).
  int16_t WindowState() const { return windowState_; }

 private:
  class Main;
  EventRecorder& recorder_;
  VirtualEventLoop& loop_;
  std::unique_ptr<Main> main_;
  SessionWindowEvents* openWindowEvents_ = nullptr;
  int16_t windowState_ = 0;
  UtteranceLength narration_;
};

}  // namespace sylvor
