#pragma once

#include <span>
#include <string_view>

namespace sylvor::cli {

// `sylvor-cli calendar [--from YYYY-MM-DD] [--days N] [--south]`: the principal phases of the
// moon and the sabbats from local midnight of FROM (default today) for N days (default 30), one
// a line, TIME<TAB>EVENT, TIME in local ISO 8601 to the minute with its offset. 0, or 2 for bad
// usage.
int CalendarCommand(std::span<const std::string_view> args);

}  // namespace sylvor::cli
