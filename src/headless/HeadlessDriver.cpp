/*
 * Drives a script run on the virtual event loop as a simulated keyboard. Key presses and halts are
 * posted as timed events, and the idle handler fires when nothing else is scheduled. The pump hook
 * runs OnLine before each script line. OnLine counts the lines between clock moves, advances
 * virtual time, and keeps the stop request set once Halt has run.
 */
#include "headless/HeadlessDriver.h"

#include <array>

#include "base/KeyNames.h"
#include "engine/KeyEvents.h"

namespace sylvor {

HeadlessDriver::HeadlessDriver(VirtualPlatform& platform, EngineState& state)
    : platform_(platform), state_(state) {
  platform_.loop.SetIdleHandler([this] { Halt("idle"); });
  platform_.loop.SetPumpHook([this] { OnLine(); });
}

void HeadlessDriver::PressKey(int64_t at, int code, int64_t hold) {
  platform_.loop.Post(at, [this, code] { HandleKeyDown(state_, code); });
  platform_.loop.Post(at + hold, [this, code] { HandleKeyUp(state_, code); });
}

void HeadlessDriver::AnswerEveryWait() {
  static constexpr std::array kAnswerKeys = {32, 13, 89, 78, 49, 50};
  constexpr int64_t kAnswerDelayMs = 1000;
  constexpr int kMaxAnswers = 500;
  platform_.loop.SetIdleHandler([this] {
    const int64_t at = platform_.loop.TickCount() + kAnswerDelayMs;
    if (answers_ >= kMaxAnswers) {
      HaltAt(at);
      return;
    }
    PressKey(at, kAnswerKeys[static_cast<size_t>(answers_++) % kAnswerKeys.size()], 100);
  });
}

void HeadlessDriver::HaltAt(int64_t at) {
  platform_.loop.Post(at, [this] { Halt("until"); });
}

void HeadlessDriver::OnLine() {
  VirtualEventLoop& loop = platform_.loop;
  if (halted_) state_.stopRequested = true;
  if (loop.TickCount() != lastTick_) linesWithoutWait_ = 0;  // a wait moved the clock
  ++linesWithoutWait_;
  // The clock is read again after this sleep, so the step does not count as a wait and the busy
  // count keeps growing.
  if (linesWithoutWait_ % kLinesPerMillisecond == 0) loop.SleepUntil(loop.TickCount() + 1);
  lastTick_ = loop.TickCount();
  if (busyLimit_ > 0 && linesWithoutWait_ >= busyLimit_ && !halted_) Halt("busy");
}

void HeadlessDriver::Halt(std::string_view reason) {
  if (!halted_) platform_.recorder.Record({"halt", reason});
  halted_ = true;
  HandleKeyDown(state_, kEscapeKey);
  HandleKeyUp(state_, kEscapeKey);
}

}  // namespace sylvor
