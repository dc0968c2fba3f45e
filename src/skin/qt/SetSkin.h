#pragma once

#include <QWidget>

#include "skin/qt/cNeoClass.h"

namespace sylvor {

// Gives a window the program's skin: an engine owned by the window, with the shipped pictures
// and settings, attached at once. Then every control of the window whose "tag" property is "xb"
// gets the text colour RGB 61,80,142 on white, and every one tagged "xa" the same colour on
// black. The style (2 everywhere) does not change the result.
//
// The caption buttons follow the window's flags (Qt::WindowCloseButtonHint,
// Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint; without such hints Qt's defaults
// for the window's type), and a window of fixed size is not resizable. Call it once the
// window's controls and style sheet are in place, and before sizing the window to its contents:
// the frame takes its room from the window's size.
cNeoClass* Set_Skin(QWidget* window, int style = 2);

}  // namespace sylvor
