#pragma once

#include "engine/EngineState.h"
#include "engine/Interpreter.h"
#include "engine/ScriptHost.h"
#include "engine/Sections.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReporter.h"
#include "platform/EventLoop.h"
#include "platform/ProgramFolder.h"
#include "session/ScreenSize.h"
#include "session/SessionContext.h"
#include "session/Video.h"
#include "settings/Configuration.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"

namespace sylvor {

// One running program: its folder, settings, configuration and script engine state, over a
// platform. The one composition of these parts: the desktop program, sylvor-cli, the ritual
// length, the script checker and Preview each build one and lend each part only what it uses;
// a test builds a fresh one in a line.
class Program {
 public:
  Program(ProgramFolder folder, EventLoop& loop, Dialogs& dialogs);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Sessions take the size of this screen (none by default: a screen of 0 by 0 pixels).
  void UseDisplay(const Display& display) { RecordScreenSize(screen, display); }
  // The run-time values that start-up reads from the settings file.
  void ReadStartupSettings() { state.user.name = store.UserName(); }
  // Reads the user's preferences and applies what every session takes from them; with
  // `onTop`, also the ones a ritual gets (a start without a session file).
  void ReadPreferences(bool onTop);
  // What the interpreter of a session needs, with the session's window as host.
  ScriptContext ScriptContextFor(ScriptHost& host) {
    return ScriptContext{state, config, loader, store, loop, host};
  }
  // What a session works with.
  SessionContext ForSession() {
    return SessionContext{folder, loop,   reporter, store, config,
                          state,  loader, screen,   video, preferences};
  }

  ProgramFolder folder;
  EventLoop& loop;
  Dialogs& dialogs;
  ErrorReporter reporter;
  SettingsStore store;
  Configuration config;
  EngineState state;
  ScriptLoader loader;
  ScreenSize screen;
  VideoState video;  // the session video's saved state outlives a session
  Preferences preferences;
};

}  // namespace sylvor
