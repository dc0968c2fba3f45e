/*
 * Turns the configuration options shared by the config and run commands into a list of operations,
 * then applies them to a program in command-line order and can print the resulting settings.
 * Parsing and applying are separate steps: run collects the operations among its own options and
 * applies them after preparing its session. The config command applies them to a program on a
 * virtual platform, prints any recorded event lines, then every setting.
 */
#include "ConfigCommand.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

#include "RunCommand.h"
#include "base/ErrorInfo.h"
#include "base/TextUtil.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/ScreenSize.h"
#include "settings/ConfigurationNames.h"

namespace sylvor::cli {

namespace {

// ORDER: kinds 1 to 9 of SelectFile.
constexpr std::string_view kKindNames[] = {"induction", "deepener",    "spell",
                                           "wakener",   "audio",       "video",
                                           "character", "subliminals", "voice"};

// Returns -1, the value ParseConfigOption passes back to mean a usage error was already told.
int Usage(std::string_view command, std::string_view message) {
  std::cerr << "sylvor-cli " << command << ": " << message << "\n";
  return -1;
}

// Parses the whole text as Number or gives nothing; for float, "5.7" gives 5.7 and "5.7x" nothing.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int ParseConfigOption(std::span<const std::string_view> args, ConfigOperations& config,
                      std::string_view command) {
  const std::string_view arg = args[0];
  // --rules takes no value, so it consumes one argument.
  if (arg == "--rules") {
    ConfigOperation op;
    op.kind = ConfigOperation::Kind::kRules;
    op.text = arg;
    config.operations.push_back(std::move(op));
    return 1;
  }
  if (arg != "--load" && arg != "--defaults" && arg != "--set" && arg != "--select" &&
      arg != "--screen") {
    return 0;
  }
  if (args.size() < 2) return Usage(command, std::string(arg) + " needs a value");
  const std::string_view value = args[1];
  ConfigOperation op;
  op.text = std::string(arg) + " " + std::string(value);
  if (arg == "--load") {
    // The kind stays kLoad, the default.
    op.name = value;
  } else if (arg == "--defaults") {
    const auto version = ParseNumber<float>(value);
    if (!version) return Usage(command, "--defaults needs a version number such as 5.7");
    op.kind = ConfigOperation::Kind::kDefaults;
    op.version = *version;
    // --preset is taken only right after the version, consuming a third argument.
    if (args.size() > 2 && args[2] == "--preset") {
      op.preset = true;
      op.text += " --preset";
      config.operations.push_back(std::move(op));
      return 3;
    }
  } else if (arg == "--set") {
    // The split is at the first '=', so the value may hold more: "a=b=c" sets a to "b=c".
    const size_t eq = value.find('=');
    if (eq == std::string_view::npos) return Usage(command, "--set needs NAME=VALUE");
    op.kind = ConfigOperation::Kind::kSet;
    op.name = value.substr(0, eq);
    op.value = value.substr(eq + 1);
  } else if (arg == "--select") {
    const size_t colon = value.find(':');
    if (colon == std::string_view::npos) return Usage(command, "--select needs KIND:NAME");
    const std::string_view kind = value.substr(0, colon);
    op.kind = ConfigOperation::Kind::kSelect;
    op.name = value.substr(colon + 1);
    // Names match case-insensitively and map to their position plus one, so "Spell" gives 3.
    for (size_t i = 0; i < std::size(kKindNames); ++i) {
      if (EqualsIgnoreCase(kind, kKindNames[i])) op.section = static_cast<int16_t>(i + 1);
    }
    if (op.section == 0) {
      // Otherwise KIND must be wholly a 16-bit number, used as given.
      const auto number = ParseNumber<int16_t>(kind);
      if (!number) return Usage(command, "--select KIND is 1 to 9 or a name such as spell");
      op.section = *number;
    }
  } else {
    // --screen is split at the first 'x'; with none, the height is missing and the value is
    // refused. It only sets the screen and adds no operation.
    const size_t x = value.find('x');
    const auto width = ParseNumber<int32_t>(value.substr(0, x));
    const auto height =
        x == std::string_view::npos ? std::nullopt : ParseNumber<int32_t>(value.substr(x + 1));
    if (!width || !height || *width <= 0 || *height <= 0) {
      return Usage(command, "--screen needs WIDTHxHEIGHT in pixels, such as 1024x768");
    }
    config.screen = {*width, *height};
    return 2;
  }
  config.operations.push_back(std::move(op));
  return 2;
}

bool ApplyConfigOperations(Program& program, const ConfigOperations& config,
                           EventRecorder& recorder, const ExtraSetter& extra) {
  // The deterministic screen, recorded as start-up records the desktop's.
  RecordScreenSize(program.screen, FixedDisplay(config.screen.width, config.screen.height));
  // The recorded size is in twips; divided by kTwipsPerPixel it gives the pixel size the session
  // file reader gets.
  const ScreenPixels screen{program.screen.width / kTwipsPerPixel,
                            program.screen.height / kTwipsPerPixel};
  Configuration& settings = program.config;
  // Operations run in the given order, so a later --set overrides an earlier --load or --defaults
  // for the same setting.
  for (const ConfigOperation& op : config.operations) {
    try {
      switch (op.kind) {
        case ConfigOperation::Kind::kLoad:
          settings.LoadFromCommandLine = true;
          SessionFileReader(settings, program.reporter, program.dialogs, screen).Load(op.name);
          break;
        case ConfigOperation::Kind::kDefaults:
          settings.LoadDefaults(op.version, op.preset);
          break;
        case ConfigOperation::Kind::kSet:
          // The extra setter gets each name first; only names it refuses reach the configuration.
          if (extra && extra(op.name, op.value)) break;
          if (!SetConfigurationValue(settings, op.name, op.value)) {
            std::cerr << "sylvor-cli: --set " << op.name << ": unknown name or bad value\n";
            // An unknown name stops at once, leaving later operations unapplied.
            return false;
          }
          break;
        case ConfigOperation::Kind::kSelect:
          settings.SelectFile(op.name, op.section);
          break;
        case ConfigOperation::Kind::kRules:
          settings.RunComponentRules();
          break;
      }
    } catch (const ErrorInfo& error) {
      // What a caller's failure handling sees of a refused value.
      recorder.Record({"error", op.text, std::to_string(error.number), error.source});
    }
  }
  return true;
}

void PrintConfiguration(const Configuration& config, std::ostream& out) {
  for (const auto& [name, value] : ConfigurationValues(config)) {
    out << name << '=' << EscapeField(value) << '\n';
  }
}

int ConfigCommand(std::span<const std::string_view> args) {
  std::optional<std::filesystem::path> home;
  ConfigOperations config;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--home") {
      if (i + 1 >= args.size()) {
        Usage("config", "--home needs a value");
        return kUsageError;
      }
      home = std::filesystem::path(args[++i]);
      continue;
    }
    // Each option is handed the rest of the arguments and reports how many it consumed.
    const int used = ParseConfigOption(args.subspan(i), config, "config");
    if (used < 0) return kUsageError;
    if (used == 0) {
      Usage("config", "unknown option " + std::string(args[i]));
      return kUsageError;
    }
    // Minus one because the loop's own increment takes the last: --set A=B uses 2, moving i on by
    // 1 here.
    i += static_cast<size_t>(used) - 1;
  }

  ProgramFolder folder =
      home ? ProgramFolder(std::filesystem::absolute(*home)) : ProgramFolder::OfThisProgram();
  RecoverInterruptedWrites(folder);
  VirtualPlatform platform;
  Program program(std::move(folder), platform.loop, platform.dialogs);
  if (!ApplyConfigOperations(program, config, platform.recorder)) return kUsageError;
  // Event lines recorded while applying, such as refused values, come before the settings.
  for (const std::string& line : platform.recorder.Lines()) std::cout << line << '\n';
  PrintConfiguration(program.config, std::cout);
  std::cout.flush();
  return 0;
}

}  // namespace sylvor::cli
