#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/LockedFile.h"

namespace sylvor {

// A new empty file only this user can read, in the user's temporary folder; removed with the
// object. It stays locked while it lives, so that RemoveAbandonedTempFiles can tell the files
// of a killed program from those of one that runs.
class TempFile {
 public:
  TempFile();
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // False when no file could be made.
  bool Valid() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::optional<LockedFile> file_;
  std::filesystem::path path_;
};

// The user's temporary folder: $TMPDIR when it names a folder, else /tmp; nothing when neither
// is one. Never throws.
std::optional<std::filesystem::path> TemporaryFolder();

// A new folder only this user can enter, in the temporary folder, named "sylvor-check-XXXXXX";
// removed with everything in it (links, not what they point to) with the object. A lock file
// inside tells the folder of a killed program from one of a program that runs.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // False when no folder could be made.
  bool Valid() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<LockedFile> lock_;
};

// Removes the temporary files and scratch folders that killed programs left behind.
void RemoveAbandonedTempFiles();

}  // namespace sylvor
