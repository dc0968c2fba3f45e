/*
 * Builds the program's shared parts: the reporter over the given dialogs, the store, configuration
 * and section loader reporting through it, and the loader filling state.sections.
 */
#include "app/Program.h"

namespace sylvor {

Program::Program(ProgramFolder programFolder, EventLoop& eventLoop, Dialogs& programDialogs)
    : folder(std::move(programFolder)),
      loop(eventLoop),
      dialogs(programDialogs),
      reporter(dialogs),
      store(folder, reporter),
      config(folder, reporter),
      loader(state.sections, folder, loop, reporter) {}

}  // namespace sylvor
