#include "platform/ProgramFolder.h"

#include <unistd.h>

#include <cstdlib>

namespace sylvor {

namespace {
constexpr const char* kDataFolders[] = {"spells", "subliminals", "audio", "videos",
                                        "sounds", "images",      "notes"};
}

std::filesystem::path PathFromName(std::string_view name) {
  std::string s(name);
  for (char& c : s) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(s);
}

std::filesystem::path ProgramFolder::Join(std::string_view relative) const {
  std::string_view rest = relative;
  while (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) rest.remove_prefix(1);
  return root_ / PathFromName(rest);
}

ProgramFolder ProgramFolder::Locate(const std::filesystem::path& executableDir) {
  std::error_code ec;
  if (const char* home = std::getenv("SYLVOR_HOME"); home != nullptr && *home != '\0') {
    return ProgramFolder(std::filesystem::absolute(home, ec));
  }
  if (std::filesystem::is_directory(executableDir / "spells", ec) &&
      ::access(executableDir.c_str(), W_OK) == 0) {
    return ProgramFolder(executableDir);
  }
  std::filesystem::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr) {
    data = std::filesystem::path(home) / ".local" / "share";
  } else {
    data = std::filesystem::temp_directory_path(ec);
  }
  const std::filesystem::path root = data / "sylvor";
  for (const char* folder : kDataFolders) std::filesystem::create_directories(root / folder, ec);
  return ProgramFolder(root);
}

}  // namespace sylvor
