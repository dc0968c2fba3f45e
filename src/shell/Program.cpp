/*
 * Builds the program's parts so the reporter exists before the store, configuration and loader
 * that are given it.
 */
#include "shell/Program.h"

namespace sylvor {

Program::Program(ProgramFolder programFolder, EventLoop& eventLoop, Dialogs& programDialogs)
    : folder(std::move(programFolder)),
      loop(eventLoop),
      dialogs(programDialogs),
      reporter(dialogs),
      store(folder, reporter),
      config(folder, reporter),
      loader(state.sections, folder, loop, reporter) {}

void Program::ReadStartupSettings() {
  // A missing name reads as "User".
  state.user.name = store.ReadSetting(SettingsStore::kSettingsFile, "settings", "name", "User");
}

}  // namespace sylvor
