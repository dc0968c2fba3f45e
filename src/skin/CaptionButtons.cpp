/*
 * Maps a window's button flags and state to the caption buttons it shows, their look and their
 * accessible names.
 */
#include "skin/CaptionButtons.h"

namespace sylvor {

std::vector<CaptionButton> ShownButtons(WindowButtons buttons, bool maximized) {
  std::vector<CaptionButton> shown;
  if (buttons.close) shown.push_back(CaptionButton::kClose);
  // There is a single slot for this button: it shows Restore while the window is maximised and
  // Maximize otherwise.
  if (buttons.maximize)
    shown.push_back(maximized ? CaptionButton::kRestore : CaptionButton::kMaximize);
  if (buttons.minimize) shown.push_back(CaptionButton::kMinimize);
  return shown;
}

ButtonLook LookOf(bool down, bool hovered) {
  // Pressed wins over hover, so holding the button down shows the pressed cell even while the
  // pointer is over it.
  if (down) return ButtonLook::kPressed;
  return hovered ? ButtonLook::kHover : ButtonLook::kNormal;
}

std::string_view ButtonName(CaptionButton button) {
  switch (button) {
    case CaptionButton::kClose:
      return "Close";
    case CaptionButton::kMaximize:
      return "Maximize";
    case CaptionButton::kRestore:
      return "Restore";
    case CaptionButton::kMinimize:
      return "Minimize";
  }
  return "";
}

}  // namespace sylvor
