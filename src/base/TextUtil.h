#pragma once

#include <string>
#include <string_view>

namespace sylvor {

// Command names, key names, patterns and settings files are ASCII: these ignore the letter case
// of ASCII letters only.
inline char ToLowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
// Position of the first occurrence of `needle` at or after `from`, letter case ignored; npos if
// none.
size_t FindIgnoreCase(std::string_view text, std::string_view needle, size_t from = 0);

// What a person writes (script texts and answers, labels, file names) may hold letters of any
// language: these compare UTF-8 texts by Unicode's simple case folding (every letter of
// Windows-1252, Latin, Greek, Cyrillic and Armenian among them). Bytes that are not UTF-8 are kept.
std::string FoldCase(std::string_view text);
// Appends the folded text to `out`.
void AppendFoldedCase(std::string_view text, std::string& out);
bool EqualsCaseFolded(std::string_view a, std::string_view b);

// Blanks (spaces) removed from both ends, as the script language trims.
std::string_view TrimBlanks(std::string_view text);
// Spaces and tabs removed from both ends.
std::string_view TrimWhitespace(std::string_view text);

// Replaces every occurrence of `from` (exact letter case) by `to`.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// A field of a tab-separated line: backslashes, tabs and line breaks written as \\, \t, \n and
// \r, so that the field stays one field of one line; UnescapeField reads it back.
std::string EscapeField(std::string_view field);
std::string UnescapeField(std::string_view field);

}  // namespace sylvor
