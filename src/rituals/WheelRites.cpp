/*
 * Keeps a fixed table of nine ritual page specs, one for each sabbat and one for the full-moon
 * esbat, along with an array that lists the eight sabbat page keys in Sabbat order. SabbatRitePage
 * turns a Sabbat into its key by indexing that array. WheelRitePages hands out the whole table.
 * FindAnyRitualPage looks up a key in the catalogue first and in this table second. The array's
 * order must match the Sabbat enumeration, and each key must appear in the table; otherwise the
 * Calendar finds no rite to open on that sabbat's line.
 */
#include "rituals/WheelRites.h"

#include <array>

namespace sylvor {

namespace {

// clang-format off
// page, caption, start button, note, inventory, script, video, subliminals. ORDER: Sabbat.
const std::vector<RitualPageSpec> kWheelRites = {
    {"sabsamhain", "Samhain", "Samhain",
     "On Samhain, 31 October (1 May in the Southern hemisphere): the year's end, for remembering those who have gone before.",
     {"A black or white candle in a steady holder", "A photo or a keepsake of someone you remember", "An apple", "A glass of water"},
     "samhain.txt", "candle.avi", "defaultsub.txt"},
    {"sabyule", "Yule", "Yule",
     "At the winter solstice, the longest night (in December in the north, in June in the south).",
     {"A red, green or gold candle in a steady holder", "A sprig of evergreen", "A small gift for someone"},
     "yule.txt", "candle.avi", "defaultsub.txt"},
    {"sabimbolc", "Imbolc", "Imbolc",
     "On Imbolc, 1 February (1 August in the Southern hemisphere): the first stirring of spring.",
     {"A white candle in a steady holder", "A cup of milk or plant milk", "A seed or a bulb"},
     "imbolc.txt", "candle.avi", "defaultsub.txt"},
    {"sabostara", "Ostara", "Ostara",
     "At the spring equinox, when day and night are equal (in March in the north, in September in the south).",
     {"A yellow or green candle in a steady holder", "An egg, real or painted", "A pot of soil and a few seeds"},
     "ostara.txt", "candle.avi", "defaultsub.txt"},
    {"sabbeltane", "Beltane", "Beltane",
     "On Beltane, 1 May (31 October in the Southern hemisphere): the fire of summer's coming.",
     {"A red candle in a steady holder", "A ribbon", "A flower or a green branch"},
     "beltane.txt", "candle.avi", "defaultsub.txt"},
    {"sablitha", "Litha", "Litha",
     "At the summer solstice, the longest day (in June in the north, in December in the south). Best outdoors in daylight.",
     {"A gold or orange candle in a steady holder", "A sunflower or any summer flower", "A glass of water or juice"},
     "litha.txt", "candle.avi", "defaultsub.txt"},
    {"sablughnasadh", "Lughnasadh", "Lughnasadh",
     "On Lughnasadh, 1 August (1 February in the Southern hemisphere): the first harvest.",
     {"An orange or gold candle in a steady holder", "A piece of bread", "A handful of grain or seeds"},
     "lughnasadh.txt", "candle.avi", "defaultsub.txt"},
    {"sabmabon", "Mabon", "Mabon",
     "At the autumn equinox, when day and night are equal (in September in the north, in March in the south).",
     {"A brown or orange candle in a steady holder", "Fruit of the season", "A paper and a pen"},
     "mabon.txt", "candle.avi", "defaultsub.txt"},
    {"esbatfull", "Full moon esbat", "Esbat",
     "On the night of the full moon, or the night before or after it.",
     {"A white or silver candle in a steady holder", "A bowl of water", "A small stone or crystal"},
     "esbat.txt", "moonlight.avi", "defaultsub.txt"},
};
// clang-format on

constexpr std::array<std::string_view, 8> kRitePages = {"sabsamhain",    "sabyule",    "sabimbolc",
                                                        "sabostara",     "sabbeltane", "sablitha",
                                                        "sablughnasadh", "sabmabon"};

}  // namespace

// The enum value is used directly as the index, so it must lie in 0 through 7; for example, the
// Sabbat whose value is 2 gives the third key, sabimbolc.
std::string_view SabbatRitePage(Sabbat sabbat) {
  return kRitePages[static_cast<size_t>(sabbat)];
}

// Returns the namespace-scope table itself, which lives for the whole program, so callers may keep
// pointers to its elements, as the Calendar's TimedRituals does.
const std::vector<RitualPageSpec>& WheelRitePages() {
  return kWheelRites;
}

// When a key is in both the catalogue and this table, the catalogue's spec wins because it is
// checked first; a key found in neither gives nullptr.
const RitualPageSpec* FindAnyRitualPage(std::string_view page) {
  if (const RitualPageSpec* spec = FindRitualPage(page)) return spec;
  // A linear scan of nine entries; the pointer returned refers into the static table.
  for (const RitualPageSpec& spec : kWheelRites) {
    if (spec.page == page) return &spec;
  }
  return nullptr;
}

}  // namespace sylvor
