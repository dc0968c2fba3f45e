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
  // else the user's data folder ($XDG_DATA_HOME/sylvor), made and brought up to date from the
  // installed copy beside the executable (../share/sylvor).
  static ProgramFolder Locate(const std::filesystem::path& executableDir);
  // Locate for the running executable, found through the system (/proc/self/exe), whatever name
  // or working folder started it: the desktop program and the headless tool find the same data.
  static ProgramFolder OfThisProgram();

 private:
  std::filesystem::path root_;
};

// Makes or repairs a user's program folder from the installed copy: shipped files of the
// folders the user changes (spells, subliminals, notes) are copied when the user's folder lacks
// them, never over the user's own; the read-only media folders are linked, and an empty real
// folder or a broken link where such a link belongs becomes the link.
void UpdateUserFolder(const std::filesystem::path& installed, const std::filesystem::path& user);

// At start-up, before the store is read: a save that a killed program had begun to rename is
// finished, and the temporary files that killed programs left behind, in the folders the
// program writes (notes, spells) and in the temporary folder, are removed.
void RecoverInterruptedWrites(const ProgramFolder& folder);

// A name with "\" separators as a path of this platform.
std::filesystem::path PathFromName(std::string_view name);

}  // namespace sylvor
