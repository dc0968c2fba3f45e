#pragma once

#include <string>
#include <string_view>

namespace sylvor {

// A ritual's name is the base name of its three files, so it must be a file name on every
// platform the program folder may travel to, and survive the index, which trims blanks and
// reads at most 254 characters back. Returns why `name` cannot be used, or empty text.
std::string RitualNameProblem(std::string_view name);

}  // namespace sylvor
