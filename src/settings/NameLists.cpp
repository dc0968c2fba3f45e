/*
 * Holds the name and folder of each name list in enum order, and reads the file names of a folder
 * for a list.
 */
#include "settings/NameLists.h"

#include <algorithm>
#include <iterator>

namespace sylvor {

namespace {

// ORDER: NameList.
constexpr NameListSpec kLists[] = {
    {"fileSuggestions", "spells"}, {"fileVideo", "videos"}, {"fileSubliminals", "subliminals"},
    {"fileAudio", "audio"},        {"fileInduction", ""},   {"fileDeepener", ""},
    {"fileWakener", ""},           {"fileCharacter", ""},
};
// Fails to compile when the table and the enum differ in length.
static_assert(std::size(kLists) == static_cast<size_t>(NameList::kCount));

}  // namespace

const NameListSpec& ListSpec(NameList list) {
  return kLists[static_cast<int>(list)];
}

// The error_code overloads are used, so nothing throws: an error while iterating stops the scan,
// and the names read so far are still returned sorted.
std::vector<std::string> ReadNameList(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
  for (std::filesystem::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (name.starts_with('.')) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace sylvor
