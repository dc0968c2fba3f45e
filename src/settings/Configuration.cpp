/*
 * Holds the session settings: integer values checked against a table of specs, the text settings,
 * the sample label styles and the folders of the name lists. The spec table is expanded from the
 * settings list in enum order, so a Setting's number indexes both kSpecs and values_. SetValue
 * keeps the range and option-group rules and runs the setting's rule after each change.
 * LoadDefaults brings settings from older files up to date, and SelectFile sets a file setting
 * from a name.
 */
#include "settings/Configuration.h"

#include "base/ErrorInfo.h"
#include "base/TextUtil.h"

namespace sylvor {

namespace {

constexpr SettingSpec kSpecs[] = {
#define SYLVOR_SETTING_SPEC(name, kind, min, max, initial, group) \
  {#name, SettingKind::kind, min, max, initial, OptionGroup::group},
    SYLVOR_SETTINGS(SYLVOR_SETTING_SPEC)
#undef SYLVOR_SETTING_SPEC
};
// Fails the build when the settings list and the Setting enum differ in length, since lookups
// index kSpecs by enum value.
static_assert(std::size(kSpecs) == static_cast<size_t>(Setting::kCount));

// ORDER: TextSetting.
constexpr std::string_view kTextNames[] = {"txtCustomAudio", "txtFlash1", "txtFlash2",
                                           "txtFlash3",      "txtFlash4", "txtFlash5",
                                           "txtFlash6",      "txtFlash7", "txtFlash8"};
static_assert(std::size(kTextNames) == static_cast<size_t>(TextSetting::kCount));

// ORDER: SampleLabel.
constexpr std::string_view kLabelNames[] = {"lblTextOnlySample", "lblPopupSample",
                                            "lblFlasherSample"};

constexpr const char* kFlashPhrases[] = {
    "Relaxed? Sink deep into hypnosis", "Worried? Feel comfortable",
    "Unfocused? Listen, obey and focus", "Nervous? Feel calm and relaxed"};

constexpr int32_t kPopupForeColor = 4210752;   // RGB 64,64,64
constexpr int32_t kFlasherForeColor = 394758;  // RGB 6,6,6

constexpr int32_t kPathNotFound = 76;

// The file kinds of SelectFile, 1 to 9.
struct FileKindRow {
  std::string Configuration::*global;  // null for the character and the voice
  NameList list;
  const char* messageName;
};
// ORDER: Configuration::FileKind.
constexpr FileKindRow kFileKinds[] = {
    {&Configuration::InductionFile, NameList::fileInduction, "Induction file"},
    {&Configuration::DeepenerFile, NameList::fileDeepener, "Deepener file"},
    {&Configuration::SpellFile, NameList::fileSuggestions, "Spell file"},
    {&Configuration::WakenerFile, NameList::fileWakener, "Wakener file"},
    {&Configuration::AudioFile, NameList::fileAudio, "Audio file"},
    {&Configuration::VideoFile, NameList::fileVideo, "Video file"},
    {nullptr, NameList::fileCharacter, "Character file"},
    {&Configuration::SubliminalsFile, NameList::fileSubliminals, "Subliminals file"},
    {nullptr, NameList::kCount, "Voice type"},
};

}  // namespace

Configuration::Configuration(const ProgramFolder& folder, ErrorReporter& reporter)
    : reporter_(reporter) {
  // Every value starts at its spec's initial value directly, without SetValue, so no range check
  // and no rule runs here.
  for (size_t i = 0; i < std::size(kSpecs); ++i) values_[i] = kSpecs[i].initial;
  for (int i = 0; i < 4; ++i) {
    // Relies on txtFlash1 to txtFlash4 being consecutive in TextSetting, as kTextNames lists them.
    SetText(static_cast<TextSetting>(static_cast<int>(TextSetting::txtFlash1) + i),
            kFlashPhrases[i]);
  }
  Style(SampleLabel::lblTextOnlySample) = {0xFFFFFF, 0, "MS Sans Serif", 12.0f, true, false};
  Style(SampleLabel::lblPopupSample) = {kPopupForeColor, 0, "MS Sans Serif", 8.25f, true, false};
  Style(SampleLabel::lblFlasherSample) = {
      kFlasherForeColor, 0, "MS Sans Serif", 12.0f, true, false};

  // The lists' folders are set in order; the first that fails is reported and the lists from
  // it on keep the current folder.
  for (int i = 0; i < static_cast<int>(NameList::kCount); ++i) {
    const std::string_view relative = ListSpec(static_cast<NameList>(i)).folder;
    // Lists without a folder of their own are skipped.
    if (relative.empty()) continue;
    std::filesystem::path path = folder.Join(relative);
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
      reporter_.ReportError(ErrorInfo{kPathNotFound, "Session Config Window Loader"},
                            "An error occurred while setting up the session configuration.",
                            box::kExclamation);
      break;
    }
    listFolders_[i] = std::move(path);
  }
}

const SettingSpec& Configuration::Spec(Setting setting) {
  return kSpecs[static_cast<int>(setting)];
}

// A linear search over kSpecs by exact name; an unknown name gives nullopt.
std::optional<Setting> Configuration::FindSetting(std::string_view name) {
  for (size_t i = 0; i < std::size(kSpecs); ++i) {
    if (kSpecs[i].name == name) return static_cast<Setting>(i);
  }
  return std::nullopt;
}

std::string_view Configuration::Name(TextSetting text) {
  return kTextNames[static_cast<int>(text)];
}

std::optional<TextSetting> Configuration::FindText(std::string_view name) {
  for (size_t i = 0; i < std::size(kTextNames); ++i) {
    if (kTextNames[i] == name) return static_cast<TextSetting>(i);
  }
  return std::nullopt;
}

std::string_view Configuration::Name(SampleLabel label) {
  return kLabelNames[static_cast<int>(label)];
}

std::optional<SampleLabel> Configuration::FindLabel(std::string_view name) {
  for (size_t i = 0; i < std::size(kLabelNames); ++i) {
    if (kLabelNames[i] == name) return static_cast<SampleLabel>(i);
  }
  return std::nullopt;
}

Setting Configuration::Selected(OptionGroup group) const {
  for (size_t i = 0; i < std::size(kSpecs); ++i) {
    // A group's choice is its first member whose value is 1; when there is none, Setting::kCount
    // comes back.
    if (kSpecs[i].group == group && values_[i] == 1) return static_cast<Setting>(i);
  }
  return Setting::kCount;
}

void Configuration::SetValue(Setting setting, int32_t value) {
  const SettingSpec& spec = Spec(setting);
  // A value out of range throws ErrorInfo carrying the setting's name and leaves the setting
  // unchanged.
  if (value < spec.min || value > spec.max) {
    throw ErrorInfo{err::kInvalidPropertyValue, std::string(spec.name)};
  }
  int32_t& current = values_[static_cast<int>(setting)];
  // An unchanged value returns here, so the rule runs only on a real change.
  if (current == value) return;
  if (spec.kind == SettingKind::kOptionButton) {
    // An option button is not unset on its own: 0 is ignored. A set value first clears every
    // member of its group, this one included, so this one ends up as the group's only set member.
    if (value == 0) return;
    for (size_t i = 0; i < std::size(kSpecs); ++i) {
      if (kSpecs[i].group == spec.group) values_[i] = 0;
    }
  }
  current = value;
  // RunRule comes after the store, so the rule sees the new value.
  RunRule(setting);
}

// Upgrades settings read from an older file. Each block applies to files below its version, so
// older files take more blocks: a file of 4.2 gets the 5.7, 5.3, 5.2, 5.0, 4.41 and 4.3 blocks but
// not those for 4.0 or 3.1.
void Configuration::LoadDefaults(float versionNum, bool /*loadingPreset*/) {
  // Thresholds are compared in single precision: a file of version 5.7 is not below 5.7.
  const auto below = [versionNum](float threshold) { return versionNum < threshold; };
  if (below(5.7f)) Uncheck(Setting::chkEnableCustom);
  if (below(5.3f)) {
    TextStyle& popup = Style(SampleLabel::lblPopupSample);
    popup.fontName = "MS Sans Serif";
    popup.fontSize = 15.0f;
    popup.fontBold = true;
    popup.fontItalic = false;
    TextStyle& flasher = Style(SampleLabel::lblFlasherSample);
    flasher.fontName = "MS Sans Serif";
    flasher.fontSize = 12.0f;
    flasher.fontBold = true;
    flasher.fontItalic = false;
  }
  if (below(5.2f)) {
    // These go through SetValue, so each value is range-checked and its rule runs.
    SetValue(Setting::balBackground, 0);
    SetValue(Setting::balCustom, 0);
    SetValue(Setting::balVideo, 0);
    SetValue(Setting::sliderTextSpeed, 5000);
    SetValue(Setting::sliderTextFadeSpeed, 4);
  }
  if (below(5.0f)) {
    SetText(TextSetting::txtCustomAudio, "");
    SetValue(Setting::volBackground, -600);
    SetValue(Setting::volCustom, -600);
    SetValue(Setting::volVideo, -600);
    SetValue(Setting::optFullScreen, 1);
    SetValue(Setting::chkTextOnly, 1);
    SetValue(Setting::sliderDuration, 10);
  }
  if (below(4.41f)) {
    // Eight flash texts and their eight check boxes are set by position, relying on txtFlash1..8
    // and chkFlash1..8 being consecutive; only the first four are filled and checked.
    for (int i = 0; i < 8; ++i) {
      SetText(static_cast<TextSetting>(static_cast<int>(TextSetting::txtFlash1) + i),
              i < 4 ? kFlashPhrases[i] : "");
    }
    for (int i = 0; i < 8; ++i) {
      SetValue(static_cast<Setting>(static_cast<int>(Setting::chkFlash1) + i), i < 4 ? 1 : 0);
    }
    SetValue(Setting::sliderMessageSpeed, 300);
    Style(SampleLabel::lblPopupSample).backColor = 0;
    Style(SampleLabel::lblPopupSample).foreColor = kPopupForeColor;
    Style(SampleLabel::lblFlasherSample).backColor = 0;
    Style(SampleLabel::lblFlasherSample).foreColor = kFlasherForeColor;
  }
  if (below(4.3f)) {
    SetValue(Setting::VidSpeedSlider, 100);
    SetValue(Setting::AudioSpeedSlider, 100);
  }
  if (below(4.0f)) {
    Uncheck(Setting::chkEnableBinaural);
    Uncheck(Setting::chkScroll);
  }
  if (below(3.1f)) {
    SetValue(Setting::sliderCycleTime, 1);
    SetValue(Setting::sliderCyclesPerMessage, 100);
  }
}

void Configuration::SelectFile(std::string_view fileName, int16_t section) {
  // Sections 1 to 9 index kFileKinds in FileKind order; any other section, or a blank name, does
  // nothing and reports nothing.
  if (section < 1 || section > 9) return;
  if (TrimBlanks(fileName).empty()) return;
  const FileKindRow& kind = kFileKinds[section - 1];
  if (kind.global == nullptr) return;  // no character and no voice can be chosen
  // A name holding "://" is stored as given, without looking in any list.
  if (fileName.find("://") != std::string_view::npos) {
    this->*kind.global = std::string(fileName);
    return;
  }
  // The list is read again now, so a file saved since start-up is found.
  for (const std::string& entry : ReadNameList(ListFolder(kind.list))) {
    // The entry as the list writes it is stored, not fileName itself.
    if (EqualsCaseFolded(entry, fileName)) {
      this->*kind.global = entry;
      return;
    }
  }
  // Reached only when no list entry matched; the setting keeps its previous value and the error is
  // reported.
  std::string message = kind.messageName;
  message += " \"";
  message += fileName;
  message += "\" not found. Please reload Sylvor";
  reporter_.ReportError(ErrorInfo{err::kFileNotFound, "SelectFile"}, message, box::kExclamation);
}

}  // namespace sylvor
