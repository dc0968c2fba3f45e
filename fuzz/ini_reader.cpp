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

using sylvor::fuzz::Require;
using sylvor::fuzz::SectionKeyValue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string_view text = input.substr(0, split);

  const std::string once = sylvor::IniDocument::Parse(text).Serialize();
  Require(sylvor::IniDocument::Parse(once).Serialize() == once);
  if (split == std::string_view::npos) return 0;

  const auto [section, key, value] = SectionKeyValue(input.substr(split + 1));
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
