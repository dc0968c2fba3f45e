#pragma once

#include <optional>
#include <string_view>

namespace sylvor {

// The name the script language gives a virtual-key code ("A", "F1", "ESC", "Space"); empty
// text for codes without a name.
std::string_view KeyName(int code);

// The code of a key name (letter case ignored), for naming keys from outside a script.
std::optional<int> KeyCodeOf(std::string_view name);

inline constexpr int kEscapeKey = 27;

}  // namespace sylvor
