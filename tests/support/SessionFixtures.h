#pragma once

#include <algorithm>
#include <initializer_list>

#include "platform/Views.h"
#include "settings/Configuration.h"

namespace sylvor::test {

// Switches off every part of a session but its induction script, and the parts in `keep`.
inline void OnlyTheInduction(Configuration& config, std::initializer_list<Setting> keep = {}) {
  for (Setting part :
       {Setting::chkEnableChar, Setting::chkEnableDeepener, Setting::chkEnableSuggestions,
        Setting::chkEnableWakener, Setting::chkEnableVideo, Setting::chkEnableAudio,
        Setting::chkEnableCustom, Setting::chkEnableSubliminals}) {
    if (std::find(keep.begin(), keep.end(), part) == keep.end()) config.SetValue(part, 0);
  }
}

// A main window that the session may ask anything of, and that does nothing.
class NoMainWindow : public MainWindowControl {
 public:
  void RequestClose() override {}
  void Restore() override {}
  void ExitProgram() override {}
};

}  // namespace sylvor::test
