#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sylvor {

// The whole content of a regular file, or nothing when it cannot be opened or read
// (missing, a directory, no permission).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Replaces the file with `bytes` so that a crash or a full disk never leaves it half written:
// a temporary file in the same folder is written, flushed and renamed over it. The folder must
// exist; a read-only file stays untouched. False when anything failed (the old file is whole).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Several files replaced together, all or none: Stage writes each to a temporary file beside
// it, Commit renames them all into place. What is not committed is removed with the batch, so a
// failure while staging leaves every old file whole.
class FileBatch {
 public:
  FileBatch() = default;
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;
  ~FileBatch();

  // False when the file cannot be written (read-only, missing folder, full disk).
  bool Stage(const std::filesystem::path& path, std::string_view bytes);
  // False when a rename failed; the files renamed before it stay replaced.
  bool Commit();

 private:
  struct Staged {
    std::filesystem::path path;
    std::string temp;
  };
  std::vector<Staged> staged_;
};

}  // namespace sylvor
