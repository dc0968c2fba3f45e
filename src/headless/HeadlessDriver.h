#pragma once

#include <cstdint>
#include <string>

#include "engine/EngineState.h"
#include "platform/virtual/VirtualPlatform.h"

namespace sylvor {

// Plays the person at the keyboard of a script run on the virtual platform, and makes sure the
// run ends: a wait that no scheduled event can end, a run past a given time, or a loop that
// runs too many lines without waiting halts the run. Halting records `halt<TAB>REASON` and
// presses Escape, and keeps the stop requested before every further line, so that every
// nested run ends as well.
class HeadlessDriver {
 public:
  // Each script line takes this much virtual time, so that keys and --until reach loops that
  // never wait.
  static constexpr int64_t kLinesPerMillisecond = 100;

  HeadlessDriver(VirtualPlatform& platform, EngineState& state);

  // A key down at `at` ms of virtual time and up `hold` ms later.
  void PressKey(int64_t at, int code, int64_t hold);
  // Halts the run at `at` ms of virtual time.
  void HaltAt(int64_t at);
  // Answers every wait that nothing else would end: a second later a key goes down, in turn
  // Space, Enter, Y, N, 1, 2, so that each branch a key decides is taken; after 500 answers the
  // run halts.
  void AnswerEveryWait();
  // Halts the run when this many lines run without any wait in between (0: never).
  void SetBusyLimit(int64_t lines) { busyLimit_ = lines; }

 private:
  void OnLine();
  void Halt(std::string_view reason);

  VirtualPlatform& platform_;
  EngineState& state_;
  bool halted_ = false;
  int64_t busyLimit_ = 0;
  int64_t linesWithoutWait_ = 0;
  int64_t lastTick_ = 0;
  int answers_ = 0;
};

}  // namespace sylvor
