/*
 * Stages a save batch on disk so that it can be finished after a crash. WriteJournal writes one
 * locked journal per folder that the batch renames into, all under one file name. At start-up,
 * FinishAbandonedJournal reads a journal with ReadJournalContent and gathers its partner journals
 * through the folder names each one lists. Only when all of them read whole does it pass their
 * renames to FinishRenames, and then it deletes them. TempTemplateFor makes the temporary file
 * names, and IsTempName recognises them.
 */
#include "platform/SaveJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <set>

#include "platform/FileIo.h"

namespace sylvor {

namespace {

namespace fs = std::filesystem;

// A temporary name is the target's name, then this mark, then mkstemp's six unique characters, so
// it is always 14 characters longer than its target's name.
constexpr std::string_view kTempMark = ".sylvor-";
constexpr size_t kUniqueLength = 6;  // mkstemp's "XXXXXX"
constexpr std::string_view kJournalPrefix = "sylvor-";
constexpr std::string_view kJournalExtension = ".journal";
// The journal: its header, the number of the batch's other journals and their folders' names,
// then a temporary file and its target per rename, then the end mark; every field ends in a
// NUL, which no file name holds.
constexpr std::string_view kHeader = "sylvor save journal 2";
// What versions before several journals a batch wrote: one folder's renames, nothing more.
constexpr std::string_view kHeaderOfOneFolder = "sylvor save journal 1";
// ReadJournalContent rejects a journal whose last field is not this, so a journal written only in
// part never counts.
constexpr std::string_view kEnd = "end";

// A name within one folder: no separator, not "." or "..".
bool IsPlainName(std::string_view name) {
  // Empty is refused too, so a path ending in a separator, whose filename() is empty, never
  // passes.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

// For example, "/x/notes/n.txt" gives "/x/notes/n.txt.sylvor-XXXXXX", whose six X mkstemp then
// fills in.
std::string TempTemplateFor(const fs::path& target) {
  return target.string() + std::string(kTempMark) + std::string(kUniqueLength, 'X');
}

bool IsTempName(std::string_view fileName) {
  // At least one character must come before the mark, as the target's name; a name of exactly 14
  // characters holds only the mark and the unique part.
  if (fileName.size() <= kTempMark.size() + kUniqueLength) return false;
  // The mark must start exactly 14 characters from the end, right before the last six.
  const size_t mark = fileName.size() - kUniqueLength - kTempMark.size();
  return fileName.substr(mark, kTempMark.size()) == kTempMark &&
         IsUniqueNamePart(fileName.substr(mark + kTempMark.size()));
}

// Returns nothing when a target folder is not a sibling of `folder` with a plain name, when a
// journal cannot be made or written, or after 16 names that were taken somewhere; after a write
// failure, every journal it made is deleted first.
std::optional<JournalFiles> WriteJournal(const fs::path& folder,
                                         const std::vector<StagedRename>& renames) {
  // The renames by folder, the journal's own folder first.
  std::vector<std::pair<fs::path, std::vector<const StagedRename*>>> byFolder{{folder, {}}};
  // Folders keep the order in which they first appear, and the journal's own folder gets a journal
  // even when none of its files are renamed.
  for (const StagedRename& rename : renames) {
    const fs::path parent = rename.target.parent_path();
    auto it = std::find_if(byFolder.begin(), byFolder.end(),
                           [&](const auto& entry) { return entry.first == parent; });
    if (it == byFolder.end()) it = byFolder.insert(byFolder.end(), {parent, {}});
    it->second.push_back(&rename);
  }
  // A journal names the others by their folders' names beside its own.
  for (const auto& [other, unused] : byFolder) {
    // Every folder, the journal's own included, must share the journal folder's parent, because a
    // reader finds a partner journal as parent / folder name / same file name.
    if (other.parent_path() != folder.parent_path() || !IsPlainName(other.filename().string())) {
      return std::nullopt;
    }
  }
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::vector<LockedFile> files;
    // The six unique characters sit before ".journal", whose length is passed along with the
    // template.
    std::optional<LockedFile> first =
        LockedFile::Create((folder / (std::string(kJournalPrefix) + "XXXXXX")).string() +
                               std::string(kJournalExtension),
                           static_cast<int>(kJournalExtension.size()));
    if (!first) return std::nullopt;
    const std::string name = fs::path(first->Path()).filename().string();
    files.push_back(std::move(*first));
    bool taken = false;
    int error = 0;
    for (size_t i = 1; i < byFolder.size() && !taken; ++i) {
      // Every other folder must take exactly the name the first journal got, since readers look
      // for that same file name beside it.
      std::optional<LockedFile> other = LockedFile::CreateExact(byFolder[i].first / name);
      if (other) {
        files.push_back(std::move(*other));
      } else {
        taken = true;
        // errno is taken right after the failure, before removeAll's calls could change it.
        error = errno;
      }
    }
    const auto removeAll = [&files] {
      for (const LockedFile& file : files) std::remove(file.Path().c_str());
    };
    if (taken) {  // that name was in use in another folder: another one for all
      removeAll();
      // Only a name clash is worth another name; any other failure, such as a folder that cannot
      // be written, gives up.
      if (error != EEXIST) return std::nullopt;
      continue;
    }
    // Journal i lists the other folders and only the renames whose target lies in its own folder.
    // For example, with renames into notes and spells and the journal kept in notes, the notes
    // journal holds "1", "spells" and the notes pairs, and the spells journal holds "1", "notes"
    // and its own pairs.
    for (size_t i = 0; i < byFolder.size(); ++i) {
      std::string text(kHeader);
      text += '\0';
      (text += std::to_string(byFolder.size() - 1)) += '\0';
      for (size_t j = 0; j < byFolder.size(); ++j) {
        if (j != i) (text += byFolder[j].first.filename().string()) += '\0';
      }
      for (const StagedRename* rename : byFolder[i].second) {
        ((text += rename->temp.filename().string()) += '\0') += rename->target.filename().string();
        text += '\0';
      }
      (text += kEnd) += '\0';
      // Each journal and its folder entry are flushed before return, so the renames may begin once
      // the caller has the JournalFiles.
      if (!files[i].Write(text) || !files[i].Sync() || !SyncFolder(byFolder[i].first)) {
        removeAll();
        return std::nullopt;
      }
    }
    return JournalFiles(std::move(files));
  }
  return std::nullopt;
}

bool IsJournalName(std::string_view fileName) {
  // 7 + 6 + 8 = 21 characters: "sylvor-", six unique characters, then ".journal".
  const size_t length = kJournalPrefix.size() + kUniqueLength + kJournalExtension.size();
  return fileName.size() == length && fileName.starts_with(kJournalPrefix) &&
         fileName.ends_with(kJournalExtension) &&
         IsUniqueNamePart(fileName.substr(kJournalPrefix.size(), kUniqueLength));
}

std::optional<JournalContent> ReadJournalContent(const fs::path& journal) {
  const std::optional<std::string> bytes = ReadFileBytes(journal);
  if (!bytes) return std::nullopt;
  std::vector<std::string_view> fields;
  std::string_view rest = *bytes;
  // Every field must end in a NUL; trailing bytes without one mean the write stopped midway.
  while (!rest.empty()) {
    const size_t end = rest.find('\0');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    fields.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  // At least a header and the end mark are needed; a version-1 journal with no renames is just
  // those two.
  if (fields.size() < 2 || fields.back() != kEnd) return std::nullopt;
  JournalContent content;
  size_t first = 1;
  if (fields.front() == kHeader) {
    size_t others = 0;
    const std::string_view count = fields[1];
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), others);
    // The count must be digits only, and bounding it by the number of fields keeps 2 + others from
    // overflowing.
    if (error != std::errc() || end != count.data() + count.size() || others > fields.size()) {
      return std::nullopt;
    }
    first = 2 + others;
    // The listed folder names must all come before the end mark. For example, six fields with
    // count "1" give first = 3, which leaves fields 3 and 4 as one pair.
    if (first > fields.size() - 1) return std::nullopt;
    for (size_t i = 2; i < first; ++i) {
      if (!IsPlainName(fields[i])) return std::nullopt;
      content.otherFolders.emplace_back(fields[i]);
    }
  } else if (fields.front() != kHeaderOfOneFolder) {
    return std::nullopt;
  }
  // The fields between the folder names and the end mark must pair up as temporary name and target
  // name.
  if ((fields.size() - 1 - first) % 2 != 0) return std::nullopt;
  const fs::path folder = journal.parent_path();
  for (size_t i = first; i + 1 < fields.size(); i += 2) {
    const std::string_view temp = fields[i];
    const std::string_view target = fields[i + 1];
    // Plain names only, as the writer writes them: no other folder, no absolute path, no "..".
    const bool tempOfTarget =
        IsPlainName(temp) && IsPlainName(target) && temp.starts_with(target) &&
        temp.size() == target.size() + kTempMark.size() + kUniqueLength && IsTempName(temp);
    // A temporary name must be its own target's name plus the mark and six characters, so a
    // journal can only move a file onto the name it was staged beside.
    if (!tempOfTarget) return std::nullopt;
    // Paths are joined to the folder the journal lies in, whatever folder wrote it.
    content.renames.push_back({folder / temp, folder / target});
  }
  return content;
}

std::optional<std::vector<StagedRename>> ReadJournal(const fs::path& journal) {
  std::optional<JournalContent> content = ReadJournalContent(journal);
  if (!content) return std::nullopt;
  return std::move(content->renames);
}

// A rename whose temporary file lies in another folder than its target is skipped, though that
// folder is still synced.
void FinishRenames(const std::vector<StagedRename>& renames) {
  std::set<fs::path> folders;
  for (const StagedRename& rename : renames) {
    const fs::path folder = rename.target.parent_path();
    folders.insert(folder);
    if (rename.temp.parent_path() != folder) continue;
    // O_NOFOLLOW refuses a folder whose last component is a link, and the later *at calls work
    // relative to the folder opened here.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) continue;
    const std::string temp = rename.temp.filename().string();
    // Only a file of this user's own goes over its target.
    struct stat info {};
    // A temporary file that is gone fails fstatat and is skipped as already renamed; a link or
    // another user's file stays in place. A failed rename is ignored.
    if (::fstatat(dir, temp.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == ::geteuid()) {
      ::renameat(dir, temp.c_str(), dir, rename.target.filename().c_str());
    }
    ::close(dir);
  }
  for (const fs::path& folder : folders) SyncFolder(folder);
}

void FinishAbandonedJournal(const fs::path& journal) {
  // The journals to delete; this one is always among them, so even an unreadable journal is
  // removed.
  std::vector<fs::path> batch{journal};
  std::vector<StagedRename> renames;
  bool whole = false;
  if (std::optional<JournalContent> content = ReadJournalContent(journal)) {
    whole = true;
    renames = std::move(content->renames);
    for (const std::string& other : content->otherFolders) {
      const fs::path path = journal.parent_path().parent_path() / other / journal.filename();
      std::optional<JournalContent> more;
      // A partner is read only when LockedFile::Abandoned reports it so; otherwise it counts as
      // missing, just like one that does not read whole.
      if (LockedFile::Abandoned(path)) more = ReadJournalContent(path);
      // A journal missing or cut short: its writer died before the first rename.
      if (!more) {
        whole = false;
        continue;
      }
      batch.push_back(path);
      renames.insert(renames.end(), more->renames.begin(), more->renames.end());
    }
  }
  // Every rename before any journal goes, so that a start killed in between finishes them again.
  if (whole) FinishRenames(renames);
  // The journals are deleted whether or not the renames ran, and each deletion is followed by a
  // sync of its folder.
  for (const fs::path& path : batch) {
    ::unlink(path.c_str());
    SyncFolder(path.parent_path());
  }
}

}  // namespace sylvor
