#pragma once

#include <filesystem>
#include <optional>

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

// Removes the temporary files that TempFile objects of killed programs left behind.
void RemoveAbandonedTempFiles();

}  // namespace sylvor
