/*
 * Checks script files without running them. Options set the root folder and a time budget, then
 * each file is read, split into lines and checked within its own budget, with findings printed on
 * stdout. The exit status keeps the worst outcome across files: an unreadable file gives 2, else
 * an unfinished check 3, else any finding 1, else 0.
 */
#include "CheckCommand.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "base/TextCodec.h"
#include "engine/Sections.h"
#include "headless/ScriptChecker.h"
#include "platform/FileIo.h"
#include "platform/ProgramFolder.h"

namespace sylvor::cli {

namespace {

constexpr int kFound = 1;
constexpr int kUnfinished = 3;

// The script's lines as the loader reads them, or nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadScript(std::string_view file) {
  std::optional<std::string> bytes = ReadFileBytes(PathFromName(file));
  if (!bytes) return std::nullopt;
  const std::string text = DecodeText(std::move(*bytes));
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
  return lines;
}

}  // namespace

int CheckCommand(std::span<const std::string_view> args) {
  std::optional<std::filesystem::path> home;
  std::vector<std::string_view> files;
  std::chrono::milliseconds budget = RunBudget::kDefault;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--budget") {
      double seconds = -1;
      if (i + 1 < args.size()) {
        const std::string_view value = args[++i];
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), seconds);
        if (error != std::errc() || end != value.data() + value.size()) seconds = -1;
      }
      // The test is negated so that a NaN, which from_chars can parse, fails it, as do a negative
      // value and a missing one (left at -1).
      if (!(seconds >= 0 && seconds <= 1e6)) {
        std::cerr << "sylvor-cli check: --budget needs a number of seconds (0: no limit)\n";
        return kUsageError;
      }
      // Seconds become whole milliseconds by truncation: 2.5 gives 2500 and 0.0004 gives 0.
      budget = std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
    } else if (args[i] == "--home") {
      if (i + 1 == args.size()) {
        std::cerr << "sylvor-cli check: --home needs a value\n";
        return kUsageError;
      }
      home = std::filesystem::path(args[++i]);
    } else if (args[i].starts_with("--")) {
      std::cerr << "sylvor-cli check: unknown option " << args[i] << "\n";
      return kUsageError;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.empty()) {
    std::cerr << "sylvor-cli check: no FILE given\n";
    return kUsageError;
  }

  const ProgramFolder folder =
      home ? ProgramFolder(std::filesystem::absolute(*home)) : ProgramFolder::OfThisProgram();
  RecoverInterruptedWrites(folder);
  int status = 0;
  for (std::string_view file : files) {
    const std::optional<std::vector<std::string>> lines = ReadScript(file);
    if (!lines) {
      std::cerr << "sylvor-cli check: " << file << ": cannot read the script file\n";
      status = kUsageError;
      continue;
    }
    // Each file gets its own RunBudget built from the same limit.
    RunBudget within(budget);
    const CheckOutcome outcome = CheckScriptWithin(folder.Root(), *lines, within);
    for (const ScriptFinding& finding : outcome.findings) {
      std::cout << FormatFinding(file, finding) << '\n';
      // A finding only raises 0 to 1; a status of 2 or 3 already set stays.
      if (status == 0) status = kFound;
    }
    if (!outcome.complete) {
      // Flushing stdout first keeps the findings ahead of this stderr note when both go to one
      // terminal.
      std::cout.flush();
      std::cerr << "sylvor-cli check: " << file << ": " << IncompleteCheckText(outcome, within)
                << " (--budget gives it longer)\n";
      // Unfinished outranks found, but not an unreadable file's 2.
      if (status == 0 || status == kFound) status = kUnfinished;
    }
  }
  std::cout.flush();
  return status;
}

}  // namespace sylvor::cli
