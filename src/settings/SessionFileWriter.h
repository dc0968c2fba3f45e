#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "settings/Configuration.h"

namespace sylvor {

// A session file of the newest format (5.7, 412 records) holding the configuration, so that
// loading it gives every value the format carries back. Nothing when a text does not fit its
// record (126 bytes): `tooLong` then names it.
std::optional<std::string> SessionFileBytes(const Configuration& config, std::string* tooLong);

// Writes the configuration as a session file at `path` in one atomic replacement. Nothing on
// success, else the sentence that says what went wrong.
std::optional<std::string> SaveSessionFile(const std::filesystem::path& path,
                                           const Configuration& config);

}  // namespace sylvor
