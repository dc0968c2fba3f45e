#include "rituals/LoadRitualSession.h"

#include "rituals/Catalogue.h"

namespace sylvor {

void LoadRitualSession(Configuration& config, std::string_view script, std::string_view video,
                       std::string_view subliminals) {
  config.LoadRitualDefaults();
  // A ritual runs without the phrases at the screen edges: they have no place in a prayer.
  // Its own subliminals list still pops up; a session file keeps whatever it carries.
  for (Setting flasher :
       {Setting::chkFlash1, Setting::chkFlash2, Setting::chkFlash3, Setting::chkFlash4,
        Setting::chkFlash5, Setting::chkFlash6, Setting::chkFlash7, Setting::chkFlash8}) {
    config.SetValue(flasher, 0);
  }
  config.SelectFile(script, Configuration::kSpellFile);
  config.SelectFile(kRitualAudio, Configuration::kAudioFile);
  config.SelectFile(video, Configuration::kVideoFile);
  config.SelectFile(subliminals, Configuration::kSubliminalsFile);
  config.RunComponentRules();
}

}  // namespace sylvor
