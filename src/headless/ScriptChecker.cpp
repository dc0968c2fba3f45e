/*
 * Checks a script by running it again and again on a scratch copy of the program folder, each run
 * with some IF lines forced true or false. The forcings are explored breadth first from the
 * unforced run. Explorer keeps the findings across runs, and each run returns the lines it
 * reached. CheckScriptWithin queues both ways of each IF it has not queued before, then lints the
 * lines that no run reached. One real-time budget covers all runs.
 */
#include "headless/ScriptChecker.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "base/TextUtil.h"
#include "engine/Interpreter.h"
#include "engine/ScriptLint.h"
#include "headless/HeadlessProgram.h"
#include "headless/RecordingScriptHost.h"
#include "headless/ScratchProgramFolder.h"

namespace sylvor {

namespace {

namespace fs = std::filesystem;

constexpr int32_t kSection = 1;
// No temporary folder for the scratch copy: "Path/File access error".
constexpr int32_t kNoScratchFolder = 75;
// The runs one check may make: the first, and one for each way of each IF it reaches.
constexpr int kMaxRuns = 200;
// What a forced IF line becomes.
constexpr std::string_view kAlwaysTrue = "<if> 1 = 1";
constexpr std::string_view kAlwaysFalse = "<if> 1 = 2";

bool IsIfLine(std::string_view line) {
  return StartsWithIgnoreCase(CleanScriptLine(line), "<if");
}

// IF lines forced to decide one way: line number to true or false.
using Forcing = std::map<int32_t, bool>;

// Findings with the same line, number and source count as one, so an error met in several runs is
// reported once, in line order.
struct FindingOrder {
  bool operator()(const ScriptFinding& a, const ScriptFinding& b) const {
    return std::tie(a.line, a.error.number, a.error.source) <
           std::tie(b.line, b.error.number, b.error.source);
  }
};
using FindingSet = std::set<ScriptFinding, FindingOrder>;

class Explorer {
 public:
  Explorer(const fs::path& root, const std::vector<std::string>& lines, int64_t busyLines,
           RunBudget& budget)
      : root_(root), lines_(lines), busyLines_(busyLines), budget_(budget) {}

  // Runs the script with the IF lines of `forcing` forced; returns the lines it reached.
  std::set<int32_t> Run(const Forcing& forcing) {
    // Each run forces a copy, so lines_ stays unchanged for later runs; forcing keys are table
    // indexes.
    std::vector<std::string> table = lines_;
    for (const auto& [line, holds] : forcing) {
      table[static_cast<size_t>(line)] = holds ? kAlwaysTrue : kAlwaysFalse;
    }

    HeadlessProgram headless{ProgramFolder(root_)};
    Program& program = headless.program;
    RecordingScriptHost host(headless.platform, program.config, program.state, program.screen);
    program.ReadStartupSettings();
    // The session settings a ritual page leaves behind.
    program.config.LoadRitualDefaults();
    program.state.sections.SetLines(kSection, table);

    headless.driver.SetBusyLimit(busyLines_);
    headless.driver.AnswerEveryWait();

    std::set<int32_t> reached;
    Interpreter interpreter(program.ScriptContextFor(host));
    headless.HaltPast(
        interpreter, HeadlessProgram::kRunTimeLimitMs,
        [&](const RunState& run) {
          if (run.section == kSection) reached.insert(run.line);
        },
        &budget_);
    interpreter.SetLineErrorObserver([&](const RunState& run, const ErrorInfo& error) {
      // Only real script lines, index 1 up, get findings; the empty row 0 never does.
      if (run.section == kSection && run.line >= 1 && run.line < std::ssize(lines_)) {
        Report(run.line, error);
      }
    });
    interpreter.RunSection(kSection, 0);
    return reached;
  }

  void Report(int32_t line, const ErrorInfo& error) { findings_.insert({line, error}); }

  FindingSet& Findings() { return findings_; }

 private:
  fs::path root_;
  const std::vector<std::string>& lines_;
  int64_t busyLines_;
  RunBudget& budget_;
  FindingSet findings_;
};

}  // namespace

std::vector<ScriptFinding> CheckScript(const fs::path& programRoot,
                                       const std::vector<std::string>& lines, int64_t busyLines) {
  RunBudget unlimited = RunBudget::Unlimited();
  return CheckScriptWithin(programRoot, lines, unlimited, busyLines).findings;
}

CheckOutcome CheckScriptWithin(const fs::path& programRoot, const std::vector<std::string>& lines,
                               RunBudget& budget, int64_t busyLines) {
  std::vector<std::string> table{std::string()};
  table.insert(table.end(), lines.begin(), lines.end());
  const ScratchProgramFolder scratch(programRoot);
  if (!scratch.Valid()) {
    return {{ScriptFinding{0, ErrorInfo{kNoScratchFolder, "Script Checker"}}},
            false,
            0,
            static_cast<int32_t>(lines.size())};
  }
  Explorer explorer(scratch.Root(), table, busyLines, budget);

  std::set<int32_t> reached;
  // pending is a queue of forcings, starting with none; queued holds each (line, way) ever queued,
  // so each way of an IF is forced only from the first run that reached it.
  std::deque<Forcing> pending{Forcing{}};
  std::set<std::pair<int32_t, bool>> queued;
  // One run per pass, at most 200, stopping when nothing is pending or the budget is spent.
  for (int runs = 0; !pending.empty() && runs < kMaxRuns && !budget.Exhausted(); ++runs) {
    const Forcing forcing = std::move(pending.front());
    pending.pop_front();
    for (int32_t line : explorer.Run(forcing)) {
      reached.insert(line);
      // An IF already forced in this run adds nothing. Example: run {} reaches the IF at 3 and
      // queues {3:true} and {3:false}. {3:true} reaches 7 and queues {3:true,7:true} and
      // {3:true,7:false}. {3:false} reaching 7 adds nothing.
      if (forcing.contains(line) || !IsIfLine(table[static_cast<size_t>(line)])) continue;
      for (bool holds : {true, false}) {
        if (!queued.insert({line, holds}).second) continue;
        Forcing next = forcing;
        next[line] = holds;
        pending.push_back(std::move(next));
      }
    }
  }

  FindingSet& findings = explorer.Findings();
  // Reached lines are judged by what they raised, so only unreached lines are linted.
  for (int32_t line = 1; line < std::ssize(table); ++line) {
    if (reached.contains(line)) continue;
    if (std::optional<ErrorInfo> error = LintLine(table, line)) findings.insert({line, *error});
  }
  // linesReached leaves out row 0; complete is false whenever the budget is spent, even if the
  // exploration finished.
  return {{findings.begin(), findings.end()},
          !budget.Exhausted(),
          static_cast<int32_t>(std::count_if(reached.begin(), reached.end(),
                                             [](int32_t line) { return line >= 1; })),
          static_cast<int32_t>(lines.size())};
}

std::string IncompleteCheckText(const CheckOutcome& outcome, const RunBudget& budget) {
  if (outcome.complete) return {};
  // Rounds the elapsed time to tenths of a second: 1,249 ms gives 12, shown as "1.2".
  const int64_t tenths = (budget.Elapsed().count() + 50) / 100;
  return "The check stopped after " + std::to_string(tenths / 10) + "." +
         std::to_string(tenths % 10) + " s, having run " + std::to_string(outcome.linesReached) +
         " of " + std::to_string(outcome.lines) + " lines; the rest were only read.";
}

std::string FindingText(const ScriptFinding& finding) {
  return "error " + std::to_string(finding.error.number) + ": " +
         ErrorMessageText(finding.error.number) + " (" + finding.error.source + ")";
}

std::string FormatFinding(std::string_view file, const ScriptFinding& finding) {
  return std::string(file) + ":" + std::to_string(finding.line) + ": " + FindingText(finding);
}

}  // namespace sylvor
