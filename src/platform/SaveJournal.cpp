#include "platform/SaveJournal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "platform/FileIo.h"

namespace sylvor {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMark = ".sylvor-";
constexpr size_t kUniqueLength = 6;  // mkstemp's "XXXXXX"
constexpr std::string_view kJournalPrefix = "sylvor-";
constexpr std::string_view kJournalExtension = ".journal";
// The journal: its header, then a temporary file and its target per rename, then the end
// mark; every field ends in a NUL, which no file name holds.
constexpr std::string_view kHeader = "sylvor save journal 1";
constexpr std::string_view kEnd = "end";

std::string Relative(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return relative.empty() ? path.string() : relative.string();
}

}  // namespace

std::string TempTemplateFor(const fs::path& target) {
  return target.string() + std::string(kTempMark) + std::string(kUniqueLength, 'X');
}

bool IsTempName(std::string_view fileName) {
  if (fileName.size() <= kTempMark.size() + kUniqueLength) return false;
  const size_t mark = fileName.size() - kUniqueLength - kTempMark.size();
  return fileName.substr(mark, kTempMark.size()) == kTempMark &&
         IsUniqueNamePart(fileName.substr(mark + kTempMark.size()));
}

std::optional<LockedFile> WriteJournal(const fs::path& folder,
                                       const std::vector<StagedRename>& renames) {
  std::string text(kHeader);
  text += '\0';
  for (const StagedRename& rename : renames) {
    ((text += Relative(rename.temp, folder)) += '\0') += Relative(rename.target, folder);
    text += '\0';
  }
  (text += kEnd) += '\0';
  std::optional<LockedFile> journal = LockedFile::Create(
      (folder / (std::string(kJournalPrefix) + "XXXXXX")).string() + std::string(kJournalExtension),
      static_cast<int>(kJournalExtension.size()));
  if (!journal) return std::nullopt;
  if (!journal->Write(text) || !journal->Sync() || !SyncFolder(folder)) {
    std::remove(journal->Path().c_str());
    return std::nullopt;
  }
  return journal;
}

bool IsJournalName(std::string_view fileName) {
  const size_t length = kJournalPrefix.size() + kUniqueLength + kJournalExtension.size();
  return fileName.size() == length && fileName.starts_with(kJournalPrefix) &&
         fileName.ends_with(kJournalExtension) &&
         IsUniqueNamePart(fileName.substr(kJournalPrefix.size(), kUniqueLength));
}

std::optional<std::vector<StagedRename>> ReadJournal(const fs::path& journal) {
  const std::optional<std::string> bytes = ReadFileBytes(journal);
  if (!bytes) return std::nullopt;
  std::vector<std::string_view> fields;
  std::string_view rest = *bytes;
  while (!rest.empty()) {
    const size_t end = rest.find('\0');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    fields.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  if (fields.size() < 2 || fields.front() != kHeader || fields.back() != kEnd ||
      fields.size() % 2 != 0) {
    return std::nullopt;
  }
  const fs::path folder = journal.parent_path();
  std::vector<StagedRename> renames;
  for (size_t i = 1; i + 1 < fields.size(); i += 2) {
    StagedRename rename{(folder / fields[i]).lexically_normal(),
                        (folder / fields[i + 1]).lexically_normal()};
    const std::string temp = rename.temp.filename().string();
    const std::string target = rename.target.filename().string();
    const bool tempOfTarget = rename.temp.parent_path() == rename.target.parent_path() &&
                              !target.empty() && temp.starts_with(target) &&
                              temp.size() == target.size() + kTempMark.size() + kUniqueLength &&
                              IsTempName(temp);
    if (!tempOfTarget) return std::nullopt;
    renames.push_back(std::move(rename));
  }
  return renames;
}

void FinishRenames(const std::vector<StagedRename>& renames) {
  std::set<fs::path> folders;
  for (const StagedRename& rename : renames) {
    // Only a file of this user's own goes over its target.
    struct stat temp {};
    if (::lstat(rename.temp.c_str(), &temp) == 0 && S_ISREG(temp.st_mode) &&
        temp.st_uid == ::geteuid()) {
      std::rename(rename.temp.c_str(), rename.target.c_str());
    }
    folders.insert(rename.target.parent_path());
  }
  for (const fs::path& folder : folders) SyncFolder(folder);
}

}  // namespace sylvor
