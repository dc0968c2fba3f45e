/*
 * Checks the rules behind the caption buttons that need no window. It covers which buttons a
 * window's close, maximize and minimize flags show and in what order, how being maximized swaps
 * maximize for restore, which look a button takes from being held and being under the pointer, and
 * the accessible name of each kind.
 */
#include <gtest/gtest.h>

#include "skin/CaptionButtons.h"

namespace sylvor {
namespace {

using B = CaptionButton;

TEST(CaptionButtons, ShownFollowTheWindowsButtonsAndState) {
  struct Case {
    WindowButtons buttons;
    bool maximized;
    std::vector<B> shown;
  };
  // The shown list always runs close, then maximize or restore, then minimize; a maximized window
  // shows restore even with close and minimize absent.
  const Case cases[] = {
      {{false, false, false}, false, {}},
      {{true, false, false}, false, {B::kClose}},
      {{true, false, true}, false, {B::kClose, B::kMinimize}},
      {{true, true, true}, false, {B::kClose, B::kMaximize, B::kMinimize}},
      {{true, true, true}, true, {B::kClose, B::kRestore, B::kMinimize}},
      {{false, true, false}, true, {B::kRestore}},
      {{false, false, true}, true, {B::kMinimize}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownButtons(c.buttons, c.maximized), c.shown);
}

TEST(CaptionButtons, LookIsPressedWhileDownElseHoverUnderThePointer) {
  EXPECT_EQ(LookOf(false, false), ButtonLook::kNormal);
  EXPECT_EQ(LookOf(false, true), ButtonLook::kHover);
  EXPECT_EQ(LookOf(true, true), ButtonLook::kPressed);
  // Held down, a button stays pressed even when the pointer has left it.
  EXPECT_EQ(LookOf(true, false), ButtonLook::kPressed);
}

TEST(CaptionButtons, AccessibleNames) {
  EXPECT_EQ(ButtonName(B::kClose), "Close");
  EXPECT_EQ(ButtonName(B::kMaximize), "Maximize");
  EXPECT_EQ(ButtonName(B::kRestore), "Restore");
  EXPECT_EQ(ButtonName(B::kMinimize), "Minimize");
}

}  // namespace
}  // namespace sylvor
