#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sylvor {

// The switches of the program's command line. Each argument word is one switch, compared with
// its letter case by its beginning, so "/gofast" counts as "/go" and "/GO" as nothing.
struct CommandLine {
  bool go = false;          // "/go": start the ritual at once
  bool exit = false;        // "/exit": end the program when the session ends
  bool noTrayIcon = false;  // "/notrayicon"
  // "/load=PATH", in the order given; each is loaded when it is met.
  std::vector<std::string> loads;
};

CommandLine ParseCommandLine(const std::vector<std::string>& words);

}  // namespace sylvor
