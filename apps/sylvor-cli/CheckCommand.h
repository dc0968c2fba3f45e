#pragma once

#include <span>
#include <string_view>

namespace sylvor::cli {

// `sylvor-cli check [--home DIR] FILE...`: prints FILE:LINE: error NUMBER: TEXT (SOURCE) for
// every line of the files that would fail. 0 when nothing is found, 1 when something is, 2 for
// bad usage or a file that cannot be read (with a message on stderr).
int CheckCommand(std::span<const std::string_view> args);

}  // namespace sylvor::cli
