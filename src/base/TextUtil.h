#pragma once

#include <string>
#include <string_view>

namespace sylvor {

// Letter case is folded for ASCII letters only, as the script language's names are ASCII.
inline char ToLowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
// Position of the first occurrence of `needle` at or after `from`, letter case ignored; npos if
// none.
size_t FindIgnoreCase(std::string_view text, std::string_view needle, size_t from = 0);

// Blanks (spaces) removed from both ends, as the script language trims.
std::string_view TrimBlanks(std::string_view text);
// Spaces and tabs removed from both ends.
std::string_view TrimWhitespace(std::string_view text);

// Replaces every occurrence of `from` (exact letter case) by `to`.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace sylvor
