/*
 * Wraps POSIX descriptors that hold an exclusive flock for as long as the object lives. Create and
 * CreateExact make a new file and lock it, and Abandoned tests another file by trying to take the
 * same lock. The move operations pass the single descriptor on and leave -1 behind, so only one
 * object closes it. Write, Sync and SetMode act on that descriptor.
 */
#include "platform/LockedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace sylvor {

std::optional<LockedFile> LockedFile::Create(std::string pathTemplate, int suffixLength) {
  // Not inherited: a child that outlived us would keep the lock.
  const int fd = ::mkostemps(pathTemplate.data(), suffixLength, O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // The name is new, so no one else holds its lock; this fails only where a file system has no
  // locks, and then a running writer's files could not be told from a killed one's.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    ::unlink(pathTemplate.c_str());
    return std::nullopt;
  }
  return LockedFile(fd, std::move(pathTemplate));
}

std::optional<LockedFile> LockedFile::CreateExact(std::string path) {
  const int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // The mode bits give the owner alone read and write access, so the file is at most 0600 after
  // the umask.
  if (fd < 0) return std::nullopt;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    ::unlink(path.c_str());
    return std::nullopt;
  }
  return LockedFile(fd, std::move(path));
}

bool LockedFile::Abandoned(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO placed under the name; the S_ISREG test then
  // rejects it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  // The lock is tried last and let go by the close, so a file counts as abandoned only when its
  // lock was free at that moment; a file that cannot be opened never counts.
  const bool abandoned = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                         info.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return abandoned;
}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
  if (this != &other) {
    // The descriptor this object held is closed before it takes the other's, and the other is left
    // at -1 so that its destructor closes nothing.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

LockedFile::~LockedFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool LockedFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      // A write cut short by a signal is retried, and a partial write loops on the rest: 10 bytes
      // with 4 written leaves 6.
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool LockedFile::Sync() {
  return ::fsync(fd_) == 0;
}

bool LockedFile::SetMode(unsigned mode) {
  return ::fchmod(fd_, static_cast<mode_t>(mode)) == 0;
}

bool IsUniqueNamePart(std::string_view text) {
  // Exactly six ASCII letters or digits: "a1B2c3" passes, while "a1B2c" and "a1-2c3" do not.
  if (text.size() != 6) return false;
  for (const char c : text) {
    const bool alphanumeric =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alphanumeric) return false;
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace sylvor
