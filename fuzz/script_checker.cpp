// The script checker on any script, up to the sizes a shared ritual may have: the input is a
// script, or after a first byte below 16 (no script starts so) a script repeated as often as
// that byte says, up to 1 MiB, so that a short input makes a long script. It is checked with the
// program's own loop limits within a real-time budget. The check ends soon after its budget
// whatever the script does, and each finding names a line of it. Seeds: the golden scripts, and
// scripts that once cost too much (a text grown in a loop).
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "FuzzScratch.h"
#include "engine/Sections.h"
#include "headless/RunBudget.h"
#include "headless/ScriptChecker.h"

namespace {

using sylvor::fuzz::Require;

constexpr size_t kMaxBytes = 1 << 20;
// Shorter than the program's own budget, so that an input takes a second at most; how soon a
// check ends after its budget is the same.
constexpr std::chrono::milliseconds kBudget{1000};
constexpr std::chrono::milliseconds kLateness{2000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  if (data[0] < 16) {
    const std::string unit = text.substr(1);
    const size_t most = unit.empty() ? 1 : kMaxBytes / unit.size();
    const size_t repeat = 1 + (most * data[0]) / 15;
    text.clear();
    text.reserve(unit.size() * repeat);
    for (size_t i = 0; i < repeat; ++i) text += unit;
  }
  const std::vector<std::string_view> split = sylvor::SplitLines(text);
  const std::vector<std::string> lines(split.begin(), split.end());
  sylvor::RunBudget budget(kBudget);
  const sylvor::CheckOutcome outcome =
      sylvor::CheckScriptWithin(sylvor::fuzz::ScratchFolder(), lines, budget);
  Require(budget.Elapsed() < kBudget + kLateness);
  Require(outcome.lines == static_cast<int32_t>(lines.size()));
  Require(outcome.linesReached >= 0 && outcome.linesReached <= outcome.lines);
  for (const sylvor::ScriptFinding& finding : outcome.findings) {
    Require(finding.line >= 1 && finding.line <= static_cast<int32_t>(lines.size()));
    Require(!sylvor::FindingText(finding).empty());
  }
  return 0;
}
