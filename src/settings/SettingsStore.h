#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ErrorReporter.h"
#include "platform/ProgramFolder.h"

namespace sylvor {

// The two INI files under notes/: program settings (file id 1) and script variables (file id 2).
class SettingsStore {
 public:
  static constexpr int16_t kSettingsFile = 1;
  static constexpr int16_t kVariablesFile = 2;

  SettingsStore(const ProgramFolder& folder, ErrorReporter& reporter)
      : folder_(folder), reporter_(reporter) {}

  // The key's value, at most 255 characters; `defaultValue` when the file, section or key is
  // missing; empty text after a reported failure.
  std::string ReadSetting(int16_t fileId, std::string_view section, std::string_view key,
                          std::string_view defaultValue);
  // Writes the value, creating file, section and key as needed; false after a reported failure.
  bool WriteSetting(int16_t fileId, std::string_view section, std::string_view key,
                    std::string_view value);
  // Writes several keys of one section with one write of the file, so that they change
  // together or not at all; false after one reported failure, which names the first key.
  bool WriteSettings(int16_t fileId, std::string_view section,
                     const std::vector<std::pair<std::string, std::string>>& values);

  // The user's name as start-up reads it: "User" until one is set.
  std::string UserName() { return ReadSetting(kSettingsFile, "settings", "name", "User"); }

  // The path of a file id, or empty for an unknown id.
  std::filesystem::path PathOf(int16_t fileId) const;

 private:
  const ProgramFolder& folder_;
  ErrorReporter& reporter_;
};

}  // namespace sylvor
