#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace sylvor {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  if (const auto size = std::filesystem::file_size(path, ec); !ec) bytes.reserve(size);
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes `bytes` to a fresh temporary file beside `path`, with the old file's permissions;
// its name, or nothing when anything failed (nothing is left behind then).
std::optional<std::string> WriteTemporary(const std::filesystem::path& path,
                                          std::string_view bytes) {
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  // A file without write bits is read-only even for the superuser, who passes access().
  if (exists && (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0 ||
                 ::access(path.c_str(), W_OK) != 0)) {
    return std::nullopt;
  }

  std::string temp = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return std::nullopt;
  const mode_t mode = exists ? (existing.st_mode & 07777) : [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::optional<std::string> temp = WriteTemporary(path, bytes);
  if (!temp) return false;
  if (::rename(temp->c_str(), path.c_str()) == 0) return true;
  ::unlink(temp->c_str());
  return false;
}

FileBatch::~FileBatch() {
  for (const Staged& file : staged_) ::unlink(file.temp.c_str());
}

bool FileBatch::Stage(const std::filesystem::path& path, std::string_view bytes) {
  std::optional<std::string> temp = WriteTemporary(path, bytes);
  if (!temp) return false;
  staged_.push_back({path, std::move(*temp)});
  return true;
}

bool FileBatch::Commit() {
  bool ok = true;
  for (const Staged& file : staged_) {
    if (ok && ::rename(file.temp.c_str(), file.path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(file.temp.c_str());
  }
  staged_.clear();
  return ok;
}

}  // namespace sylvor
