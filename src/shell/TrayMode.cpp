/*
 * Reads the tray mode setting as a whole number and decides what closing the main window does.
 */
#include "shell/TrayMode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/ErrorInfo.h"
#include "base/Numbers.h"

namespace sylvor {

int16_t TrayModeOf(std::string_view setting) {
  double number = 0;
  try {
    number = std::trunc(NumberOf(setting));
  } catch (const ErrorInfo&) {
    // An unreadable value becomes 32767, which closes by hiding without adding the icon.
    number = std::numeric_limits<int16_t>::max();  // a number beyond any mode
  }
  // For example, "2.9" gives 2, and "-1e9" is held at -32768.
  return static_cast<int16_t>(std::clamp<double>(number, std::numeric_limits<int16_t>::min(),
                                                 std::numeric_limits<int16_t>::max()));
}

CloseAction CloseActionFor(int16_t trayMode, bool forceQuit, bool trayAvailable) {
  // Modes 1 and below end the program.
  if (trayMode <= 1 || forceQuit || !trayAvailable) return CloseAction::kEndProgram;
  return trayMode == 2 ? CloseAction::kHideAndAddIcon : CloseAction::kHide;
}

}  // namespace sylvor
