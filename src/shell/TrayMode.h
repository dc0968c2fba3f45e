#pragma once

#include <cstdint>
#include <string_view>

namespace sylvor {

// What closing the main window does: end the program, or hide the window (adding the
// notification-area icon or not).
enum class CloseAction { kEndProgram, kHideAndAddIcon, kHide };

// The tray mode from the "systemtrayicon" setting: the whole part of its number.
int16_t TrayModeOf(std::string_view setting);

// The close rule of the main window by tray mode. Without a notification area the window is
// never hidden where nobody could reach it again.
CloseAction CloseActionFor(int16_t trayMode, bool forceQuit, bool trayAvailable);

}  // namespace sylvor
