/*
 * Reads and writes keys of the two INI files under notes/ for SettingsStore. Every read goes
 * through ReadText, which maps the file id to a path, treats a missing file as empty text and
 * reports a failed read. ReadSetting and ReadSection then parse that text with IniDocument and cut
 * each value with Utf8Prefix to kReadLimit. A write reads and parses the whole file, sets every
 * key, checks vars.ini's limits and writes the serialized text back with WriteFileAtomically.
 * Failures reach the ErrorReporter as critical boxes naming the key and section.
 */
#include "settings/SettingsStore.h"

#include <system_error>

#include "base/TextCodec.h"
#include "base/TextUtil.h"
#include "platform/FileIo.h"
#include "settings/IniDocument.h"

namespace sylvor {

namespace {

constexpr size_t kReadLimit = 255;
// The code is kPathNotFound when the id has no path or its folder is missing, and
// kPathFileAccessError for other read and write failures.
constexpr int32_t kPathFileAccessError = 75;
constexpr int32_t kPathNotFound = 76;

std::string KeySentence(std::string_view key, std::string_view section) {
  return "The key that failed was titled '" + std::string(key) + "' in the '" +
         std::string(section) + "' section.";
}

}  // namespace

std::string NameOrUser(std::string name) {
  // Only the test uses the trimmed text; a name that is not blank comes back untrimmed.
  return TrimBlanks(name).empty() ? "User" : name;
}

std::filesystem::path SettingsStore::PathOf(int16_t fileId) const {
  switch (fileId) {
    case kSettingsFile:
      return folder_.Join("notes\\sy.ini");
    case kVariablesFile:
      return folder_.Join("notes\\vars.ini");
    default:
      // The empty path is what ReadText and WriteSettings treat as not found.
      return {};
  }
}

std::optional<std::string> SettingsStore::ReadText(int16_t fileId, std::string_view section,
                                                   std::string_view key) {
  const std::filesystem::path path = PathOf(fileId);
  std::error_code ec;
  std::optional<std::string> bytes;
  int32_t failure = kPathFileAccessError;
  if (path.empty()) {
    failure = kPathNotFound;
  } else if (!std::filesystem::exists(path, ec)) {
    return std::string();
  } else {
    bytes = ReadFileBytes(path);
  }
  // Unset both for an unknown id and for a failed read.
  if (!bytes) {
    reporter_.ReportError({failure, "VEZ Subsystem - GetINIString"},
                          "An error occurred while loading information from the sy.ini "
                          "configuration file.\r\n" +
                              KeySentence(key, section),
                          box::kCritical);
    return std::nullopt;
  }
  return DecodeText(std::move(*bytes));
}

std::string SettingsStore::ReadSetting(int16_t fileId, std::string_view section,
                                       std::string_view key, std::string_view defaultValue) {
  const std::optional<std::string> text = ReadText(fileId, section, key);
  // After a reported failure, empty text comes back rather than the default.
  if (!text) return {};
  const IniDocument doc = IniDocument::Parse(*text);
  const std::optional<std::string> value = doc.Get(section, key);
  // The default is cut to the limit as well.
  return std::string(Utf8Prefix(value ? std::string_view(*value) : defaultValue, kReadLimit));
}

std::optional<std::unordered_map<std::string, std::string>> SettingsStore::ReadSection(
    int16_t fileId, std::string_view section) {
  // The key "0" only goes into the error sentence, because ReadText uses the key for nothing else.
  const std::optional<std::string> text = ReadText(fileId, section, "0");
  if (!text) return std::nullopt;
  std::unordered_map<std::string, std::string> values = IniDocument::SectionValues(*text, section);
  // Cuts each value in place to the prefix Utf8Prefix keeps.
  for (auto& [key, value] : values) value.resize(Utf8Prefix(value, kReadLimit).size());
  return values;
}

bool SettingsStore::WriteSetting(int16_t fileId, std::string_view section, std::string_view key,
                                 std::string_view value) {
  const KeyValue one{std::string(key), value};
  return WriteSettings(fileId, section, std::span(&one, 1));
}

bool SettingsStore::WriteSettings(int16_t fileId, std::string_view section,
                                  std::span<const KeyValue> values) {
  // No keys means no file access and no report.
  if (values.empty()) return true;
  const std::filesystem::path path = PathOf(fileId);
  std::error_code ec;
  bool ok = false;
  int32_t failure = kPathFileAccessError;
  // With the error_code overload, a check that fails reads as a missing folder.
  if (path.empty() || !std::filesystem::is_directory(path.parent_path(), ec)) {
    failure = kPathNotFound;  // the store makes files, never folders
  } else {
    std::string text;
    bool readable = true;
    // A missing file starts from empty text, so the write creates it.
    if (std::filesystem::exists(path, ec)) {
      std::optional<std::string> bytes = ReadFileBytes(path);
      // An existing file that cannot be read is never overwritten: ok stays false and the general
      // failure is reported.
      readable = bytes.has_value();
      if (bytes) text = DecodeText(std::move(*bytes));
    }
    if (readable) {
      IniDocument doc = IniDocument::Parse(text);
      const size_t sectionsBefore = doc.SectionCount();
      // Measured on the re-serialized text, so it compares like for like with the new bytes.
      const size_t sizeBefore = doc.Serialize().size();
      for (const KeyValue& kv : values) doc.Set(section, kv.key, kv.value);
      const std::string bytes = doc.Serialize();
      // A file past its limits (an older version wrote one) may still shrink or keep its size.
      const size_t sections = doc.SectionCount();
      // A write is refused only when it passes a limit and also grows that measure: a file already
      // holding 1200 sections may still take a key in an existing section, but not a new section.
      if (fileId == kVariablesFile &&
          ((sections > kMaxVariablesSections && sections > sectionsBefore) ||
           (bytes.size() > kMaxVariablesBytes && bytes.size() > sizeBefore))) {
        reporter_.ReportError({kPathFileAccessError, "VEZ Subsystem - WriteINIString"},
                              "The saved variables file vars.ini is full: it holds at most " +
                                  std::to_string(kMaxVariablesSections) + " sections and " +
                                  std::to_string(kMaxVariablesBytes >> 20) +
                                  " MB. Nothing was saved.\r\n" +
                                  KeySentence(values.front().key, section),
                              box::kCritical);
        // Returns before the general report, so this failure is reported once.
        return false;
      }
      ok = WriteFileAtomically(path, bytes, NewFileMode::kPrivate);
    }
  }
  if (!ok) {
    reporter_.ReportError({failure, "VEZ Subsystem - WriteINIString"},
                          "An error occurred while saving information to the sy.ini "
                          "configuration file.\r\n" +
                              KeySentence(values.front().key, section),
                          box::kCritical);
  }
  return ok;
}

}  // namespace sylvor
