#include "settings/SettingsStore.h"

#include <system_error>

#include "base/TextCodec.h"
#include "platform/FileIo.h"
#include "settings/IniDocument.h"

namespace sylvor {

namespace {

constexpr size_t kReadLimit = 255;
constexpr int32_t kPathFileAccessError = 75;
constexpr int32_t kPathNotFound = 76;

std::string KeySentence(std::string_view key, std::string_view section) {
  return "The key that failed was titled '" + std::string(key) + "' in the '" +
         std::string(section) + "' section.";
}

}  // namespace

std::filesystem::path SettingsStore::PathOf(int16_t fileId) const {
  switch (fileId) {
    case kSettingsFile:
      return folder_.Join("notes\\sy.ini");
    case kVariablesFile:
      return folder_.Join("notes\\vars.ini");
    default:
      return {};
  }
}

std::string SettingsStore::ReadSetting(int16_t fileId, std::string_view section,
                                       std::string_view key, std::string_view defaultValue) {
  const std::filesystem::path path = PathOf(fileId);
  std::error_code ec;
  std::optional<std::string> bytes;
  int32_t failure = kPathFileAccessError;
  if (path.empty()) {
    failure = kPathNotFound;
  } else if (!std::filesystem::exists(path, ec)) {
    return std::string(Utf8Prefix(defaultValue, kReadLimit));
  } else {
    bytes = ReadFileBytes(path);
  }
  if (!bytes) {
    reporter_.ReportError({failure, "VEZ Subsystem - GetINIString"},
                          "An error occurred while loading information from the sy.ini "
                          "configuration file.\r\n" +
                              KeySentence(key, section),
                          box::kCritical);
    return {};
  }
  const IniDocument doc = IniDocument::Parse(DecodeText(std::move(*bytes)));
  const std::optional<std::string> value = doc.Get(section, key);
  return std::string(Utf8Prefix(value ? std::string_view(*value) : defaultValue, kReadLimit));
}

bool SettingsStore::WriteSetting(int16_t fileId, std::string_view section, std::string_view key,
                                 std::string_view value) {
  return WriteSettings(fileId, section, {{std::string(key), std::string(value)}});
}

bool SettingsStore::WriteSettings(int16_t fileId, std::string_view section,
                                  const std::vector<std::pair<std::string, std::string>>& values) {
  if (values.empty()) return true;
  const std::filesystem::path path = PathOf(fileId);
  std::error_code ec;
  bool ok = false;
  int32_t failure = kPathFileAccessError;
  if (path.empty() || !std::filesystem::is_directory(path.parent_path(), ec)) {
    failure = kPathNotFound;  // the store makes files, never folders
  } else {
    std::string text;
    bool readable = true;
    if (std::filesystem::exists(path, ec)) {
      std::optional<std::string> bytes = ReadFileBytes(path);
      readable = bytes.has_value();
      if (bytes) text = DecodeText(std::move(*bytes));
    }
    if (readable) {
      IniDocument doc = IniDocument::Parse(text);
      for (const auto& [key, value] : values) doc.Set(section, key, value);
      ok = WriteFileAtomically(path, doc.Serialize());
    }
  }
  if (!ok) {
    reporter_.ReportError({failure, "VEZ Subsystem - WriteINIString"},
                          "An error occurred while saving information to the sy.ini "
                          "configuration file.\r\n" +
                              KeySentence(values.front().first, section),
                          box::kCritical);
  }
  return ok;
}

}  // namespace sylvor
