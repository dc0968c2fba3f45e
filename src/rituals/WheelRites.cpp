#include "rituals/WheelRites.h"

#include <array>

namespace sylvor {

namespace {

// ORDER: Sabbat.
constexpr std::array<std::string_view, 8> kRitePages = {"sabsamhain",    "sabyule",    "sabimbolc",
                                                        "sabostara",     "sabbeltane", "sablitha",
                                                        "sablughnasadh", "sabmabon"};

}  // namespace

std::string_view SabbatRitePage(Sabbat sabbat) {
  return kRitePages[static_cast<size_t>(sabbat)];
}

}  // namespace sylvor
