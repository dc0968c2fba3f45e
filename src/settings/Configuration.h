#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ErrorReporter.h"
#include "platform/ProgramFolder.h"
#include "settings/NameLists.h"
#include "settings/SettingsTable.h"

namespace sylvor {

enum class Setting : int {
#define SYLVOR_SETTING_ENUM(name, kind, min, max, initial, group) name,
  SYLVOR_SETTINGS(SYLVOR_SETTING_ENUM)
#undef SYLVOR_SETTING_ENUM
      kCount
};

enum class SettingKind { kCheckBox, kOptionButton, kScrollBar, kSlider };
enum class OptionGroup {
  kNoGroup,
  kSessionType,
  kStartMode,
  kScreenMode,
  kResolution,
  kFlashQuality
};

struct SettingSpec {
  std::string_view name;
  SettingKind kind;
  int32_t min;
  int32_t max;
  int32_t initial;
  OptionGroup group;
};

// The texts of the configuration.
enum class TextSetting : int {
  txtCustomAudio,
  txtFlash1,
  txtFlash2,
  txtFlash3,
  txtFlash4,
  txtFlash5,
  txtFlash6,
  txtFlash7,
  txtFlash8,
  kCount
};

// A text style kept by a sample label: colours (red + 256 green + 65536 blue) and font.
struct TextStyle {
  int32_t foreColor = 0;
  int32_t backColor = 0;
  std::string fontName;
  float fontSize = 0;
  bool fontBold = false;
  bool fontItalic = false;
};

enum class SampleLabel : int { lblTextOnlySample, lblPopupSample, lblFlasherSample, kCount };

// The session's text as it always was, and as it is when the user chose nothing: 18 points,
// fading up to white on dark red.
inline constexpr int32_t kDefaultTextSize = 18;
inline constexpr int32_t kDefaultTextColor = 0xFFFFFF;
inline constexpr int32_t kDefaultTextBackColor = 128;  // RGB 128,0,0

// The one session configuration: every setting under its name, starting at its initial value.
// Changing a check box or option button runs that setting's rule at once, inside the change.
class Configuration {
 public:
  // Sets up the name lists' folders under the program folder; a missing folder is reported.
  Configuration(const ProgramFolder& folder, ErrorReporter& reporter);
  Configuration(const Configuration&) = delete;
  Configuration& operator=(const Configuration&) = delete;

  static const SettingSpec& Spec(Setting setting);
  static std::optional<Setting> FindSetting(std::string_view name);
  static std::string_view Name(TextSetting text);
  static std::optional<TextSetting> FindText(std::string_view name);
  static std::string_view Name(SampleLabel label);
  static std::optional<SampleLabel> FindLabel(std::string_view name);

  // A check box's, scroll bar's or slider's value; 1 or 0 for an option button.
  int32_t Value(Setting setting) const { return values_[static_cast<int>(setting)]; }
  bool Checked(Setting setting) const { return Value(setting) == 1; }
  // Sets a value within the setting's range, else throws ErrorInfo 380 (invalid property value)
  // and keeps the old value. Selecting an option button deselects the rest of its group; an
  // option button cannot be deselected by itself. A real change runs the setting's rule.
  void SetValue(Setting setting, int32_t value);
  // Runs the setting's rule with the current values, as the pages do by name after their
  // file choices.
  void RunRule(Setting setting);
  // The rules of chkEnableSubliminals, chkMonotone, chkWhisper, chkEnableVideo, the four script
  // boxes and chkEnableAudio by name, in this order: after file choices and after loading.
  void RunComponentRules();

  const std::string& Text(TextSetting text) const { return texts_[static_cast<int>(text)]; }
  void SetText(TextSetting text, std::string value) {
    texts_[static_cast<int>(text)] = std::move(value);
  }

  TextStyle& Style(SampleLabel label) { return styles_[static_cast<int>(label)]; }
  const TextStyle& Style(SampleLabel label) const { return styles_[static_cast<int>(label)]; }

  // The selected option button of a group.
  Setting Selected(OptionGroup group) const;

  // Resets every setting that a session file of `versionNum` does not carry (0: all of them).
  // `loadingPreset` changes nothing.
  void LoadDefaults(float versionNum, bool loadingPreset);
  // What a ritual starts from: the defaults of a version 3 session file, as a preset.
  void LoadRitualDefaults() { LoadDefaults(kRitualDefaultsVersion, true); }
  static constexpr float kRitualDefaultsVersion = 3;

  // The kinds of file SelectFile takes, in its numbering.
  enum FileKind : int16_t {
    kInductionFile = 1,
    kDeepenerFile,
    kSpellFile,
    kWakenerFile,
    kAudioFile,
    kVideoFile,
    kCharacterFile,
    kSubliminalsFile,
    kVoiceFile,
  };
  // Selects a file of a kind, 1 to 9 (FileKind): a URL is stored as it is, a plain name is looked
  // up in the kind's name list, read from its folder now; a name not found is reported. No
  // character and no voice can be chosen.
  void SelectFile(std::string_view fileName, int16_t section);

  // The folder a name list reads; the current folder ("") when its folder could not be set.
  const std::filesystem::path& ListFolder(NameList list) const {
    return listFolders_[static_cast<int>(list)];
  }

  // Selected files: a bare name looked up in its folder, or a URL (any text containing "://").
  std::string InductionFile, DeepenerFile, SpellFile, WakenerFile, AudioFile, VideoFile,
      SubliminalsFile;

  int16_t ResolutionChoice = 0;
  int16_t CustomVisualMode = 0;

  bool LoadFromCommandLine = false;
  // "Reduce flashing", the user's choice for every session: popups at most three a second and
  // no edge phrases. Never part of a session file.
  bool ReduceFlashing = false;
  // "Rituals may use the network", the user's choice for every session: whether scripts and
  // session files may play and show http and https addresses. Never part of a session file.
  bool NetworkAllowed = true;
  // The folder of the session file the user opened last, where its scripts may read; empty
  // when none was opened.
  std::filesystem::path SessionFileFolder;
  // How the session shows its text, the user's choice for every session (never part of a
  // session file): the size in points, the colour a piece fades up to from black, and the
  // colour behind it.
  float SessionTextSize = kDefaultTextSize;
  int32_t SessionTextColor = kDefaultTextColor;
  int32_t SessionTextBackColor = kDefaultTextBackColor;
  // No speech engine exists, so this stays false for the whole run.
  bool SpeechAvailable = false;

 private:
  // Sets a check box to 0 (with its rule on a real change).
  void Uncheck(Setting setting) { SetValue(setting, 0); }

  ErrorReporter& reporter_;
  std::array<int32_t, static_cast<int>(Setting::kCount)> values_{};
  std::array<std::string, static_cast<int>(TextSetting::kCount)> texts_;
  std::array<TextStyle, static_cast<int>(SampleLabel::kCount)> styles_;
  std::array<std::filesystem::path, static_cast<int>(NameList::kCount)> listFolders_;
};

}  // namespace sylvor
