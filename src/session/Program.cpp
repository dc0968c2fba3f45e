/*
 * Wires the program's folder, dialogs, reporter, store, configuration and loader together.
 * ReadPreferences reads the preferences from the store, puts them on the configuration only when
 * onTop, and always applies their session part.
 */
#include "session/Program.h"

namespace sylvor {

Program::Program(ProgramFolder programFolder, EventLoop& eventLoop, Dialogs& programDialogs)
    : folder(std::move(programFolder)),
      loop(eventLoop),
      dialogs(programDialogs),
      reporter(dialogs),
      store(folder, reporter),
      config(folder, reporter),
      loader(state.sections, folder, loop, reporter) {}

void Program::ReadPreferences(bool onTop) {
  preferences = sylvor::ReadPreferences(store);
  if (onTop) ApplyPreferences(config, preferences);
  ApplySessionPreferences(config, preferences);
}

}  // namespace sylvor
