#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/virtual/EventRecorder.h"
#include "session/Program.h"
#include "settings/SessionFileReader.h"

namespace sylvor::cli {

// One operation on the session configuration, as the command line gives it.
struct ConfigOperation {
  enum class Kind { kLoad, kDefaults, kSet, kSelect, kRules };
  Kind kind = Kind::kLoad;
  std::string text;   // the option as given, for error lines
  std::string name;   // --load: the file; --set: the name; --select: the file name
  std::string value;  // --set: the value
  float version = 0;  // --defaults
  bool preset = false;
  int16_t section = 0;  // --select
};

struct ConfigOperations {
  std::vector<ConfigOperation> operations;
  ScreenPixels screen;  // the deterministic screen unless --screen says otherwise
};

// Reads the configuration option at args[0] with its values (--load FILE, --defaults VERSION
// [--preset], --set NAME=VALUE, --select KIND:NAME, --rules, --screen WxH): the number of
// arguments it took, 0 when args[0] is no such option, -1 after a usage error (told on stderr).
int ParseConfigOption(std::span<const std::string_view> args, ConfigOperations& config,
                      std::string_view command);

// A value outside the configuration that --set sets first (the user values of `run`); false
// when the name is not one of them or the value is bad.
using ExtraSetter = std::function<bool(std::string_view name, const std::string& value)>;

// Records the screen size as the program's, then applies the operations in order. A refused value
// is recorded as an `error` line (OPTION, NUMBER, SOURCE); false after a usage error (an unknown
// name, told on stderr).
bool ApplyConfigOperations(Program& program, const ConfigOperations& config,
                           EventRecorder& recorder, const ExtraSetter& extra = {});

// One NAME=VALUE line per setting, in a stable order.
void PrintConfiguration(const Configuration& config, std::ostream& out);

// `sylvor-cli config [--home DIR] [--screen WxH] [OPS...]`: 0, or 2 for bad usage.
int ConfigCommand(std::span<const std::string_view> args);

}  // namespace sylvor::cli
