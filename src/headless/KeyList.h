#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sylvor {

struct ScheduledKey {
  int64_t at;
  int code;
  int64_t hold;
};

inline constexpr int64_t kDefaultKeyHold = 100;

// "TIME:KEY[:HOLD],..." with KEY a key name ("A", "Space", "ESC", "F1", letter case ignored)
// or "#" and a key code; nothing when the list is malformed.
std::optional<std::vector<ScheduledKey>> ParseKeyList(std::string_view list);

}  // namespace sylvor
