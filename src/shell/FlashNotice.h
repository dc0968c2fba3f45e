#pragma once

#include "platform/Dialogs.h"
#include "settings/SettingsStore.h"

namespace sylvor {

// The notice before the first session ever: the program flashes words briefly, and "Reduce
// flashing" in Settings turns that down. It is shown once; sy.ini remembers it.
void ShowFlashNoticeOnce(SettingsStore& store, Dialogs& dialogs);

inline constexpr const char* kFlashNotice =
    "Sylvor flashes words on the screen during a ritual, some for only a few milliseconds, "
    "and changes phrases at the screen's edges.\n\nTo keep the words slow and calm, open "
    "\"Settings\" in the main window and choose \"Reduce flashing\".";

}  // namespace sylvor
