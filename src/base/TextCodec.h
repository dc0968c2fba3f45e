#pragma once

#include <string>
#include <string_view>

namespace sylvor {

// Text files are UTF-8 when they are valid UTF-8 and Windows-1252 otherwise; inside the program
// all text is UTF-8. A leading UTF-8 byte order mark is dropped.
std::string DecodeText(std::string bytes);
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
bool IsValidUtf8(std::string_view bytes);

}  // namespace sylvor

namespace sylvor {

// The first `characters` characters of UTF-8 text (never cuts a character in two).
std::string_view Utf8Prefix(std::string_view text, size_t characters);

}  // namespace sylvor
