#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/EngineState.h"
#include "headless/RunBudget.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReporter.h"
#include "platform/EventLoop.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/Printers.h"
#include "platform/qt/QtSessionViewFactory.h"
#include "settings/Configuration.h"
#include "settings/Preferences.h"
#include "year/Astronomy.h"
#include "year/LocalTime.h"
#include "year/Wheel.h"

namespace sylvor {

// What the ritual pages need from the program around them.
struct RitualsContext {
  const ProgramFolder& folder;
  Dialogs& dialogs;
  ErrorReporter& reporter;
  // The session configuration a ritual is loaded into.
  Configuration& config;
  Printers& printers;
  // Opens the manual; false when it cannot be started (the caller reports it).
  std::function<bool()> openManual;
  // Shows the program's About box.
  std::function<void()> showAbout;

  // The user's preferences, put on top of every ritual loaded (and of its estimate and preview).
  std::function<void(Configuration&)> applyPreferences = {};
  // The preferences themselves: a length estimate, which runs on a thread of its own, takes a
  // copy of them. Without them it calls applyPreferences there, which must allow that.
  const Preferences* preferences = nullptr;
  // A ritual was loaded for "Start Ritual": its name and about how many minutes it takes (0:
  // unknown, the estimate ran out of time).
  std::function<void(const std::string& ritual, int32_t minutes)> ritualLoaded = {};
  // What the editors' "Preview" runs a session with; without a loop there is no preview.
  EventLoop* loop = nullptr;
  const UserValues* user = nullptr;
  PlayerMaker players = {};
  ScreenChooser sessionScreen = {};
  // What a preview reads aloud with, when the preferences say so; the speech module when unset.
  NarratorMaker narrators = {};
  // How long a length estimate may run in real time before the length counts as unknown.
  std::chrono::milliseconds estimateBudget = RunBudget::kDefault;
  // The clock and zone a page's timing is told by; the system's when unset.
  std::function<Instant()> now = {};
  const TimeZone* zone = nullptr;
  // The hemisphere the Wheel of the Year turns for; the Northern when unset.
  std::function<Hemisphere()> hemisphere = {};
};

}  // namespace sylvor
