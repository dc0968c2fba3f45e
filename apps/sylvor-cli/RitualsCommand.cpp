/*
 * Dispatches a ritual-store action named on the command line. An optional leading --home pair
 * picks the program folder, the next argument names the action, and the rest are its arguments.
 * The store is opened on that folder before dispatch, and each action checks its own argument
 * count: add loosely, the others exactly. Actions report through Fail, which writes the message
 * and returns the given status.
 */
#include "RitualsCommand.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "base/TextCodec.h"
#include "base/TextUtil.h"
#include "engine/Sections.h"
#include "platform/FileIo.h"
#include "platform/ProgramFolder.h"
#include "rituals/Catalogue.h"
#include "rituals/RitualStore.h"
#include "rituals/WheelRites.h"

namespace sylvor::cli {

namespace {

constexpr int kFailure = 1;

int Fail(int status, std::string_view message) {
  std::cerr << "sylvor-cli rituals: " << message << "\n";
  return status;
}

// A text file given on the command line; nothing when it cannot be read.
std::optional<std::string> ReadTextFile(std::string_view name) {
  std::optional<std::string> bytes = ReadFileBytes(std::filesystem::path(name));
  if (!bytes) return std::nullopt;
  return DecodeText(std::move(*bytes));
}

// Exact, case-sensitive match against the stored names.
bool Listed(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

int List(RitualStore& store) {
  for (const std::string& name : store.ReadRitualNames()) {
    std::cout << EscapeField(name) << "\n";
  }
  return 0;
}

// Every file the catalogue's pages and the Wheel's rites load, under its folder, each once.
int Files() {
  std::vector<std::string> files;
  // Keeps first-seen order and drops repeats with a linear search, so the shared audio file
  // appears once.
  const auto add = [&files](std::string file) {
    if (std::find(files.begin(), files.end(), file) == files.end())
      files.push_back(std::move(file));
  };
  // Pointers let the two page lists be walked as one without copying the specs.
  std::vector<const RitualPageSpec*> pages;
  for (const RitualPageSpec& page : RitualPages()) pages.push_back(&page);
  for (const RitualPageSpec& page : WheelRitePages()) pages.push_back(&page);
  for (const RitualPageSpec* spec : pages) {
    const RitualPageSpec& page = *spec;
    add("spells/" + page.script);
    add("audio/" + std::string(kRitualAudio));
    add("videos/" + page.video);
    add("subliminals/" + page.subliminals);
  }
  for (const std::string& file : files) std::cout << file << "\n";
  return 0;
}

int Show(RitualStore& store, std::string_view name) {
  // Checking the name list first gives a missing ritual its own message, separate from files that
  // exist but cannot be read.
  if (!Listed(store.ReadRitualNames(), name)) {
    return Fail(kFailure, "no ritual named '" + std::string(name) + "'");
  }
  const std::optional<RitualFiles> ritual = store.ReadRitual(name);
  if (!ritual) return Fail(kFailure, "the files of '" + std::string(name) + "' cannot be read");
  if (ritual->notes) std::cout << "notes\t" << EscapeField(*ritual->notes) << "\n";
  if (ritual->inventory) {
    std::cout << "inventory\t" << EscapeField(*ritual->inventory) << "\n";
  }
  for (const std::string& row : ritual->rows) {
    std::cout << "row\t" << EscapeField(row) << "\n";
  }
  return 0;
}

int Add(RitualStore& store, std::span<const std::string_view> args) {
  // NAME and ROWS_FILE are required and INVENTORY and NOTES optional, so 2 to 4 arguments.
  if (args.size() < 2 || args.size() > 4) return Fail(kUsageError, "add needs NAME ROWS_FILE");
  // Files not given stay empty strings.
  std::string texts[3];  // rows, inventory, notes
  for (size_t i = 1; i < args.size(); ++i) {
    std::optional<std::string> text = ReadTextFile(args[i]);
    if (!text) return Fail(kFailure, std::string(args[i]) + ": cannot read the file");
    // args[1] goes to texts[0], so the file order is rows, inventory, notes.
    texts[i - 1] = std::move(*text);
  }
  if (!store.CreateIndexIfMissing()) return Fail(kFailure, "the index cannot be created");
  // The views point into texts[0], which lives until the call below returns.
  const std::vector<std::string_view> lines = SplitLines(texts[0]);
  const StoreStatus status =
      store.AddRitual(args[0], {lines.begin(), lines.end()}, WithoutFinalLineBreak(texts[1]),
                      WithoutFinalLineBreak(texts[2]));
  return status.Ok() ? 0 : Fail(kFailure, status.failure);
}

int Remove(RitualStore& store, std::string_view name) {
  std::vector<std::string> names = store.ReadRitualNames();
  if (!Listed(names, name)) return Fail(kFailure, "no ritual named '" + std::string(name) + "'");
  const StoreStatus status = store.RemoveRitualEntry(std::move(names), name);
  return status.Ok() ? 0 : Fail(kFailure, status.failure);
}

}  // namespace

int RitualsCommand(std::span<const std::string_view> args) {
  std::optional<std::filesystem::path> home;
  // --home is recognised only as the first two arguments; elsewhere it is an unknown action or
  // argument.
  if (args.size() >= 2 && args[0] == "--home") {
    home = std::filesystem::absolute(std::filesystem::path(args[1]));
    args = args.subspan(2);
  }
  if (args.empty()) return Fail(kUsageError, "no action given");
  const std::string_view action = args[0];
  const std::span<const std::string_view> rest = args.subspan(1);

  const ProgramFolder folder = home ? ProgramFolder(*home) : ProgramFolder::OfThisProgram();
  RecoverInterruptedWrites(folder);
  RitualStore store(folder);
  store.ReadRitualCount();

  // files uses no store, yet the store is opened above for every action.
  if (action == "list" && rest.empty()) return List(store);
  if (action == "files" && rest.empty()) return Files();
  if (action == "show" && rest.size() == 1) return Show(store, rest[0]);
  // add passes all remaining arguments; Add checks their count.
  if (action == "add") return Add(store, rest);
  if (action == "remove" && rest.size() == 1) return Remove(store, rest[0]);
  // Any action with the wrong number of arguments also ends here as a usage error, 2.
  return Fail(kUsageError, "unknown action or wrong number of arguments: " + std::string(action));
}

}  // namespace sylvor::cli
