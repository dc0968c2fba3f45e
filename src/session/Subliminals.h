#pragma once

#include <cstdint>
#include <memory>

#include "engine/EngineState.h"
#include "engine/ScriptHost.h"
#include "platform/EventLoop.h"
#include "platform/SessionViews.h"
#include "session/ScreenSize.h"
#include "settings/Configuration.h"

namespace sylvor {

// The popup subliminals (single lines of the subliminals list flashed at random places) and
// the phrase flashers (phrases changing at the top and bottom edge of the session window).
class Subliminals {
 public:
  Subliminals(SessionViews& views, const Configuration& config, EngineState& state,
              const ScreenSize& screen, EventLoop& loop);

  // Copies the popup and flasher styles into their windows and empties the flashers.
  void StyleWindows();
  // Puts the flasher labels at the top and bottom edge, centred.
  void PlaceFlashers();

  Timer& PopupTimer() { return *popupTimer_; }      // Timer2
  Timer& FlasherTimer() { return *flasherTimer_; }  // Timer3
  Timer& PictureTimer() { return *pictureTimer_; }  // Timer8

  SubliminalTiming timing;

 private:
  void PopupTick();
  void PopupEnd();
  void FlasherTick();
  // A random index below `count`.
  int32_t RandomBelow(int32_t count);

  SessionViews& views_;
  const Configuration& config_;
  EngineState& state_;
  const ScreenSize& screen_;
  EventLoop& loop_;
  std::unique_ptr<Timer> popupTimer_;
  std::unique_ptr<Timer> popupEndTimer_;  // Timer9
  std::unique_ptr<Timer> flasherTimer_;
  std::unique_ptr<Timer> pictureTimer_;
};

}  // namespace sylvor
