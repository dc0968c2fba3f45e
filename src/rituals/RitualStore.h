#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileIo.h"
#include "platform/ProgramFolder.h"

namespace sylvor {

// What a ritual's files hold. A missing notes or inventory file gives no value, a missing
// script no rows. The line break that ends the notes and inventory files is not part of them.
struct RitualFiles {
  std::optional<std::string> notes;
  std::optional<std::string> inventory;
  std::vector<std::string> rows;
};

// The outcome of a change to the store: empty, or a sentence telling the user what failed.
struct StoreStatus {
  std::string failure;
  bool Ok() const { return failure.empty(); }
};

// The Book of Shadows on disk: the index notes/Settings.ini with the count and the names, and
// for a ritual N the files notes/N.rec (inventory), notes/N.not (notes) and spells/N.txt
// (script). Files are written whole and crash-safe, a ritual's files and its entry together;
// the store makes files, never folders.
class RitualStore {
 public:
  explicit RitualStore(const ProgramFolder& folder) : folder_(folder) {}

  std::filesystem::path IndexPath() const;
  // The key's value, at most 254 characters and ending at a NUL; empty text when the file,
  // the section or the key is missing. Names of sections and keys ignore letter case.
  static std::string ReadIndexValue(std::string_view section, std::string_view key,
                                    const std::filesystem::path& file);
  // Sets the key, creating the file, the section and the key as needed; false on failure.
  static bool WriteIndexValue(std::string_view section, std::string_view key,
                              std::string_view value, const std::filesystem::path& file);

  // Writes "[data]", "Spells = 0", "[List]" when there is no index; false when that failed.
  bool CreateIndexIfMissing();
  // Reads "Spells" into RitualCount as the script language reads a number, its whole part: 0
  // when missing or no positive number; a count far beyond what a person keeps (a damaged
  // file) becomes the number of names listed from list0 on.
  int64_t ReadRitualCount();
  int64_t RitualCount() const { return ritualCount_; }
  // The names list0 to list(RitualCount - 1); a missing key is an empty name.
  std::vector<std::string> ReadRitualNames() const;

  // Adds a list entry and writes the three files, all or none; a second ritual of a name
  // overwrites the files of the first. The entry never replaces one that exists: it takes the
  // first free key from the count on.
  StoreStatus AddRitual(std::string_view name, const std::vector<std::string>& rows,
                        std::string_view inventory, std::string_view notes);
  // Rewrites the three files of a ritual, all or none; the index is not touched.
  StoreStatus SaveRitualFiles(std::string_view name, const std::vector<std::string>& rows,
                              std::string_view inventory, std::string_view notes);
  // Removes the first entry equal to `name` from `names` (the list in index order) and writes
  // the whole index again; the ritual's files stay.
  StoreStatus RemoveRitualEntry(std::vector<std::string> names, std::string_view name);
  // The ritual's files, or nothing when one of them exists but cannot be read.
  std::optional<RitualFiles> ReadRitual(std::string_view name) const;

 private:
  std::filesystem::path NotesFolder() const;
  std::filesystem::path NotesFile(std::string_view name, std::string_view extension) const;
  std::filesystem::path ScriptFile(std::string_view name) const;
  bool StageRitualFiles(FileBatch& batch, std::string_view name,
                        const std::vector<std::string>& rows, std::string_view inventory,
                        std::string_view notes) const;

  const ProgramFolder& folder_;
  int64_t ritualCount_ = 0;
};

// Text with every line break as CR LF, as the store's files keep it.
std::string WithCrLf(std::string_view text);
// The text without the one line break that ends it, if any.
std::string WithoutFinalLineBreak(std::string text);

}  // namespace sylvor
