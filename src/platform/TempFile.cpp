#include "platform/TempFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace sylvor {

TempFile::TempFile() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return;
  // mkstemp makes the file with a name nobody could have guessed and mode 0600.
  std::string name = (folder / "sylvor-XXXXXX").string();
  const int fd = mkstemp(name.data());
  if (fd < 0) return;
  close(fd);
  path_ = name;
}

TempFile::~TempFile() {
  if (Valid()) {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
}

}  // namespace sylvor
