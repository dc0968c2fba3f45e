#pragma once

#include <cstdint>

#include "engine/EngineState.h"
#include "engine/Sections.h"
#include "platform/ErrorReporter.h"
#include "platform/EventLoop.h"
#include "platform/ProgramFolder.h"
#include "session/ScreenSize.h"
#include "session/Video.h"
#include "settings/Configuration.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"

namespace sylvor {

// What a session works with, lent by the program around it for the session's life.
struct SessionContext {
  const ProgramFolder& folder;
  EventLoop& loop;
  ErrorReporter& reporter;
  SettingsStore& store;
  Configuration& config;
  EngineState& state;
  ScriptLoader& loader;
  ScreenSize& screen;
  VideoState& video;
  // Whether and how the session's text is read aloud.
  const Preferences& preferences;
};

// How a session was started.
struct SessionLaunch {
  int16_t windowState = 0;            // 2 maximised, 0 normal
  bool showLoadingWindow = true;      // not when the command line starts the ritual
  bool closeMainWindowAtEnd = false;  // the command line asks the program to end with it
};

}  // namespace sylvor
