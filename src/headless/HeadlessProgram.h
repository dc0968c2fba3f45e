#pragma once

#include <cstdint>
#include <functional>

#include "engine/Interpreter.h"
#include "headless/HeadlessDriver.h"
#include "headless/RunBudget.h"
#include "platform/ProgramFolder.h"
#include "platform/virtual/VirtualPlatform.h"
#include "session/Program.h"

namespace sylvor {

// A program on the deterministic platform, with the driver that plays its user: what
// sylvor-cli, the ritual length and the script checker run scripts in, on the deterministic
// screen (1024 by 768 pixels). What it shows is dropped unless the recorder is given a sink of
// its own.
class HeadlessProgram {
 public:
  // How far in virtual time a run of a ritual may go before it is cut (a loop it will not
  // leave): six hours.
  static constexpr int64_t kRunTimeLimitMs = int64_t{6} * 60 * 60 * 1000;

  explicit HeadlessProgram(ProgramFolder folder);
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  // Halts the run that `interpreter` makes, as Escape ends a session, once virtual time passes
  // `limitMs` or the real-time `budget` (when given) is exhausted; `onLine` also sees every line.
  // (Not a posted halt: a wait for a key would run it at once instead of getting its key.)
  void HaltPast(Interpreter& interpreter, int64_t limitMs,
                std::function<void(const RunState&)> onLine = {}, RunBudget* budget = nullptr);

  VirtualPlatform platform;
  Program program;
  HeadlessDriver driver;
};

}  // namespace sylvor
