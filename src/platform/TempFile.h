#pragma once

#include <filesystem>

namespace sylvor {

// A new empty file only this user can read, in the user's temporary folder; removed with the
// object.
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
  std::filesystem::path path_;
};

}  // namespace sylvor
