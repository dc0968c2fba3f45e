#pragma once

#include <functional>

#include "platform/Dialogs.h"
#include "platform/ErrorReporter.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/Printers.h"
#include "settings/Configuration.h"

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
};

}  // namespace sylvor
