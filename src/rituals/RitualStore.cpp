#include "rituals/RitualStore.h"

#include <system_error>

#include "base/ErrorInfo.h"
#include "base/Numbers.h"
#include "base/TextCodec.h"
#include "engine/Sections.h"
#include "platform/FileIo.h"
#include "rituals/RitualName.h"
#include "settings/IniDocument.h"

namespace sylvor {

namespace {

constexpr size_t kIndexReadLimit = 254;
// No one keeps more rituals than this; a larger count comes from a damaged index.
constexpr int64_t kMaxRitualCount = 9999;
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kWriteFailure = " (the disk may be full or the folder read-only).";

// The index as a document; empty when it is missing or unreadable.
IniDocument ReadIndex(const std::filesystem::path& file) {
  std::optional<std::string> bytes = ReadFileBytes(file);
  return IniDocument::Parse(bytes ? DecodeText(std::move(*bytes)) : std::string());
}

// A value of the index as the program reads it: up to a NUL, and no longer than the read limit.
std::string IndexText(std::string_view value) {
  value = value.substr(0, value.find('\0'));
  return std::string(Utf8Prefix(value, kIndexReadLimit));
}

std::string IndexValue(const IniDocument& index, std::string_view section, std::string_view key) {
  return IndexText(index.Get(section, key).value_or(""));
}

StoreStatus SaveFailure(std::string_view name) {
  return {"The ritual \"" + std::string(name) + "\" could not be saved" +
          std::string(kWriteFailure)};
}

std::string ListKey(int64_t index) {
  return "list" + std::to_string(index);
}

// The count read as the script language reads a number ("2.0", "+2" and " 2" are 2), its
// whole part; 0 when it is no positive number, beyond kMaxRitualCount when it is huge.
int64_t ParseCount(std::string_view text) {
  double count = 0;
  try {
    count = NumberOf(text);
  } catch (const ErrorInfo&) {
    return kMaxRitualCount + 1;  // too large for a number at all
  }
  if (!(count >= 1)) return 0;
  if (count > static_cast<double>(kMaxRitualCount)) return kMaxRitualCount + 1;
  return static_cast<int64_t>(count);
}

// The index as it stands, to be changed and written back; nothing when it exists but cannot be
// read, so that a write never replaces what it could not read.
std::optional<IniDocument> IndexForUpdate(const std::filesystem::path& file) {
  std::error_code ec;
  std::string text;
  if (std::filesystem::exists(file, ec)) {
    std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) return std::nullopt;
    text = DecodeText(std::move(*bytes));
  }
  return IniDocument::Parse(text);
}

// Reads a file that may be missing: no value when it is, false when it exists but fails.
bool ReadOptionalFile(const std::filesystem::path& file, std::optional<std::string>& text) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return !ec;
  std::optional<std::string> bytes = ReadFileBytes(file);
  if (!bytes) return false;
  text = DecodeText(std::move(*bytes));
  return true;
}

}  // namespace

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += kCrLf;
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string WithoutFinalLineBreak(std::string text) {
  if (text.ends_with(kCrLf)) {
    text.resize(text.size() - 2);
  } else if (text.ends_with('\n') || text.ends_with('\r')) {
    text.pop_back();
  }
  return text;
}

std::filesystem::path RitualStore::IndexPath() const {
  return folder_.Join("notes\\Settings.ini");
}

std::filesystem::path RitualStore::NotesFolder() const {
  return folder_.Root() / "notes";
}

std::filesystem::path RitualStore::NotesFile(std::string_view name,
                                             std::string_view extension) const {
  return NotesFolder() / (std::string(name) + std::string(extension));
}

std::filesystem::path RitualStore::ScriptFile(std::string_view name) const {
  return folder_.Root() / "spells" / (std::string(name) + ".txt");
}

std::string RitualStore::ReadIndexValue(std::string_view section, std::string_view key,
                                        const std::filesystem::path& file) {
  return IndexValue(ReadIndex(file), section, key);
}

bool RitualStore::WriteIndexValue(std::string_view section, std::string_view key,
                                  std::string_view value, const std::filesystem::path& file) {
  std::optional<IniDocument> index = IndexForUpdate(file);
  if (!index) return false;
  index->Set(section, key, value);
  return WriteFileAtomically(file, index->Serialize());
}

bool RitualStore::CreateIndexIfMissing() {
  std::error_code ec;
  if (std::filesystem::exists(IndexPath(), ec)) return true;
  return WriteFileAtomically(IndexPath(), "[data]\r\nSpells = 0\r\n[List]\r\n");
}

int64_t RitualStore::ReadRitualCount() {
  const IniDocument index = ReadIndex(IndexPath());
  ritualCount_ = ParseCount(IndexValue(index, "DATA", "Spells"));
  if (ritualCount_ > kMaxRitualCount) {
    const auto list = index.Values("LIST");
    int64_t listed = 0;
    while (listed < kMaxRitualCount && list.contains(ListKey(listed))) ++listed;
    ritualCount_ = listed;
  }
  return ritualCount_;
}

std::vector<std::string> RitualStore::ReadRitualNames() const {
  const auto list = ReadIndex(IndexPath()).Values("LIST");
  std::vector<std::string> names;
  for (int64_t i = 0; i < ritualCount_; ++i) {
    const auto entry = list.find(ListKey(i));
    names.push_back(entry == list.end() ? std::string() : IndexText(entry->second));
  }
  return names;
}

StoreStatus RitualStore::AddRitual(std::string_view name, const std::vector<std::string>& rows,
                                   std::string_view inventory, std::string_view notes) {
  if (std::string problem = RitualNameProblem(name); !problem.empty()) {
    return {problem + " Nothing was saved."};
  }
  // The files and the index change together: a ritual is listed with its files or not at all.
  std::optional<IniDocument> index = IndexForUpdate(IndexPath());
  FileBatch batch(NotesFolder());
  int64_t count = ritualCount_ + 1;
  if (index) {
    // A hand-edited count may hide entries beyond it: the new entry takes the first free key
    // from the count on, so that no ritual is overwritten, and the hidden ones are listed again.
    int64_t slot = ritualCount_;
    while (index->Get("LIST", ListKey(slot))) ++slot;
    // A longer list would be read back as a damaged count, and its entries hidden.
    if (slot >= kMaxRitualCount) {
      return {"The Book of Shadows is full: it holds at most " + std::to_string(kMaxRitualCount) +
              " rituals. Nothing was saved."};
    }
    count = slot + 1;
    index->Set("LIST", ListKey(slot), name);
    index->Set("DATA", "Spells", std::to_string(count));
  }
  if (!index || !StageRitualFiles(batch, name, rows, inventory, notes) ||
      !batch.Stage(IndexPath(), index->Serialize()) || !batch.Commit()) {
    return SaveFailure(name);
  }
  ritualCount_ = count;
  return {};
}

StoreStatus RitualStore::SaveRitualFiles(std::string_view name,
                                         const std::vector<std::string>& rows,
                                         std::string_view inventory, std::string_view notes) {
  if (std::string problem = RitualNameProblem(name); !problem.empty()) {
    return {problem + " Nothing was saved."};
  }
  FileBatch batch(NotesFolder());
  if (!StageRitualFiles(batch, name, rows, inventory, notes) || !batch.Commit()) {
    return SaveFailure(name);
  }
  return {};
}

bool RitualStore::StageRitualFiles(FileBatch& batch, std::string_view name,
                                   const std::vector<std::string>& rows, std::string_view inventory,
                                   std::string_view notes) const {
  std::string script;
  for (const std::string& row : rows) (script += row) += kCrLf;
  return batch.Stage(ScriptFile(name), script) &&
         batch.Stage(NotesFile(name, ".rec"), WithCrLf(inventory) + "\r\n") &&
         batch.Stage(NotesFile(name, ".not"), WithCrLf(notes) + "\r\n", NewFileMode::kPrivate);
}

StoreStatus RitualStore::RemoveRitualEntry(std::vector<std::string> names, std::string_view name) {
  for (auto it = names.begin(); it != names.end(); ++it) {
    if (*it == name) {
      names.erase(it);
      break;
    }
  }
  std::string index = "[Data]\r\nSpells = " + std::to_string(names.size()) + "\r\n[LIST]\r\n";
  for (size_t i = 0; i < names.size(); ++i) {
    ((index += ListKey(static_cast<int64_t>(i))) += "=") += names[i];
    index += kCrLf;
  }
  if (!WriteFileAtomically(IndexPath(), index)) {
    return {"The list of rituals could not be written" + std::string(kWriteFailure) +
            " Nothing was removed."};
  }
  ritualCount_ = static_cast<int64_t>(names.size());
  return {};
}

std::optional<RitualFiles> RitualStore::ReadRitual(std::string_view name) const {
  if (!RitualNameProblem(name).empty()) return std::nullopt;
  RitualFiles ritual;
  std::optional<std::string> script;
  if (!ReadOptionalFile(NotesFile(name, ".not"), ritual.notes) ||
      !ReadOptionalFile(NotesFile(name, ".rec"), ritual.inventory) ||
      !ReadOptionalFile(ScriptFile(name), script)) {
    return std::nullopt;
  }
  if (ritual.notes) ritual.notes = WithoutFinalLineBreak(std::move(*ritual.notes));
  if (ritual.inventory) ritual.inventory = WithoutFinalLineBreak(std::move(*ritual.inventory));
  if (script) {
    for (std::string_view row : SplitLines(*script)) ritual.rows.emplace_back(row);
  }
  return ritual;
}

}  // namespace sylvor
