#include "settings/Configuration.h"

#include "engine/ErrorInfo.h"

namespace sylvor {

namespace {

constexpr SettingSpec kSpecs[] = {
#define SYLVOR_SETTING_SPEC(name, kind, min, max, initial, group) \
  {#name, SettingKind::kind, min, max, initial, OptionGroup::group},
    SYLVOR_SETTINGS(SYLVOR_SETTING_SPEC)
#undef SYLVOR_SETTING_SPEC
};
static_assert(std::size(kSpecs) == static_cast<size_t>(Setting::kCount));

// ORDER: TextSetting.
constexpr std::string_view kTextNames[] = {"txtCustomAudio", "txtFlash1", "txtFlash2",
                                           "txtFlash3",      "txtFlash4", "txtFlash5",
                                           "txtFlash6",      "txtFlash7", "txtFlash8"};
static_assert(std::size(kTextNames) == static_cast<size_t>(TextSetting::kCount));

// ORDER: SampleLabel.
constexpr std::string_view kLabelNames[] = {"lblTextOnlySample", "lblPopupSample",
                                            "lblFlasherSample"};

}  // namespace

Configuration::Configuration() {
  for (size_t i = 0; i < std::size(kSpecs); ++i) values_[i] = kSpecs[i].initial;
  SetText(TextSetting::txtFlash1, "Relaxed? Sink deep into hypnosis");
  SetText(TextSetting::txtFlash2, "Worried? Feel comfortable");
  SetText(TextSetting::txtFlash3, "Unfocused? Listen, obey and focus");
  SetText(TextSetting::txtFlash4, "Nervous? Feel calm and relaxed");
  Style(SampleLabel::lblTextOnlySample) = {0xFFFFFF, 0, "MS Sans Serif", 12.0f, true, false};
  Style(SampleLabel::lblPopupSample) = {4210752, 0, "MS Sans Serif", 8.25f, true, false};
  Style(SampleLabel::lblFlasherSample) = {394758, 0, "MS Sans Serif", 12.0f, true, false};
}

const SettingSpec& Configuration::Spec(Setting setting) {
  return kSpecs[static_cast<int>(setting)];
}

std::optional<Setting> Configuration::FindSetting(std::string_view name) {
  for (size_t i = 0; i < std::size(kSpecs); ++i) {
    if (kSpecs[i].name == name) return static_cast<Setting>(i);
  }
  return std::nullopt;
}

std::string_view Configuration::Name(TextSetting text) { return kTextNames[static_cast<int>(text)]; }

std::optional<TextSetting> Configuration::FindText(std::string_view name) {
  for (size_t i = 0; i < std::size(kTextNames); ++i) {
    if (kTextNames[i] == name) return static_cast<TextSetting>(i);
  }
  return std::nullopt;
}

std::string_view Configuration::Name(SampleLabel label) {
  return kLabelNames[static_cast<int>(label)];
}

Setting Configuration::Selected(OptionGroup group) const {
  for (size_t i = 0; i < std::size(kSpecs); ++i) {
    if (kSpecs[i].group == group && values_[i] == 1) return static_cast<Setting>(i);
  }
  return Setting::kCount;
}

void Configuration::SetValue(Setting setting, int32_t value) {
  const SettingSpec& spec = Spec(setting);
  if (value < spec.min || value > spec.max) {
    throw ErrorInfo{err::kInvalidPropertyValue, std::string(spec.name)};
  }
  if (spec.kind == SettingKind::kOptionButton) {
    if (value == 0) return;
    for (size_t i = 0; i < std::size(kSpecs); ++i) {
      if (kSpecs[i].group == spec.group) values_[i] = 0;
    }
  }
  values_[static_cast<int>(setting)] = value;
}

}  // namespace sylvor
