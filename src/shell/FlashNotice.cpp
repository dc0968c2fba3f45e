/*
 * Shows the flash warning only while the preferences entry is not "1", then writes "1" so later
 * sessions skip it.
 */
#include "shell/FlashNotice.h"

#include "settings/Preferences.h"

namespace sylvor {

namespace {
constexpr std::string_view kNoticeKey = "flashnotice";
}

void ShowFlashNoticeOnce(SettingsStore& store, Dialogs& dialogs) {
  if (store.ReadSetting(SettingsStore::kSettingsFile, kPreferencesSection, kNoticeKey, "0") ==
      "1") {
    return;
  }
  dialogs.ShowMessage(kFlashNotice, box::kInformation, "Sylvor");
  store.WriteSetting(SettingsStore::kSettingsFile, kPreferencesSection, kNoticeKey, "1");
}

}  // namespace sylvor
