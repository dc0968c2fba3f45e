/*
 * Parses a comma-separated list of scheduled key presses into time, key code and hold. Each item
 * is split at its first two colons, and one bad item makes the whole list fail.
 */
#include "headless/KeyList.h"

#include <charconv>

#include "base/KeyNames.h"

namespace sylvor {

namespace {

template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text and not be negative, so "12a", "" and "-5" all fail,
  // even for signed types.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<int> KeyCode(std::string_view key) {
  // A lone "#" fails the size test and goes to KeyCodeOf as a name; "#65" gives 65 and "#256"
  // fails.
  if (key.size() > 1 && key[0] == '#') {
    const std::optional<int> code = WholeNumber<int>(key.substr(1));
    if (code && *code <= 255) return code;
    return std::nullopt;
  }
  return KeyCodeOf(key);
}

std::optional<ScheduledKey> ParseItem(std::string_view item) {
  const size_t first = item.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = item.find(':', first + 1);
  const std::optional<int64_t> at = WholeNumber<int64_t>(item.substr(0, first));
  // With no second colon, second is npos and the count wraps, so substr takes the rest: "500:A"
  // gives key "A" with the default hold.
  const std::optional<int> code = KeyCode(item.substr(first + 1, second - first - 1));
  std::optional<int64_t> hold = kDefaultKeyHold;
  if (second != std::string_view::npos) hold = WholeNumber<int64_t>(item.substr(second + 1));
  if (!at || !code || !hold) return std::nullopt;
  return ScheduledKey{*at, *code, *hold};
}

}  // namespace

std::optional<std::vector<ScheduledKey>> ParseKeyList(std::string_view list) {
  std::vector<ScheduledKey> keys;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::optional<ScheduledKey> key = ParseItem(list.substr(0, comma));
    if (!key) return std::nullopt;
    keys.push_back(*key);
    // A trailing comma leaves an empty rest and ends the loop, but an empty item between commas
    // has no colon and fails the list.
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  // Empty input yields no keys and counts as malformed.
  if (keys.empty()) return std::nullopt;
  return keys;
}

}  // namespace sylvor
