#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorInfo.h"
#include "headless/RunBudget.h"

namespace sylvor {

// A line of a script that would fail, with the error it would raise.
struct ScriptFinding {
  int32_t line = 0;
  ErrorInfo error;
};

// Finds the lines of a script that would fail, for ritual authors (errors in a session are
// silent). The script runs as the first section in virtual time against the program folder at
// `programRoot`, once as it is and again with each IF it reaches forced each way, so that every
// branch it can reach is taken; a wait for a key gets one. Lines no run reaches get the static
// checks of LintLine. Saved variables go to a scratch copy, never to the program's own notes.
// `lines` are the script's lines, the first line first. The findings are in line order. A run
// that goes `busyLines` lines without waiting is in a loop it will not leave and is halted.
inline constexpr int64_t kCheckBusyLines = 200000;
std::vector<ScriptFinding> CheckScript(const std::filesystem::path& programRoot,
                                       const std::vector<std::string>& lines,
                                       int64_t busyLines = kCheckBusyLines);

// A check within a real-time budget (see RunBudget): its findings so far, and how far it got.
struct CheckOutcome {
  std::vector<ScriptFinding> findings;
  bool complete = true;  // false: the budget ran out or the check was cancelled
  int32_t linesReached = 0;
  int32_t lines = 0;
};
CheckOutcome CheckScriptWithin(const std::filesystem::path& programRoot,
                               const std::vector<std::string>& lines, RunBudget& budget,
                               int64_t busyLines = kCheckBusyLines);
// "The check stopped after N s, having run M of L lines; the rest were only read." for an
// incomplete check, else empty.
std::string IncompleteCheckText(const CheckOutcome& outcome, const RunBudget& budget);

// "error NUMBER: TEXT (SOURCE)".
std::string FindingText(const ScriptFinding& finding);
// "FILE:LINE: error NUMBER: TEXT (SOURCE)".
std::string FormatFinding(std::string_view file, const ScriptFinding& finding);

}  // namespace sylvor
