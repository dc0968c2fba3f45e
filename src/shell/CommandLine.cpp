#include "shell/CommandLine.h"

namespace sylvor {

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine line;
  for (const std::string& word : words) {
    if (word.starts_with("/go")) {
      line.go = true;
    } else if (word.starts_with("/load=")) {
      line.loads.push_back(word.substr(6));
    } else if (word.starts_with("/exit")) {
      line.exit = true;
    } else if (word.starts_with("/notrayicon")) {
      line.noTrayIcon = true;
    }
    // "/nosubwindow", "/menuoff" and anything else are accepted without effect.
  }
  return line;
}

}  // namespace sylvor
