#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/SessionViews.h"
#include "session/SessionContext.h"
#include "shell/RitualStarter.h"
#include "shell/ShellView.h"
#include "shell/TrayMode.h"

namespace sylvor {

// The program's start-up and the rules of its main window, apart from how they look.
class Shell {
 public:
  Shell(SessionContext context, Dialogs& dialogs, ShellView& view, SessionViewFactory& sessionViews)
      : ctx_(context),
        dialogs_(dialogs),
        view_(view),
        starter_(context, dialogs, view, sessionViews) {}

  // Reads the start-up settings, records the screen size, follows the command line (session
  // files load as they are met) and, for "/go", runs the ritual before the main window shows.
  void Startup(const std::vector<std::string>& arguments, const Display& display);
  // What closing the main window does now.
  CloseAction OnClose(bool trayAvailable) const {
    return CloseActionFor(trayMode_, forceQuit_, trayAvailable);
  }
  // The script's <exit>: the next close ends the program.
  void SetForceQuit() { forceQuit_ = true; }

  RitualStarter& Starter() { return starter_; }
  int16_t TrayMode() const { return trayMode_; }

 private:
  SessionContext ctx_;
  Dialogs& dialogs_;
  ShellView& view_;
  RitualStarter starter_;
  int16_t trayMode_ = 1;
  bool forceQuit_ = false;
};

}  // namespace sylvor
