/*
 * Scrolls a full-screen cover up and off the screen on a repeating 10 ms timer, placing it by the
 * ticks elapsed since construction; Close stops the timer and closes the view only once.
 */
#include "session/ScreenCover.h"

namespace sylvor {

namespace {
constexpr int32_t kStepTwips = 100;
constexpr int32_t kStepMs = 10;
}  // namespace

ScreenCover::ScreenCover(std::unique_ptr<CoverView> view, const ScreenSize& screen, EventLoop& loop)
    : view_(std::move(view)), screen_(screen), loop_(loop), start_(loop.TickCount()) {
  view_->SetGeometry({0, 0, screen.width, screen.height});
  view_->ShowOnTop();
  timer_ = loop.CreateTimer([this] { Tick(); });
  timer_->SetInterval(kStepMs);
  timer_->SetEnabled(true);
}

void ScreenCover::Tick() {
  Bounds b = view_->Geometry();
  // A 768-pixel screen is 11520 twips: at 1160 ms, 116 steps put the top at -11600 and the cover
  // closes.
  b.top = -kStepTwips * static_cast<int32_t>((loop_.TickCount() - start_) / kStepMs);
  view_->SetGeometry(b);
  if (b.top < -screen_.height) Close();
}

void ScreenCover::Close() {
  if (!shown_) return;
  timer_->SetEnabled(false);
  shown_ = false;
  view_->Close();
}

}  // namespace sylvor
