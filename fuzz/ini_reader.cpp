// The INI reader and writer on any text. The input is a file, then after a NUL the section,
// key and value to set. Writing and reading back are stable, a value set reads back as set,
// and setting it changes no other section.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "settings/IniDocument.h"

using sylvor::fuzz::PlainIniText;
using sylvor::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string_view text = input.substr(0, split);

  const std::string once = sylvor::IniDocument::Parse(text).Serialize();
  Require(sylvor::IniDocument::Parse(once).Serialize() == once);
  if (split == std::string_view::npos) return 0;

  std::string_view rest = input.substr(split + 1);
  std::string parts[3];
  for (std::string& part : parts) {
    const size_t end = rest.find('\0');
    part = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  const std::string section = PlainIniText(parts[0], true);
  const std::string key = PlainIniText(parts[1], true);
  const std::string value = PlainIniText(parts[2], false);
  if (key.empty()) return 0;

  sylvor::IniDocument doc = sylvor::IniDocument::Parse(text);
  const std::string other = section + "~";
  const std::optional<std::string> before = doc.Get(other, key);
  doc.Set(section, key, value);
  Require(doc.Get(section, key) == value);
  Require(doc.Get(other, key) == before);
  const sylvor::IniDocument back = sylvor::IniDocument::Parse(doc.Serialize());
  Require(back.Get(section, key) == value);
  return 0;
}
