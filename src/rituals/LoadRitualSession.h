#pragma once

#include <string_view>

#include "settings/Configuration.h"

namespace sylvor {

// Prepares a ritual for "Start Ritual": the defaults of a preset with no edge phrase, the spell
// script, the background audio, the video and the subliminals list by their bare file names,
// then the component rules. A file not found is reported by the selection and the rest goes on;
// nothing plays yet. The calling page hides itself afterwards.
void LoadRitualSession(Configuration& config, std::string_view script, std::string_view video,
                       std::string_view subliminals);

}  // namespace sylvor
