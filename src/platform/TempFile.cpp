/*
 * Makes this process's temporary files and scratch folders in the user's temporary folder, and
 * sweeps up the ones that killed programs left behind. Each file or folder holds a LockedFile
 * while its object lives. A failure shows as an empty path rather than an exception.
 * RemoveAbandonedTempFiles knows leftovers by their "sylvor-" names and by LockedFile::Abandoned
 * on the file itself or on the folder's lock file.
 */
#include "platform/TempFile.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace sylvor {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "sylvor-";
constexpr std::string_view kScratchPrefix = "sylvor-check-";
constexpr std::string_view kScratchLock = ".lock";

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  // An error from is_directory, or an empty path, counts as no folder, so TemporaryFolder does not
  // throw.
  return !path.empty() && fs::is_directory(path, ec);
}

// A folder of this user's own, not a link to one.
bool OwnFolder(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

}  // namespace

std::optional<fs::path> TemporaryFolder() {
  // A TMPDIR that is unset, empty, or names anything but a folder falls back to /tmp.
  if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir != nullptr && IsFolder(tmpdir)) {
    return fs::path(tmpdir);
  }
  if (IsFolder("/tmp")) return fs::path("/tmp");
  return std::nullopt;
}

TempFile::TempFile() {
  const std::optional<fs::path> folder = TemporaryFolder();
  if (!folder) return;
  // mkstemp makes the file with a name nobody could have guessed and mode 0600.
  file_ = LockedFile::Create((*folder / (std::string(kPrefix) + "XXXXXX")).string());
  // path_ is set only once the file exists, so after any failure Valid is false and the destructor
  // removes nothing.
  if (file_) path_ = file_->Path();
}

TempFile::~TempFile() {
  if (Valid()) {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
}

ScratchFolder::ScratchFolder() {
  const std::optional<fs::path> folder = TemporaryFolder();
  if (!folder) return;
  // mkdtemp makes the folder with mode 0700.
  std::string pattern = (*folder / (std::string(kScratchPrefix) + "XXXXXX")).string();
  // mkdtemp fills in the six X of `pattern` in place, so afterwards pattern holds the real folder
  // name.
  if (::mkdtemp(pattern.data()) == nullptr) return;
  lock_ = LockedFile::CreateExact((fs::path(pattern) / kScratchLock).string());
  // Without its lock the folder could not be told from a leftover, so it is removed and path_
  // stays empty.
  if (!lock_) {
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return;
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (Valid()) {
    std::error_code ignored;
    fs::remove_all(path_, ignored);  // removes the links, not what they point to
  }
}

void RemoveAbandonedTempFiles() {
  const std::optional<fs::path> folder = TemporaryFolder();
  if (!folder) return;
  std::error_code ec;
  // Any error while listing the folder ends the sweep; errors from single removals are ignored.
  for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path path = it->path();
    const std::string name = path.filename().string();
    std::error_code ignored;
    // This is checked before kPrefix, which "sylvor-check-" also starts with, so a scratch folder
    // never reaches the file test below.
    if (name.starts_with(kScratchPrefix)) {
      // Only a real folder of this user, not a link, whose lock file is abandoned is removed along
      // with its contents.
      if (IsUniqueNamePart(name.substr(kScratchPrefix.size())) && OwnFolder(path) &&
          LockedFile::Abandoned(path / kScratchLock)) {
        fs::remove_all(path, ignored);
      }
      continue;
    }
    if (!name.starts_with(kPrefix) || !IsUniqueNamePart(name.substr(kPrefix.size()))) continue;
    if (LockedFile::Abandoned(path)) fs::remove(path, ignored);
  }
}

}  // namespace sylvor
