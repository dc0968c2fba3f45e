#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/Numbers.h"
#include "base/TextUtil.h"
#include "engine/CommandArgs.h"
#include "engine/Commands.h"
#include "engine/Sections.h"
#include "platform/ProgramFolder.h"
#include "platform/Wait.h"

namespace sylvor::commands {

namespace {

// Makes `line` the next line to run. Lines below 1 would only fail one by one up to line 1.
void NextLine(RunState& run, int32_t line) {
  run.line = (line < 1 ? 1 : line) - 1;
}

// "S[,L]": the section and the start line of the run commands.
struct RunTarget {
  int32_t section;
  int32_t line;
};

int32_t StartLine(std::string_view text, size_t comma) {
  return comma < text.size() ? RoundToInt32(NumberOf(text.substr(comma + 1))) : 0;
}

RunTarget ReadRunTarget(std::string_view argument, std::string_view source) {
  const size_t comma = args::FindOrEnd(argument, ',');
  const int32_t section = args::SectionNumber(argument.substr(0, comma), source);
  if (section == section::kSubliminals) throw ErrorInfo{err::kInvalidSection, std::string(source)};
  return {section, StartLine(argument, comma)};
}

}  // namespace

bool Goto(Interpreter& /*in*/, RunState& run, const CommandCall& line) {
  const std::string_view argument = args::After(line.argument, 1);  // after the blank
  double target;
  if (!argument.empty() && argument[0] == '+') {
    target = run.line + NumberOf(argument.substr(1));
  } else if (!argument.empty() && argument[0] == '-') {
    target = run.line - NumberOf(argument.substr(1));
  } else {
    target = NumberOf(argument);
  }
  NextLine(run, RoundToInt32(target));
  return true;
}

bool GotoLabel(Interpreter& in, RunState& run, const CommandCall& line) {
  const int32_t label = in.FindLabel(run.section, TrimBlanks(line.argument));
  if (label == 0) return false;
  NextLine(run, label + 1);
  return true;
}

bool Run(Interpreter& in, RunState& run, const CommandCall& line) {
  const RunTarget target = ReadRunTarget(line.argument, line.source);
  if (target.section == run.section) return false;
  in.RunNested(target.section, target.line, line.source);
  run.ended = true;
  return true;
}

bool Call(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  const RunTarget target = ReadRunTarget(line.argument, line.source);
  in.RunNested(target.section, target.line, line.source);
  return true;
}

namespace {

// A script reads scripts only where the user keeps them: the program folder, the session file's
// folder and the folders of the scripts the user chose; anything else (a ritual written to show
// "..\..\secret.txt" in its popups) raises 70. A missing file is the command's own error.
void RequireScriptMayRead(Interpreter& in, int32_t section, std::string_view name,
                          std::string_view source) {
  const bool loads =
      (section >= 1 && section <= section::kInteractive) || section == section::kCalled;
  if (!loads) return;  // LoadSection refuses it as missing
  const ScriptLoader& loader = in.Context().loader;
  const std::filesystem::path path = loader.ScriptPath(static_cast<int16_t>(section), name);
  if (!FileExists(path)) return;
  const Configuration& config = in.Context().config;
  std::vector<std::filesystem::path> userFolders;
  if (!config.SessionFileFolder.empty()) userFolders.push_back(config.SessionFileFolder);
  for (const std::string* chosen :
       {&config.InductionFile, &config.DeepenerFile, &config.WakenerFile}) {
    if (!chosen->empty() && chosen->find("://") == std::string::npos) {
      userFolders.push_back(PathFromName(*chosen).parent_path());
    }
  }
  if (!loader.ScriptMayRead(path, userFolders)) {
    throw ErrorInfo{err::kPermissionDenied, std::string(source)};
  }
}

}  // namespace

bool Load(Interpreter& in, RunState& run, const CommandCall& line) {
  const std::string_view text = line.argument;
  if (StartsWithIgnoreCase(text, "vars")) return false;  // "<loadvars" is a command of its own
  const size_t close = args::FindOrEnd(text, '>');
  const int32_t section = args::SectionNumber(text.substr(0, close), line.source);
  if (section == run.section) return true;
  const std::string_view name = close < text.size() ? text.substr(close + 1) : std::string_view();
  RequireScriptMayRead(in, section, name, line.source);
  if (in.Context().loader.LoadSection(static_cast<int16_t>(section), name) ==
      ScriptLoader::kMissing) {
    throw ErrorInfo{err::kFileNotFound, std::string(line.source)};
  }
  return true;
}

bool LoadRun(Interpreter& in, RunState& run, const CommandCall& line) {
  const std::string_view text = line.argument;
  const size_t close = args::FindOrEnd(text, '>');
  const int32_t section = args::SectionNumber(text.substr(0, close), line.source);
  if (section == section::kSubliminals) {
    throw ErrorInfo{err::kInvalidSection, std::string(line.source)};
  }
  const std::string_view rest = close < text.size() ? text.substr(close + 1) : std::string_view();
  const size_t comma = args::FindOrEnd(rest, ',');
  RequireScriptMayRead(in, section, rest.substr(0, comma), line.source);
  if (in.Context().loader.LoadSection(static_cast<int16_t>(section), rest.substr(0, comma)) !=
      ScriptLoader::kLoaded) {
    throw ErrorInfo{err::kFileNotFound, std::string(line.source)};
  }
  in.RunNested(section, StartLine(rest, comma), line.source);
  run.ended = true;
  return true;
}

bool LoadCall(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  SectionTables& tables = in.Context().state.sections;
  if (tables.callDepth >= kMaxCallDepth) {
    throw ErrorInfo{err::kRecursionLimit, std::string(line.source)};
  }
  const std::string_view rest = line.argument;
  const size_t comma = args::FindOrEnd(rest, ',');
  const int32_t startLine = StartLine(rest, comma);
  RequireScriptMayRead(in, section::kCalled, rest.substr(0, comma), line.source);
  ++tables.callDepth;
  if (in.Context().loader.LoadSection(section::kCalled, rest.substr(0, comma)) !=
      ScriptLoader::kLoaded) {
    // The caller may itself be a called script: it must go on reading its own column.
    --tables.callDepth;
    throw ErrorInfo{err::kFileNotFound, std::string(line.source)};
  }
  try {
    in.RunNested(section::kCalled, startLine, line.source);
  } catch (const ErrorInfo&) {
    --tables.callDepth;  // refused before it ran, so its end will not lower the depth
    throw;
  }
  return true;
}

bool Pause(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  const int32_t milliseconds = RoundToInt32(NumberOf(line.argument));
  if (milliseconds < 1) throw ErrorInfo{err::kInvalidValue, std::string(line.source)};
  ScriptContext& ctx = in.Context();
  // The pause of a loop polling a watched key waits for the user; any other ends such a wait.
  ctx.host.AwaitUser(std::exchange(ctx.state.keys.pollingWatchedKey, false));
  WaitMilliseconds(ctx.loop, ctx.state.stopRequested, milliseconds);
  return true;
}

}  // namespace sylvor::commands
