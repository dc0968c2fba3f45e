/*
 * Parses the home folder and output form, then reads the ritual journal from the program folder
 * and prints it as JSON or as text in the system time zone.
 */
#include "JournalCommand.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "platform/ProgramFolder.h"
#include "rituals/RitualJournal.h"
#include "year/LocalTime.h"

namespace sylvor::cli {

int JournalCommand(std::span<const std::string_view> args) {
  std::optional<std::filesystem::path> home;
  bool json = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--home" && i + 1 < args.size()) {
      // --home with no following value falls to the error branch below.
      home = std::filesystem::absolute(std::filesystem::path(args[++i]));
    } else if (args[i] == "--json") {
      json = true;
    } else {
      std::cerr << "sylvor-cli journal: unknown option or missing value: " << args[i] << "\n";
      return kUsageError;
    }
  }
  const ProgramFolder folder = home ? ProgramFolder(*home) : ProgramFolder::OfThisProgram();
  RecoverInterruptedWrites(folder);
  const std::optional<std::vector<JournalEntry>> entries = RitualJournal(folder).Read();
  if (!entries) {
    std::cerr << "sylvor-cli journal: the journal cannot be read\n";
    // A journal that cannot be read is a failure, 1, not a usage error.
    return 1;
  }
  std::cout << (json ? JournalJson(*entries) : JournalText(*entries, SystemTimeZone()));
  return 0;
}

}  // namespace sylvor::cli
