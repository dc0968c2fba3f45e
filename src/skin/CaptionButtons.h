#pragma once

#include <string_view>
#include <vector>

namespace sylvor {

// The caption buttons; each one's action is its own name.
enum class CaptionButton { kClose, kMaximize, kRestore, kMinimize };

// The cells of a caption-button picture, left to right.
enum class ButtonLook { kNormal = 0, kHover = 1, kPressed = 2 };

// Which buttons a window's own properties call for.
struct WindowButtons {
  bool close = false;     // it has a window menu (control box)
  bool maximize = false;  // it has a maximise button
  bool minimize = false;  // it has a minimise button
};

// The buttons shown, right to left: close, maximise (restore while maximised), minimise.
std::vector<CaptionButton> ShownButtons(WindowButtons buttons, bool maximized);

// Pressed while held down over the button, hover while the pointer is over it.
ButtonLook LookOf(bool down, bool hovered);

// "Close", "Maximize", "Restore" or "Minimize": the button's accessible name.
std::string_view ButtonName(CaptionButton button);

}  // namespace sylvor
