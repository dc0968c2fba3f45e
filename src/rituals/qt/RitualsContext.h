#pragma once

#include <functional>

#include "platform/qt/Printers.h"
#include "shell/Program.h"

namespace sylvor {

// What the ritual pages need from the program around them.
struct RitualsContext {
  Program& program;
  Printers& printers;
  // Opens the manual; false when it cannot be started (the caller reports it).
  std::function<bool()> openManual;
  // Shows the program's About box.
  std::function<void()> showAbout;
};

}  // namespace sylvor
