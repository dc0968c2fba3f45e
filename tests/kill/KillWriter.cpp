// A writer for the kill tests: saves over and over, as the program does, until it is killed,
// and after each save writes its number to standard output.
//   kill_writer edit HOME NAME   a ritual's three files, as the editor's Save writes them
//   kill_writer profile HOME     the user profile into sy.ini, as the profile window saves it
//   kill_writer journal HOME     one more entry into the ritual journal, as each session adds
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/EngineState.h"
#include "kill/KillContent.h"
#include "platform/ErrorReporter.h"
#include "platform/ProgramFolder.h"
#include "platform/virtual/VirtualPlatform.h"
#include "rituals/RitualJournal.h"
#include "rituals/RitualStore.h"
#include "rituals/UserProfile.h"
#include "settings/SettingsStore.h"

namespace {

void Report(int64_t stamp) {
  const std::string line = std::to_string(stamp) + "\n";
  if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) ::_exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace sylvor;
  if (argc < 3) return 2;
  const std::string mode = argv[1];
  const ProgramFolder folder{std::filesystem::path(argv[2])};
  if (mode == "edit" && argc == 4) {
    RitualStore store(folder);
    for (int64_t stamp = 1;; ++stamp) {
      const test::RitualContent ritual = test::RitualOfSave(stamp);
      if (!store.SaveRitualFiles(argv[3], ritual.rows, ritual.inventory, ritual.notes).Ok()) {
        return 1;
      }
      Report(stamp);
    }
  }
  if (mode == "profile" && argc == 3) {
    VirtualPlatform platform;
    ErrorReporter reporter(platform.dialogs);
    SettingsStore store(folder, reporter);
    UserValues user;
    for (int64_t stamp = 1;; ++stamp) {
      const test::ProfileContent profile = test::ProfileOfSave(stamp);
      if (!SaveUserProfile({profile.name, profile.trigger, profile.male}, store, user)) return 1;
      Report(stamp);
    }
  }
  if (mode == "journal" && argc == 3) {
    const RitualJournal journal(folder);
    for (int64_t stamp = 1;; ++stamp) {
      if (!journal.Append(test::JournalEntryOfSave(stamp))) return 1;
      Report(stamp);
    }
  }
  return 2;
}
