#include "platform/TempFile.h"

#include <string>
#include <string_view>
#include <system_error>

namespace sylvor {

namespace {

constexpr std::string_view kPrefix = "sylvor-";

}  // namespace

TempFile::TempFile() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return;
  // mkstemp makes the file with a name nobody could have guessed and mode 0600.
  file_ = LockedFile::Create((folder / (std::string(kPrefix) + "XXXXXX")).string());
  if (file_) path_ = file_->Path();
}

TempFile::~TempFile() {
  if (Valid()) {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
}

void RemoveAbandonedTempFiles() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
  if (ec) return;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(kPrefix) || !IsUniqueNamePart(name.substr(kPrefix.size()))) continue;
    if (LockedFile::Abandoned(it->path())) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

}  // namespace sylvor
