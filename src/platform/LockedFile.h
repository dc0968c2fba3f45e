#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sylvor {

// A new file that this process holds an exclusive lock on for as long as the object lives, so
// that a program starting meanwhile can tell it from one a killed writer left behind (the lock
// goes with the process). The file itself stays when the object goes.
class LockedFile {
 public:
  // Makes the file from a mkstemp template whose six "X" are followed by `suffixLength`
  // further characters; nothing when it cannot be made.
  static std::optional<LockedFile> Create(std::string pathTemplate, int suffixLength = 0);
  // Makes the file under exactly this name, never over an existing file or through a link;
  // nothing when it cannot be made.
  static std::optional<LockedFile> CreateExact(std::string path);
  // True when `path` is a regular file of this user that no living process holds locked.
  static bool Abandoned(const std::filesystem::path& path);

  LockedFile(LockedFile&& other) noexcept;
  LockedFile& operator=(LockedFile&& other) noexcept;
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  ~LockedFile();

  const std::string& Path() const { return path_; }
  // Writes all of `bytes`; false on any failure.
  bool Write(std::string_view bytes);
  // Flushes the content to the disk; false on failure.
  bool Sync();
  bool SetMode(unsigned mode);

 private:
  LockedFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

  int fd_ = -1;
  std::string path_;
};

// True for the six characters that mkstemp puts into a name.
bool IsUniqueNamePart(std::string_view text);

// Flushes a folder's entries (names made, renamed or removed) to the disk; false on failure.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace sylvor
