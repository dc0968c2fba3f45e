#pragma once

#include <map>
#include <string>

#include "settings/Configuration.h"
#include "settings/ConfigurationNames.h"

namespace sylvor::test {

using ValueMap = std::map<std::string, std::string>;

// Every value of the configuration by its printed name ("lblPopupSample.FontSize").
inline ValueMap ValuesOf(const Configuration& config) {
  ValueMap values;
  for (auto& [name, value] : ConfigurationValues(config)) values[name] = std::move(value);
  return values;
}

}  // namespace sylvor::test
