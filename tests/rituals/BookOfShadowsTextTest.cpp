/*
 * BookPrintText lays out a spell for printing with fixed CR LF spacing, and NoDuplicatesInList
 * appends to a list only what is new.
 */
#include <gtest/gtest.h>

#include "rituals/BookOfShadowsText.h"

namespace sylvor {
namespace {

TEST(BookPrintText, NameNotesRowsAndInventoryInTheirPlaces) {
  EXPECT_EQ(BookPrintText("Moon", "Full moon", {"A", "B"}, "Candle"),
            "Spell: Moon\r\n\r\n\r\n\r\n\r\n"
            "Notes: Full moon\r\n\r\n"
            "A\r\nB\r\n\r\n"
            "What I need: \r\nCandle");
  // Line breaks typed in the boxes print as CR LF like the others.
  EXPECT_EQ(BookPrintText("", "a\nb", {}, "x\ny"),
            "Spell: \r\n\r\n\r\n\r\n\r\nNotes: a\r\nb\r\n\r\n\r\nWhat I need: \r\nx\r\ny");
}

TEST(NoDuplicatesInList, AddsOnlyNewNonEmptyTexts) {
  std::vector<std::string> list = {"Moon"};
  for (const char* text : {"Moon", "", "moon", "Sun", "Sun", "Moon "})
    NoDuplicatesInList(list, text);
  // Only exact repeats are dropped. "moon" and "Moon " differ from "Moon" and are added, while the
  // empty text and the second "Sun" are not.
  EXPECT_EQ(list, (std::vector<std::string>{"Moon", "moon", "Sun", "Moon "}));
}

}  // namespace
}  // namespace sylvor
