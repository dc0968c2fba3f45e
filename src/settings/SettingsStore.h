#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ErrorReporter.h"
#include "platform/ProgramFolder.h"

namespace sylvor {

// The two INI files under notes/: program settings (file id 1) and script variables (file id 2).
// The name rituals greet the user by: `name`, or "User" while it is blank (none was set).
std::string NameOrUser(std::string name);

class SettingsStore {
 public:
  static constexpr int16_t kSettingsFile = 1;
  static constexpr int16_t kVariablesFile = 2;
  // What vars.ini may grow to: a script writes at most 256 values of 255 characters a save, so
  // these leave room for every ritual a user keeps while no script can fill the disk with it.
  static constexpr size_t kMaxVariablesSections = 1000;
  static constexpr size_t kMaxVariablesBytes = 4 << 20;

  SettingsStore(const ProgramFolder& folder, ErrorReporter& reporter)
      : folder_(folder), reporter_(reporter) {}

  // The key's value, at most 255 characters; `defaultValue` when the file, section or key is
  // missing; empty text after a reported failure.
  std::string ReadSetting(int16_t fileId, std::string_view section, std::string_view key,
                          std::string_view defaultValue);
  // Every key of the section with its value (at most 255 characters each), by its key in lower
  // case, from one read of the file: empty when the file or section is missing; nothing after
  // a reported failure.
  std::optional<std::unordered_map<std::string, std::string>> ReadSection(int16_t fileId,
                                                                          std::string_view section);
  // Writes the value, creating file, section and key as needed; false after a reported failure.
  bool WriteSetting(int16_t fileId, std::string_view section, std::string_view key,
                    std::string_view value);
  struct KeyValue {
    std::string key;
    std::string_view value;
  };
  // Writes several keys of one section in one atomic write of the file, as WriteSetting would
  // one after the other; a failure is reported once (naming the first key). Nothing is written
  // for no keys, and nothing when vars.ini would pass its limits (reported as such).
  bool WriteSettings(int16_t fileId, std::string_view section, std::span<const KeyValue> values);
  bool WriteSettings(int16_t fileId, std::string_view section,
                     std::initializer_list<KeyValue> values) {
    return WriteSettings(fileId, section, std::span(values.begin(), values.size()));
  }

  // The user's name as start-up reads it: "User" until one is set.
  std::string UserName() {
    return NameOrUser(ReadSetting(kSettingsFile, "settings", "name", "User"));
  }

  // The path of a file id, or empty for an unknown id.
  std::filesystem::path PathOf(int16_t fileId) const;

 private:
  // The file's text, empty when it does not exist; nothing after a reported failure.
  std::optional<std::string> ReadText(int16_t fileId, std::string_view section,
                                      std::string_view key);

  const ProgramFolder& folder_;
  ErrorReporter& reporter_;
};

}  // namespace sylvor
