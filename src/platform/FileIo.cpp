#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "platform/SaveJournal.h"

namespace sylvor {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  if (const auto size = std::filesystem::file_size(path, ec); !ec) bytes.reserve(size);
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

namespace {

namespace fs = std::filesystem;

// Writes `bytes` to a fresh temporary file beside `path`, with the old file's permissions, and
// flushes it; the file, or nothing when anything failed (nothing is left behind then).
std::optional<LockedFile> WriteTemporary(const fs::path& path, std::string_view bytes,
                                         NewFileMode newMode) {
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  // A file without write bits is read-only even for the superuser, who passes access().
  if (exists && (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0 ||
                 ::access(path.c_str(), W_OK) != 0)) {
    return std::nullopt;
  }

  std::optional<LockedFile> temp = LockedFile::Create(TempTemplateFor(path));
  if (!temp) return std::nullopt;
  const bool keep = exists && newMode != NewFileMode::kAlwaysPrivate;
  const mode_t mode = keep ? (existing.st_mode & 07777) : [newMode] {
    if (newMode != NewFileMode::kShared) return static_cast<mode_t>(0600);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  if (!temp->SetMode(mode) || !temp->Write(bytes) || !temp->Sync()) {
    ::unlink(temp->Path().c_str());
    return std::nullopt;
  }
  return temp;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, NewFileMode mode) {
  // A batch that a killed writer left half done goes first, or finishing it later would put
  // its older files over this one.
  FinishInterruptedWrites({path.parent_path()});
  const std::optional<LockedFile> temp = WriteTemporary(path, bytes, mode);
  if (!temp) return false;
  if (::rename(temp->Path().c_str(), path.c_str()) != 0) {
    ::unlink(temp->Path().c_str());
    return false;
  }
  // The file is replaced; flushing its folder only makes that outlast a power cut.
  SyncFolder(path.parent_path());
  return true;
}

FileBatch::~FileBatch() {
  for (const Staged& file : staged_) ::unlink(file.temp.Path().c_str());
}

bool FileBatch::Stage(const fs::path& path, std::string_view bytes, NewFileMode mode) {
  std::optional<LockedFile> temp = WriteTemporary(path, bytes, mode);
  if (!temp) return false;
  staged_.push_back({path, std::move(*temp)});
  return true;
}

bool FileBatch::Commit() {
  std::vector<StagedRename> renames;
  std::set<fs::path> folders{journalFolder_};
  for (const Staged& file : staged_) {
    renames.push_back({file.temp.Path(), file.path});
    folders.insert(file.path.parent_path());
  }
  // As for one file: what a killed writer left half done goes first.
  FinishInterruptedWrites({folders.begin(), folders.end()});
  // One file needs no journal: its rename is all or none.
  std::optional<JournalFiles> journal;
  if (renames.size() > 1) {
    journal = WriteJournal(journalFolder_, renames);
    if (!journal) return false;
  }
  size_t renamed = 0;
  for (const StagedRename& rename : renames) {
    if (::rename(rename.temp.c_str(), rename.target.c_str()) == 0) {
      ++renamed;
    } else {
      ::unlink(rename.temp.c_str());
    }
  }
  staged_.clear();
  for (const fs::path& folder : folders) SyncFolder(folder);
  if (journal) {
    // Every journal of the batch, by the one name they share.
    const fs::path name = fs::path(journal->Path()).filename();
    for (const fs::path& folder : folders) {
      if (std::filesystem::exists(folder / name)) {
        ::unlink((folder / name).c_str());
        SyncFolder(folder);
      }
    }
  }
  return renamed == renames.size();
}

void FinishInterruptedWrites(const std::vector<fs::path>& folders) {
  const auto entries = [](const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      names.push_back(it->path());
    }
    return names;
  };
  // Journals first: they need their temporary files.
  for (const fs::path& folder : folders) {
    for (const fs::path& journal : entries(folder)) {
      if (!IsJournalName(journal.filename().string()) || !LockedFile::Abandoned(journal)) continue;
      FinishAbandonedJournal(journal);
    }
  }
  for (const fs::path& folder : folders) {
    for (const fs::path& file : entries(folder)) {
      if (IsTempName(file.filename().string()) && LockedFile::Abandoned(file)) {
        ::unlink(file.c_str());
      }
    }
  }
}

}  // namespace sylvor
