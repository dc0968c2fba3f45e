#pragma once

#include <string_view>
#include <vector>

#include "rituals/Catalogue.h"
#include "year/Wheel.h"

namespace sylvor {

// The catalogue's page of each sabbat's rite.
std::string_view SabbatRitePage(Sabbat sabbat);
// The esbat, the rite of the full moon.
inline constexpr std::string_view kEsbatPage = "esbatfull";

// The rites of the Wheel of the Year: the eight sabbats in the order of Sabbat, then the esbat.
// They open from the Calendar and, on its day, from the main window's sabbat line.
const std::vector<RitualPageSpec>& WheelRitePages();
// A ritual page of the catalogue or of the Wheel, or nullptr.
const RitualPageSpec* FindAnyRitualPage(std::string_view page);

}  // namespace sylvor
