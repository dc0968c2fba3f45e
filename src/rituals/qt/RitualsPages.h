#pragma once

#include <QWidget>
#include <string_view>

#include "rituals/qt/RitualsContext.h"

namespace sylvor {

// The pages the main window shows inside itself: the category pages "frmceremony",
// "frmhealth", "frmsesslove", "frmprosperity", "frmperson" and the Book of Shadows "Form1";
// nullptr for any other name.
QWidget* MakeRitualsPage(std::string_view page, RitualsContext& context, QWidget* parent);

}  // namespace sylvor
