// What the fuzz targets share to check what they find and to shape their inputs.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sylvor::fuzz {

// Stops the run where a property does not hold, so that libFuzzer keeps the input.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

// A name or value of an INI file as the program writes one: no line break, no blanks around
// it, and for a name nothing that would read as a section header, a comment or the "=".
inline std::string PlainIniText(std::string_view text, bool name) {
  std::string out;
  for (const char c : text) {
    if (c == '\r' || c == '\n' || c == '\0' || (name && (c == '=' || c == ']'))) continue;
    out += c;
  }
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!out.empty() && blank(out.back())) out.pop_back();
  while (!out.empty() &&
         (blank(out.front()) || (name && (out.front() == '[' || out.front() == ';')))) {
    out.erase(out.begin());
  }
  return out;
}

// The section, key and value an input gives after its first NUL, themselves NUL-separated
// (missing ones empty).
inline std::array<std::string, 3> SectionKeyValue(std::string_view rest) {
  std::array<std::string, 3> parts;
  for (std::string& part : parts) {
    const size_t end = rest.find('\0');
    part = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  parts[0] = PlainIniText(parts[0], true);
  parts[1] = PlainIniText(parts[1], true);
  parts[2] = PlainIniText(parts[2], false);
  return parts;
}

}  // namespace sylvor::fuzz
