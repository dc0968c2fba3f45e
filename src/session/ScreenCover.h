#pragma once

#include <memory>

#include "platform/EventLoop.h"
#include "platform/Views.h"
#include "session/ScreenSize.h"

namespace sylvor {

// The cover of the scroll effect: a window over the whole screen that moves up by 100 twips
// every 10 ms until it has left the screen. Its place follows the time since it was shown, so
// a late step catches up and the scroll takes its time whatever the load.
class ScreenCover {
 public:
  ScreenCover(std::unique_ptr<CoverView> view, const ScreenSize& screen, EventLoop& loop);

  // False once the cover has scrolled off the screen and closed.
  bool Shown() const { return shown_; }
  // Closes it at once (an error box must be seen).
  void Close();

 private:
  void Tick();

  std::unique_ptr<CoverView> view_;
  const ScreenSize& screen_;
  EventLoop& loop_;
  int64_t start_;
  std::unique_ptr<Timer> timer_;
  bool shown_ = true;
};

}  // namespace sylvor
