#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sylvor {

// The folder that holds the program's data folders (spells, audio, videos, sounds, images,
// subliminals, notes). Names from scripts and session files may use "\" as separator.
class ProgramFolder {
 public:
  explicit ProgramFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }
  // The root joined with a relative name such as "spells\evening.txt".
  std::filesystem::path Join(std::string_view relative) const;

  // SYLVOR_HOME when set; else the executable's folder when it holds spells/ and is writable;
  // else the user's data folder ($XDG_DATA_HOME/sylvor), with its data folders made.
  static ProgramFolder Locate(const std::filesystem::path& executableDir);

 private:
  std::filesystem::path root_;
};

// A name with "\" separators as a path of this platform.
std::filesystem::path PathFromName(std::string_view name);

}  // namespace sylvor
