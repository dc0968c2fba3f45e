#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LockedFile.h"

namespace sylvor {

// The whole content of a regular file, or nothing when it cannot be opened or read
// (missing, a directory, no permission).
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Who may read a file that a write makes new; a file that exists keeps its own mode, but for
// kAlwaysPrivate.
enum class NewFileMode {
  kShared,         // as the user's umask allows
  kPrivate,        // the user alone (0600): what the user typed, answers, notes
  kAlwaysPrivate,  // the user alone, even where the file was readable to others before
};

// Replaces the file with `bytes` so that a crash or a full disk never leaves it half written:
// a temporary file in the same folder is written, flushed and renamed over it, and the folder is
// flushed. The folder must exist; a read-only file stays untouched. False when anything failed
// (the old file is whole).
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                       NewFileMode mode = NewFileMode::kShared);

// Several files replaced together, all or none: Stage writes each to a temporary file beside
// it, Commit renames them all into place. What is not committed is removed with the batch, so a
// failure while staging leaves every old file whole. Before the first rename Commit writes a
// journal into its journal folder, so that a batch whose writer was killed between two renames
// is finished by FinishInterruptedWrites at the next start.
class FileBatch {
 public:
  explicit FileBatch(std::filesystem::path journalFolder)
      : journalFolder_(std::move(journalFolder)) {}
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;
  ~FileBatch();

  // False when the file cannot be written (read-only, missing folder, full disk).
  [[nodiscard]] bool Stage(const std::filesystem::path& path, std::string_view bytes,
                           NewFileMode mode = NewFileMode::kShared);
  // False when the journal or a rename failed. Nothing has changed then unless a rename failed
  // after another one succeeded, which takes a failing disk.
  [[nodiscard]] bool Commit();

 private:
  struct Staged {
    std::filesystem::path path;
    LockedFile temp;
  };
  std::filesystem::path journalFolder_;
  std::vector<Staged> staged_;
};

// What a killed writer left in `folders`: a batch it had begun to rename is finished from its
// journal, then the temporary files of writers that are gone are removed. Files of writers that
// still run are left alone. Every write does this first in the folders it writes to, so that a
// batch finished late never puts older files over newer ones.
void FinishInterruptedWrites(const std::vector<std::filesystem::path>& folders);

}  // namespace sylvor
