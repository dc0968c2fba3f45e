#pragma once

#include <span>
#include <string_view>

namespace sylvor::cli {

inline constexpr int kMissingScript = 1;
inline constexpr int kUsageError = 2;

// `sylvor-cli run [OPTIONS] SCRIPT`: 0 after a run, 1 when SCRIPT does not exist, 2 for bad
// usage (with a message on stderr).
int RunCommand(std::span<const std::string_view> args);

}  // namespace sylvor::cli
