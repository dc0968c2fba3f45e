#pragma once

// The settings every skinned window hands to its engine. The names are the engine's property
// names; the values are the program's one look.
namespace sylvor {

struct SkinSettings {
  bool p_SkinForm = true;               // draw the frame at all
  bool p_SkinCommand = true;            // skin push buttons (no skinned window holds one)
  bool p_BorderHasInactive = false;     // the border pictures hold an inactive look
  bool p_ControlHasInactive = true;     // the caption-button pictures hold an inactive look
  bool p_ControlButtonPosition = true;  // caption buttons placed by the offsets below
  int p_ButtonOffsetX = -8;             // right edge of the rightmost button, from the right edge
  int p_ButtonOffsetY = 6;              // top of the caption buttons
  int p_LeftEnd = 250;                  // caption columns of the left end
  int p_ActiveRight = 251;              // caption column of the middle, first of the right end
  int p_Offset = 0;                     // picture offset of the inactive look: none, one look
  int p_TopBorderHeight = 2;            // resize band at the top
  int p_BottomBorderHeight = 2;         // resize band at the bottom
};

}  // namespace sylvor
