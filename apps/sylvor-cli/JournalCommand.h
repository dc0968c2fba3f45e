#pragma once

#include <span>
#include <string_view>

namespace sylvor::cli {

// `sylvor-cli journal [--home DIR] [--json]`: the ritual journal, newest first as text, or
// oldest first as a JSON array. 0 on success, 1 when the journal cannot be read, 2 for bad
// usage.
int JournalCommand(std::span<const std::string_view> args);

}  // namespace sylvor::cli
