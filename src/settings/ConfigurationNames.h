#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/Configuration.h"

namespace sylvor {

// Every value of the configuration under a name, in a stable order: the settings (an option
// button as 1 or 0), the texts, each sample label's ForeColor, BackColor, FontName, FontSize
// (the shortest text that reads back as the same single-precision number), FontBold and
// FontItalic as "lblPopupSample.FontSize", the selected files, ResolutionChoice and
// CustomVisualMode.
std::vector<std::pair<std::string, std::string>> ConfigurationValues(const Configuration& config);

// Changes the value of that name as a user or caller would, rules included; false for an
// unknown name. A value that does not convert throws ErrorInfo 13, one out of range 380.
bool SetConfigurationValue(Configuration& config, std::string_view name, const std::string& value);

}  // namespace sylvor
