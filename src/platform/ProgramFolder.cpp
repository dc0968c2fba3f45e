/*
 * Locate picks the program's data folder: SYLVOR_HOME first, then a writable folder beside the
 * executable that holds spells, then the user's data folder, which UpdateUserFolder fills from the
 * installed share folder. Join and PathFromName turn stored names with either kind of slash into
 * paths under the root. RecoverInterruptedWrites finishes what a killed writer left in notes and
 * spells.
 */
#include "platform/ProgramFolder.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/FileIo.h"
#include "platform/TempFile.h"

namespace sylvor {

namespace {

// The user keeps and changes these: the shipped files are copied.
constexpr const char* kWritableFolders[] = {"spells", "subliminals", "notes"};
// Large and read-only: the user's folder links to the installed copy.
constexpr const char* kSharedFolders[] = {"audio", "videos", "sounds", "images", "manual", "flash"};

}  // namespace

void UpdateUserFolder(const std::filesystem::path& installed, const std::filesystem::path& user) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // No failure is reported: each step is tried, and the folder may end up only partly prepared.
  fs::create_directories(user, ec);
  for (const char* folder : kWritableFolders) {
    fs::create_directories(user / folder, ec);
    if (!fs::is_directory(installed / folder, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(installed / folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const fs::path target = user / folder / fs::relative(it->path(), installed / folder, ec);
      std::error_code exists;
      if (it->is_directory()) {
        fs::create_directories(target, ec);
      } else if (!fs::exists(fs::symlink_status(target, exists))) {
        fs::copy_file(it->path(), target, fs::copy_options::skip_existing, ec);
      }
    }
    ec.clear();
  }
  for (const char* folder : kSharedFolders) {
    const fs::path target = user / folder;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (!fs::is_directory(installed / folder, ec)) {
      // With no installed copy, an empty folder is made unless something already has the name.
      if (!fs::exists(status)) fs::create_directories(target, ec);
      continue;
    }
    // A start that missed the installed copy left an empty folder here, or the installation
    // moved: either is where the link belongs. A folder with the user's files stays as it is.
    if (fs::is_symlink(status)) {
      // A link whose target still exists is kept; a dangling one is replaced.
      if (fs::exists(target, ec)) continue;
      fs::remove(target, ec);
    } else if (fs::is_directory(status)) {
      if (!fs::is_empty(target, ec)) continue;  // also when it cannot be read
      fs::remove(target, ec);
    } else if (fs::exists(status)) {
      continue;
    }
    fs::create_directory_symlink(installed / folder, target, ec);
  }
}

std::filesystem::path PathFromName(std::string_view name) {
  std::string s(name);
  for (char& c : s) {
    // Backslashes become slashes, so "audio\rain.mp3" names audio/rain.mp3.
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(s);
}

std::filesystem::path ProgramFolder::Join(std::string_view relative) const {
  std::string_view rest = relative;
  while (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) rest.remove_prefix(1);
  return root_ / PathFromName(rest);
}

ProgramFolder ProgramFolder::Locate(const std::filesystem::path& executableDir) {
  std::error_code ec;
  if (const char* home = std::getenv("SYLVOR_HOME"); home != nullptr && *home != '\0') {
    return ProgramFolder(std::filesystem::absolute(home, ec));
  }
  // The folder beside the executable is used only when it holds spells and the program can write
  // to it.
  if (std::filesystem::is_directory(executableDir / "spells", ec) &&
      ::access(executableDir.c_str(), W_OK) == 0) {
    return ProgramFolder(executableDir);
  }
  std::filesystem::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr) {
    data = std::filesystem::path(home) / ".local" / "share";
  } else {
    // Without HOME, the data goes to the system's temporary folder.
    data = std::filesystem::temp_directory_path(ec);
  }
  const std::filesystem::path root = data / "sylvor";
  // The installed copy is looked for under the parent of the executable's folder: /usr/bin gives
  // /usr/share/sylvor.
  UpdateUserFolder(executableDir.parent_path() / "share" / "sylvor", root);
  return ProgramFolder(root);
}

ProgramFolder ProgramFolder::OfThisProgram() {
  std::error_code ec;
  return Locate(std::filesystem::read_symlink("/proc/self/exe", ec).parent_path());
}

void RecoverInterruptedWrites(const ProgramFolder& folder) {
  // Batches in notes and spells are finished before stray temporary files are removed.
  FinishInterruptedWrites({folder.Root() / "notes", folder.Root() / "spells"});
  RemoveAbandonedTempFiles();
}

}  // namespace sylvor
