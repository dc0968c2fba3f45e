// The rules that tie the session settings together: each is its setting's click action.
#include "settings/Configuration.h"

namespace sylvor {

void Configuration::RunRule(Setting setting) {
  using S = Setting;
  switch (setting) {
    case S::chkEnableCustom:
      // Custom audio plays in place of the scripts.
      if (Checked(S::chkEnableCustom)) {
        Uncheck(S::chkEnableInduction);
        Uncheck(S::chkEnableDeepener);
        Uncheck(S::chkEnableSuggestions);
        Uncheck(S::chkEnableWakener);
      }
      break;
    case S::chkEnableInduction:
    case S::chkEnableDeepener:
    case S::chkEnableSuggestions:
    case S::chkEnableWakener:
      if (Checked(setting)) Uncheck(S::chkEnableCustom);
      break;
    case S::chkEnableBinaural:
      // There is no brainwave generator.
      Uncheck(S::chkEnableBinaural);
      break;
    case S::chkEnableChar:
      if (Checked(S::chkEnableChar)) Uncheck(S::chkTextOnly);
      break;
    case S::chkTextOnly:
      // Without a speech engine a session cannot leave text-only display once it is on.
      SetValue(S::chkTextOnly, 1);
      Uncheck(S::chkEnableChar);
      break;
    case S::chkMonotone:
      if (Checked(S::chkMonotone)) Uncheck(S::chkWhisper);
      break;
    case S::chkWhisper:
      if (Checked(S::chkWhisper)) Uncheck(S::chkMonotone);
      break;
    case S::optWindowed:
      Uncheck(S::chkScroll);
      break;
    case S::optSessionBackground:
      Uncheck(S::chkEnableVideo);
      Uncheck(S::chkEnableChar);
      Uncheck(S::chkScroll);
      break;
    case S::optSessionSubliminal:
      for (S box : {S::chkEnableInduction, S::chkEnableDeepener, S::chkEnableSuggestions,
                    S::chkEnableWakener, S::chkEnableVideo, S::chkEnableChar, S::chkEnableAudio,
                    S::chkEnableCustom, S::chkEnableBinaural, S::chkTextOnly}) {
        Uncheck(box);
      }
      Uncheck(S::chkScroll);
      break;
    case S::optNoChange:
      ResolutionChoice = 1;
      break;
    case S::opt1024:
      ResolutionChoice = 2;
      break;
    case S::opt800:
      ResolutionChoice = 3;
      break;
    case S::opt640:
      ResolutionChoice = 4;
      break;
    case S::opt320:
      ResolutionChoice = 5;
      break;
    default:
      // Every other setting's rule changes nothing else.
      break;
  }
}

void Configuration::RunComponentRules() {
  for (Setting setting :
       {Setting::chkEnableSubliminals, Setting::chkMonotone, Setting::chkWhisper,
        Setting::chkEnableVideo, Setting::chkEnableInduction, Setting::chkEnableDeepener,
        Setting::chkEnableSuggestions, Setting::chkEnableWakener, Setting::chkEnableAudio}) {
    RunRule(setting);
  }
}

}  // namespace sylvor
