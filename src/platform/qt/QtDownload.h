#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace sylvor {

// Fetches an http or https address into a file, letting events run meanwhile. Gives up after
// `timeoutMs` in all, when more than `maxBytes` arrive, or as soon as `stopRequested` holds
// once the events that were due have run; false on any failure.
bool DownloadToFile(const std::string& url, const std::filesystem::path& file, int timeoutMs,
                    int64_t maxBytes, const std::function<bool()>& stopRequested);

}  // namespace sylvor
