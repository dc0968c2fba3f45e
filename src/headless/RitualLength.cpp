/*
 * Measures a ritual by running it as a standard session on a fresh headless program over a scratch
 * folder, with every wait answered. The result is the virtual clock's reading when the session
 * ends. AboutMinutes rounds that figure for display.
 */
#include "headless/RitualLength.h"

#include "headless/HeadlessProgram.h"
#include "headless/ScratchProgramFolder.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/SessionWindow.h"

namespace sylvor {

namespace {

// The driver's busy limit for these runs, the same count the script checker uses by default.
constexpr int64_t kBusyLines = 200000;

}  // namespace

int64_t RitualLengthMs(const std::filesystem::path& programRoot,
                       const std::function<void(Configuration&)>& prepare,
                       const std::string& userName) {
  RunBudget unlimited = RunBudget::Unlimited();
  // This local budget is never cancelled or timed out, so only a failed scratch copy leaves no
  // value, which becomes 0.
  return RitualLengthWithin(programRoot, prepare, userName, unlimited).value_or(0);
}

std::optional<int64_t> RitualLengthWithin(const std::filesystem::path& programRoot,
                                          const std::function<void(Configuration&)>& prepare,
                                          const std::string& userName, RunBudget& budget) {
  const ScratchProgramFolder scratch(programRoot);
  if (!scratch.Valid()) return std::nullopt;
  HeadlessProgram run{ProgramFolder(scratch.Root())};
  Program& program = run.program;
  program.state.user.name = userName;

  prepare(program.config);
  program.config.SetValue(Setting::optSessionStandard, 1);
  for (Setting off : {Setting::chkEnableVideo, Setting::chkEnableAudio, Setting::chkEnableCustom,
                      Setting::chkEnableSubliminals, Setting::chkScroll}) {
    program.config.SetValue(off, 0);
  }

  // The busy limit and answered waits let scripts that loop or wait for a key still reach an end.
  run.driver.SetBusyLimit(kBusyLines);
  run.driver.AnswerEveryWait();

  VirtualSessionViewFactory views(run.platform.recorder, run.platform.loop);
  SessionWindow session(program.ForSession(), SessionLaunch{2, false, false}, views);
  // HaltPast is set before Run, so the six-hour cut and the budget apply from the first line.
  run.HaltPast(session.ScriptInterpreter(), HeadlessProgram::kRunTimeLimitMs, {}, &budget);
  session.Run();
  // A run cut by the budget has an unknown length, so nothing is returned rather than a partial
  // clock.
  if (budget.Exhausted()) return std::nullopt;
  return run.platform.loop.TickCount();
}

int32_t AboutMinutes(int64_t milliseconds) {
  // Adding half a minute rounds to the nearest: 89,999 ms gives 1 and 90,000 gives 2; 0 ms gives
  // 0, raised to 1.
  const int64_t minutes = (milliseconds + 30000) / 60000;
  return static_cast<int32_t>(minutes < 1 ? 1 : minutes);
}

}  // namespace sylvor
