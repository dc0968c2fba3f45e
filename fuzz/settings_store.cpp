// The settings store's variables file (vars.ini) on any bytes, up to and past its limits: the
// input is a file's text, repeated as often as its first byte says (so that a short input makes
// a file of megabytes and a thousand sections), then after a NUL a section, a key and a value.
// Reading a section gives values of at most 255 characters; a write either reads back as
// written or, refused, leaves the file as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "FuzzScratch.h"
#include "base/TextCodec.h"
#include "platform/ErrorReporter.h"
#include "platform/FileIo.h"
#include "platform/virtual/VirtualPlatform.h"
#include "settings/SettingsStore.h"

using sylvor::fuzz::PlainIniText;
using sylvor::fuzz::Require;
using sylvor::fuzz::SectionKeyValue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const sylvor::ProgramFolder folder(sylvor::fuzz::ScratchFolder());
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t split = input.find('\0');
  const std::string_view unit = input.substr(0, split);
  // Up to 8 MiB: twice the file's size limit.
  const size_t repeat =
      unit.empty() ? 1 : std::min<size_t>(1 + data[0] * 64u, (8u << 20) / unit.size() + 1);
  std::string file;
  file.reserve(unit.size() * repeat);
  for (size_t i = 0; i < repeat; ++i) file += unit;

  sylvor::VirtualPlatform platform;
  sylvor::ErrorReporter reporter(platform.dialogs);
  sylvor::SettingsStore store(folder, reporter);
  const std::filesystem::path path = store.PathOf(sylvor::SettingsStore::kVariablesFile);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }

  const auto [section, key, value] =
      SectionKeyValue(split == std::string_view::npos ? "" : input.substr(split + 1));

  const auto values = store.ReadSection(sylvor::SettingsStore::kVariablesFile, section);
  Require(values.has_value());
  for (const auto& [k, v] : *values) {
    Require(sylvor::Utf8Prefix(v, 255).size() == v.size());
  }
  // A name or value that is not UTF-8 makes the file read as Windows-1252, which changes it.
  if (key.empty() || !sylvor::IsValidUtf8(section + key + value)) return 0;
  const std::string stored = PlainIniText(sylvor::Utf8Prefix(value, 255), false);
  if (stored.empty()) return 0;
  const bool written =
      store.WriteSettings(sylvor::SettingsStore::kVariablesFile, section, {{key, stored}});
  const std::optional<std::string> after = sylvor::ReadFileBytes(path);
  Require(after.has_value());
  if (written) {
    Require(store.ReadSetting(sylvor::SettingsStore::kVariablesFile, section, key, "") == stored);
  } else {
    Require(*after == file);  // nothing lost, nothing half written
  }
  return 0;
}
