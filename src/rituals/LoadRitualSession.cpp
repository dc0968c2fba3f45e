#include "rituals/LoadRitualSession.h"

#include "rituals/Catalogue.h"

namespace sylvor {

void LoadRitualSession(Configuration& config, std::string_view script, std::string_view video,
                       std::string_view subliminals) {
  config.LoadDefaults(3, true);
  config.SelectFile(script, 3);
  config.SelectFile(kRitualAudio, 5);
  config.SelectFile(video, 6);
  config.SelectFile(subliminals, 8);
  config.RunComponentRules();
}

}  // namespace sylvor
