#pragma once

#include "engine/EngineState.h"
#include "engine/ErrorReporter.h"
#include "engine/Interpreter.h"
#include "engine/ScriptHost.h"
#include "engine/Sections.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/ProgramFolder.h"
#include "session/ScreenSize.h"
#include "session/Video.h"
#include "settings/Configuration.h"
#include "settings/SettingsStore.h"

namespace sylvor {

// One running program: its folder, settings, configuration and script engine state, over a
// platform. A test builds a fresh one in a line.
class Program {
 public:
  Program(ProgramFolder folder, EventLoop& loop, Dialogs& dialogs);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The run-time values that start-up reads from the settings file.
  void ReadStartupSettings();
  // What the interpreter of a session needs, with the session's window as host.
  ScriptContext ScriptContextFor(ScriptHost& host) {
    return ScriptContext{state, config, loader, store, loop, host};
  }

  ProgramFolder folder;
  EventLoop& loop;
  Dialogs& dialogs;
  ErrorReporter reporter;
  SettingsStore store;
  Configuration config;
  EngineState state;
  ScriptLoader loader;

  // Session state shared by the shell and the session window.
  ScreenSize screen;
  VideoState video;
  int16_t sessionWindowState = 0;  // 2 maximised, 0 normal
  bool sessionActive = false;
  bool commandLineGo = false;
  bool commandLineExit = false;
};

}  // namespace sylvor
