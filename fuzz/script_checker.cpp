// The script checker on any script: it ends, and each finding names a line of the script.
// Scripts are kept short: the checker runs a script once for each way of each IF it reaches.
// Seeds: the golden scripts, and scripts that once cost too much (a text grown in a loop).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzScratch.h"
#include "engine/Sections.h"
#include "headless/ScriptChecker.h"

namespace {

constexpr size_t kMaxBytes = 2048;
constexpr size_t kMaxLines = 48;
// Loops are halted much sooner than in a real check: a loop that grows a text costs time and
// memory with every line, and an input should take milliseconds.
constexpr int64_t kBusyLines = 2000;

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxBytes) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> split = sylvor::SplitLines(text);
  if (split.size() > kMaxLines) return 0;
  const std::vector<std::string> lines(split.begin(), split.end());
  const std::vector<sylvor::ScriptFinding> findings =
      sylvor::CheckScript(sylvor::fuzz::ScratchFolder(), lines, kBusyLines);
  for (const sylvor::ScriptFinding& finding : findings) {
    Require(finding.line >= 1 && finding.line <= static_cast<int32_t>(lines.size()));
    Require(!sylvor::FindingText(finding).empty());
  }
  return 0;
}
