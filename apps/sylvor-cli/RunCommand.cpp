/*
 * Runs a script, or the session the start-up settings describe, headlessly. Options are parsed
 * into RunOptions, the program folder is opened, start-up settings are read, the script is made
 * the sole induction, and configuration operations are applied with user values first. Then keys
 * and a halt time are scheduled on the driver, the session runs, and recorded event lines stream
 * to stdout, ending with an end line and, on request, the variables. Configuration operations come
 * after the script's session defaults so that --set can override them.
 */
#include "RunCommand.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ConfigCommand.h"
#include "SpeechCommands.h"
#include "base/TextUtil.h"
#include "engine/Sections.h"
#include "headless/HeadlessProgram.h"
#include "headless/KeyList.h"
#include "platform/ProgramFolder.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/Program.h"
#include "session/SessionWindow.h"

namespace sylvor::cli {

namespace {

// Lines run without any wait before a run counts as stuck in a loop.
constexpr int64_t kBusyLines = 1000000;

// Everything the command line sets, filled by ParseOptions before anything is opened.
struct RunOptions {
  std::optional<std::filesystem::path> home;
  uint64_t seed = 0;
  bool errors = false;
  bool vars = false;
  bool readAloud = false;
  bool paceByVoice = false;
  std::vector<ScheduledKey> keys;
  // Milliseconds at which the driver halts the run; absent means no halt time.
  std::optional<int64_t> until;
  ConfigOperations config;  // run before the script, --set with the user values first
  std::string script;
};

// Writes the message and returns false, for ParseOptions to return directly.
bool Fail(std::string_view message) {
  std::cerr << "sylvor-cli run: " << message << "\n";
  return false;
}

bool ParseOptions(std::span<const std::string_view> args, RunOptions& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--pace") {
      // --pace takes exactly voice or reading; only voice sets paceByVoice.
      if (!hasValue || (args[i + 1] != "voice" && args[i + 1] != "reading")) {
        return Fail("--pace needs voice or reading");
      }
      options.paceByVoice = args[++i] == "voice";
    } else if (arg == "--read-aloud") {
      options.readAloud = true;
    } else if (arg == "--home" || arg == "--seed" || arg == "--keys" || arg == "--until") {
      if (!hasValue) return Fail(std::string(arg) + " needs a value");
      const std::string_view value = args[++i];
      if (arg == "--home") {
        options.home = std::filesystem::path(value);
      } else if (arg == "--keys") {
        std::optional<std::vector<ScheduledKey>> keys = ParseKeyList(value);
        if (!keys) return Fail("--keys needs TIME:KEY[:HOLD],... with known key names");
        // Several --keys options add up; their lists are appended in order.
        options.keys.insert(options.keys.end(), keys->begin(), keys->end());
      } else if (arg == "--until") {
        int64_t until = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), until);
        if (ec != std::errc() || end != value.data() + value.size() || until < 0) {
          return Fail("--until needs a whole number of milliseconds");
        }
        options.until = until;
      } else if (arg == "--seed") {
        // Parsing into the unsigned seed refuses a leading minus sign.
        const auto [end, ec] =
            std::from_chars(value.data(), value.data() + value.size(), options.seed);
        if (ec != std::errc() || end != value.data() + value.size()) {
          return Fail("--seed needs a whole number");
        }
      }
    } else if (arg == "--errors") {
      options.errors = true;
    } else if (arg == "--vars") {
      options.vars = true;
    } else if (const int used = ParseConfigOption(args.subspan(i), options.config, "run")) {
      if (used < 0) return false;
      i += static_cast<size_t>(used) - 1;
    } else if (arg.starts_with("--")) {
      return Fail("unknown option " + std::string(arg));
    } else if (options.script.empty()) {
      options.script = arg;
    } else {
      return Fail("only one SCRIPT may be given");
    }
  }
  return true;
}

// Sets a run-time value named on the command line; false for an unknown name.
bool SetRunTimeValue(Program& program, std::string_view name, const std::string& value) {
  UserValues& user = program.state.user;
  if (name == "UserName") {
    user.name = value;
  } else if (name == "UserGender") {
    user.gender = value;
  } else if (name == "UserTrigger") {
    user.trigger = value;
  } else if (name == "UserAge") {
    // UserAge must be wholly a number in int16 range, so "200000" fails.
    int16_t age = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), age);
    if (ec != std::errc() || end != value.data() + value.size()) return false;
    user.age = age;
  } else {
    return false;
  }
  return true;
}

// A session as a prepared ritual would run it, with the script as its induction and no other
// component.
void PrepareScriptSession(Configuration& config, const std::string& script) {
  // Defaults come first, so the values set after them take effect over them.
  config.LoadRitualDefaults();
  config.InductionFile = script;
  config.SetValue(Setting::chkEnableInduction, 1);
  for (Setting off : {Setting::chkEnableDeepener, Setting::chkEnableSuggestions,
                      Setting::chkEnableWakener, Setting::chkEnableVideo, Setting::chkEnableAudio,
                      Setting::chkEnableCustom, Setting::chkEnableSubliminals}) {
    config.SetValue(off, 0);
  }
}

// The non-empty variables in number order and the user's values, after the run.
void PrintValues(const EngineState& state) {
  // Variable numbers are the vector indexes, starting at 0.
  for (size_t n = 0; n < state.variables.size(); ++n) {
    if (!state.variables[n].empty()) {
      std::cout << "var\t" << n << '\t' << EscapeField(state.variables[n]) << '\n';
    }
  }
  const std::pair<const char*, std::string> values[] = {
      {"UserName", state.user.name},
      {"UserGender", state.user.gender},
      {"UserTrigger", state.user.trigger},
      {"UserAge", std::to_string(state.user.age)}};
  for (const auto& [name, value] : values) {
    std::cout << "user\t" << name << '\t' << EscapeField(value) << '\n';
  }
}

}  // namespace

int RunCommand(std::span<const std::string_view> args) {
  RunOptions options;
  if (!ParseOptions(args, options)) return kUsageError;

  ProgramFolder folder = options.home ? ProgramFolder(std::filesystem::absolute(*options.home))
                                      : ProgramFolder::OfThisProgram();
  RecoverInterruptedWrites(folder);

  HeadlessProgram headless(std::move(folder));
  VirtualPlatform& platform = headless.platform;
  Program& program = headless.program;
  // Each recorded line goes to stdout as it is recorded, not at the end.
  platform.recorder.SetSink([](const std::string& line) { std::cout << line << '\n'; });
  VirtualSessionViewFactory views(platform.recorder, platform.loop);
  program.state.SetSeed(options.seed);
  program.ReadStartupSettings();
  if (!options.script.empty()) {
    // A missing script gives exit status 1, kept apart from usage errors.
    if (!FileExists(PathFromName(options.script))) {
      std::cerr << "sylvor-cli run: " << options.script << ": no such script file\n";
      return kMissingScript;
    }
    PrepareScriptSession(program.config, options.script);
  }
  // Applied after the script's session is prepared, so --set, --select or --defaults act on top of
  // it. UserName, UserGender, UserTrigger and UserAge go to the run's user values instead of the
  // configuration.
  if (!ApplyConfigOperations(program, options.config, platform.recorder,
                             [&program](std::string_view name, const std::string& value) {
                               return SetRunTimeValue(program, name, value);
                             })) {
    return kUsageError;
  }

  HeadlessDriver& driver = headless.driver;
  driver.SetBusyLimit(kBusyLines);
  // Keys and the halt time are scheduled before the session exists, at their given times.
  for (const ScheduledKey& key : options.keys) driver.PressKey(key.at, key.code, key.hold);
  if (options.until) driver.HaltAt(*options.until);

  const SessionLaunch launch{
      static_cast<int16_t>(program.config.Checked(Setting::optFullScreen) ? 2 : 0)};
  // Read-aloud gives the views lengths measured with the built-in voice and stores both
  // preferences; pace reading leaves the pace preference empty.
  if (options.readAloud) {
    views.ReadAloud(BuiltInVoiceLengths());
    program.preferences.Set(kReadAloudPreference, "1");
    program.preferences.Set(kVoicePacePreference, options.paceByVoice ? "voice" : "");
  }
  SessionWindow session(program.ForSession(), launch, views);
  // With --errors, each failing line is recorded as error, section, line, number and source.
  if (options.errors) {
    session.ScriptInterpreter().SetLineErrorObserver(
        [&platform](const RunState& run, const ErrorInfo& e) {
          platform.recorder.Record({"error", std::to_string(run.section), std::to_string(run.line),
                                    std::to_string(e.number), e.source});
        });
  }
  session.Run();
  // A lingering session waits on the event loop until a stop is requested, and only then does its
  // subliminal session end.
  if (session.Lingering()) {
    // Subliminals go on over the desktop until the run is halted.
    while (!program.state.stopRequested) platform.loop.WaitForEvents(EventLoop::kNoDeadline);
    session.EndSubliminalSession();
  }
  platform.recorder.Record({"end"});
  // Variables are printed after the end line.
  if (options.vars) PrintValues(program.state);
  std::cout.flush();
  return 0;
}

}  // namespace sylvor::cli
