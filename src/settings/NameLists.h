#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sylvor {

// The file lists that file selection searches, in the order their folders are set up.
enum class NameList : int {
  fileSuggestions,
  fileVideo,
  fileSubliminals,
  fileAudio,
  fileInduction,
  fileDeepener,
  fileWakener,
  fileCharacter,
  kCount
};

struct NameListSpec {
  std::string_view name;
  // The folder under the program folder; empty for the current folder.
  std::string_view folder;
};

const NameListSpec& ListSpec(NameList list);

// The names of the files in a folder ("" is the current folder), sorted by their bytes so that
// of two names that differ only in letter case the upper-case one comes first. Folders and
// hidden files (a leading ".") are not listed; an unreadable folder lists nothing.
std::vector<std::string> ReadNameList(const std::filesystem::path& folder);

}  // namespace sylvor
