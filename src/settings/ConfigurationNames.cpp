/*
 * Turns the whole configuration into name and value text pairs, and turns such pairs back into
 * configuration changes. ConfigurationValues walks the settings, texts, sample label styles, files
 * and the two resolution fields in a fixed order. SetConfigurationValue looks a name up among
 * those same kinds and converts the text with ConvertNumber, so a bad value surfaces as an
 * ErrorInfo. Settings go through Configuration::SetValue and so run their rules, while texts,
 * styles, files and the two int16 fields are stored directly.
 */
#include "settings/ConfigurationNames.h"

#include <charconv>
#include <optional>

#include "base/ErrorInfo.h"
#include "base/TextUtil.h"

namespace sylvor {

namespace {

// Error number thrown with the name when the text is a number but does not fit the target type.
constexpr int32_t kOverflow = 6;

// ORDER: as listed.
constexpr std::pair<std::string_view, std::string Configuration::*> kFiles[] = {
    {"InductionFile", &Configuration::InductionFile},
    {"DeepenerFile", &Configuration::DeepenerFile},
    {"SpellFile", &Configuration::SpellFile},
    {"WakenerFile", &Configuration::WakenerFile},
    {"AudioFile", &Configuration::AudioFile},
    {"VideoFile", &Configuration::VideoFile},
    {"SubliminalsFile", &Configuration::SubliminalsFile},
};

// to_chars without a format gives the shortest text that reads back as the same float: 18 becomes
// "18" and 0.1f becomes "0.1". A failed conversion yields empty text.
std::string FormatFloat(float value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

// A number as a control's value takes text, blanks around it allowed: else a type mismatch.
template <typename Number>
Number ConvertNumber(std::string_view text, std::string_view name) {
  text = TrimBlanks(text);
  Number value{};
  // The whole trimmed text must be consumed: " 42 " gives 42, "42x" and empty text are type
  // mismatches, and "40000" for int16_t is out of range and throws kOverflow.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) throw ErrorInfo{kOverflow, std::string(name)};
  if (ec != std::errc() || end != text.data() + text.size()) {
    throw ErrorInfo{err::kTypeMismatch, std::string(name)};
  }
  return value;
}

bool SetStyleValue(TextStyle& style, std::string_view property, std::string_view name,
                   const std::string& value) {
  if (property == "ForeColor") {
    style.foreColor = ConvertNumber<int32_t>(value, name);
  } else if (property == "BackColor") {
    style.backColor = ConvertNumber<int32_t>(value, name);
  } else if (property == "FontName") {
    style.fontName = value;
  } else if (property == "FontSize") {
    // The check below is written as a negated range so that a NaN parsed from "nan" also fails
    // with invalid property value instead of being stored.
    const float size = ConvertNumber<float>(value, name);
    // A label takes a font size above 0 and up to 2160 points.
    if (!(size > 0 && size <= 2160)) throw ErrorInfo{err::kInvalidPropertyValue, std::string(name)};
    style.fontSize = size;
  } else if (property == "FontBold") {
    style.fontBold = ConvertNumber<int32_t>(value, name) != 0;
  } else if (property == "FontItalic") {
    style.fontItalic = ConvertNumber<int32_t>(value, name) != 0;
  } else {
    // An unknown property after a known label makes SetConfigurationValue report the whole name as
    // unknown rather than throw.
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ConfigurationValues(const Configuration& config) {
  std::vector<std::pair<std::string, std::string>> values;
  for (int i = 0; i < static_cast<int>(Setting::kCount); ++i) {
    const auto setting = static_cast<Setting>(i);
    values.emplace_back(Configuration::Spec(setting).name, std::to_string(config.Value(setting)));
  }
  for (int i = 0; i < static_cast<int>(TextSetting::kCount); ++i) {
    const auto text = static_cast<TextSetting>(i);
    values.emplace_back(Configuration::Name(text), config.Text(text));
  }
  for (int i = 0; i < static_cast<int>(SampleLabel::kCount); ++i) {
    const auto label = static_cast<SampleLabel>(i);
    const TextStyle& style = config.Style(label);
    const std::string prefix = std::string(Configuration::Name(label)) + ".";
    values.emplace_back(prefix + "ForeColor", std::to_string(style.foreColor));
    values.emplace_back(prefix + "BackColor", std::to_string(style.backColor));
    values.emplace_back(prefix + "FontName", style.fontName);
    values.emplace_back(prefix + "FontSize", FormatFloat(style.fontSize));
    values.emplace_back(prefix + "FontBold", style.fontBold ? "1" : "0");
    values.emplace_back(prefix + "FontItalic", style.fontItalic ? "1" : "0");
  }
  for (const auto& [name, member] : kFiles) values.emplace_back(name, config.*member);
  values.emplace_back("ResolutionChoice", std::to_string(config.ResolutionChoice));
  values.emplace_back("CustomVisualMode", std::to_string(config.CustomVisualMode));
  return values;
}

bool SetConfigurationValue(Configuration& config, std::string_view name, const std::string& value) {
  // SetValue may throw for an out-of-range value and runs the setting's rule, so setting one name
  // can change others.
  if (const auto setting = Configuration::FindSetting(name)) {
    config.SetValue(*setting, ConvertNumber<int32_t>(value, name));
    return true;
  }
  if (const auto text = Configuration::FindText(name)) {
    config.SetText(*text, value);
    return true;
  }
  if (name == "ResolutionChoice") {
    config.ResolutionChoice = ConvertNumber<int16_t>(value, name);
    return true;
  }
  if (name == "CustomVisualMode") {
    config.CustomVisualMode = ConvertNumber<int16_t>(value, name);
    return true;
  }
  // A dotted name is only tried as label.property; when the part before the dot is no label the
  // result is false, without looking further.
  if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
    const auto label = Configuration::FindLabel(name.substr(0, dot));
    return label && SetStyleValue(config.Style(*label), name.substr(dot + 1), name, value);
  }
  for (const auto& [fileName, member] : kFiles) {
    if (fileName == name) {
      // Stored as given, without the name-list lookup that SelectFile performs.
      config.*member = value;
      return true;
    }
  }
  return false;
}

}  // namespace sylvor
