#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sylvor {

// Fetches an http or https address into a file, letting events run meanwhile. Gives up after
// `timeoutMs` in all or when more than `maxBytes` arrive; false on any failure.
bool DownloadToFile(const std::string& url, const std::filesystem::path& file, int timeoutMs,
                    int64_t maxBytes);

}  // namespace sylvor
