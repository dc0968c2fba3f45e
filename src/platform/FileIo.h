#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sylvor {

// The whole content of a regular file, or nothing when it cannot be opened or read
// (missing, a directory, no permission).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Replaces the file with `bytes` so that a crash or a full disk never leaves it half written:
// a temporary file in the same folder is written, flushed and renamed over it. The folder must
// exist; a read-only file stays untouched. False when anything failed (the old file is whole).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sylvor
