#pragma once

#include <string_view>

#include "year/Wheel.h"

namespace sylvor {

// The catalogue's page of each sabbat's rite.
std::string_view SabbatRitePage(Sabbat sabbat);
// The esbat, the rite of the full moon.
inline constexpr std::string_view kEsbatPage = "esbatfull";

}  // namespace sylvor
