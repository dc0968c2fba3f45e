/*
 * Creates a randomly named folder under the system temporary folder and removes it with its
 * contents on destruction. Files are written and read by paths relative to it.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace sylvor::test {

TempFolder::TempFolder() {
  std::random_device device;
  // The name joins two random_device draws, so parallel tests are unlikely to share a folder.
  path_ = std::filesystem::temp_directory_path() /
          ("sylvor-test-" + std::to_string(device()) + std::to_string(device()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Restores owner permissions on the top folder first, so that remove_all can enter it if a test
  // made it unreadable. The error_code keeps the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::Write(std::string_view relative, std::string_view content) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return file;
}

std::string TempFolder::Read(std::string_view relative) const {
  // A missing file reads as an empty string.
  std::ifstream in(path_ / relative, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

ProgramFolder MakeProgramFolder(const TempFolder& folder) {
  for (const char* name :
       {"spells", "subliminals", "audio", "videos", "sounds", "images", "notes"}) {
    std::filesystem::create_directories(folder.Path() / name);
  }
  return ProgramFolder(folder.Path());
}

}  // namespace sylvor::test
