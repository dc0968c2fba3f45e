// The scratch folder of a fuzz target's run: a program folder with empty data folders, in
// memory where the machine has /dev/shm (targets write files on every input), removed when the
// run ends. A run that died (a crash ends it without clean-up) leaves its folder, which the
// next run removes: the folder's name holds its run's process id.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace sylvor::fuzz {

inline constexpr std::string_view kScratchPrefix = "sylvor-fuzz-";

inline std::filesystem::path ScratchBase() {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
  return std::filesystem::temp_directory_path();
}

// Removes the scratch folders of runs whose process is gone.
inline void RemoveDeadRunsFolders(const std::filesystem::path& base) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(kScratchPrefix)) continue;
    const std::string_view digits = std::string_view(name).substr(kScratchPrefix.size());
    pid_t pid = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || last != digits.data() + digits.size()) continue;
    if (::kill(pid, 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      std::filesystem::remove_all(it->path(), ignored);
    }
  }
}

// This run's program folder, made on first use. Temporary files of the code under test go to
// its "tmp", so they go with it.
inline const std::filesystem::path& ScratchFolder() {
  // Never destroyed: the removal at exit runs after the destructors of statics made later.
  static const std::filesystem::path* folder = [] {
    const std::filesystem::path base = ScratchBase();
    RemoveDeadRunsFolders(base);
    const auto* path = new std::filesystem::path(
        base / (std::string(kScratchPrefix) + std::to_string(::getpid())));
    for (const char* name : {"spells", "subliminals", "audio", "videos", "notes", "tmp"}) {
      std::filesystem::create_directories(*path / name);
    }
    ::setenv("TMPDIR", (*path / "tmp").c_str(), 1);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return path;
  }();
  return *folder;
}

}  // namespace sylvor::fuzz
