#pragma once

class QKeyEvent;

namespace sylvor {

// The virtual-key code the script language names keys by, for a Qt key event; 0 when the key
// has none.
int VirtualKeyCode(const QKeyEvent& event);

}  // namespace sylvor
