/*
 * Checks the key-name table that maps numeric key codes to display names and back, and how key
 * presses and releases update an EngineState. KeyName gives an empty string for codes it has no
 * name for, and KeyCodeOf ignores letter case and gives nullopt for unknown names. HandleKeyDown
 * stores the pressed key's name as lastKey and sets stopRequested on code 27. The watched key is
 * matched by name: watching "space" matches code 32, whose name is "Space".
 */
#include <gtest/gtest.h>

#include "base/KeyNames.h"
#include "engine/KeyEvents.h"

namespace sylvor {
namespace {

TEST(KeyNames, NamesOfTheTable) {
  // Each pair is a code and its expected name. Empty names cover codes without an entry (187, 97,
  // 124, 64) and codes past the table such as -1 and 256.
  const std::pair<int, const char*> cases[] = {
      {65, "A"},         {90, "Z"},
      {48, "0"},         {57, "9"},
      {112, "F1"},       {123, "F12"},
      {27, "ESC"},       {197, "="},
      {187, ""},         {32, "Space"},
      {220, "\\"},       {101, "Keypad 5"},
      {97, ""},          {12, "Keypad Middle"},
      {20, "Caps Lock"}, {-1, ""},
      {256, ""},         {124, ""},
      {64, ""},
  };
  // Streaming the code makes a failure name the case that failed.
  for (const auto& [code, name] : cases) EXPECT_EQ(KeyName(code), name) << code;
}

TEST(KeyNames, CodesOfNamesIgnoreLetterCase) {
  EXPECT_EQ(KeyCodeOf("space"), 32);
  EXPECT_EQ(KeyCodeOf("esc"), 27);
  EXPECT_EQ(KeyCodeOf("f10"), 121);
  EXPECT_EQ(KeyCodeOf("a"), 65);
  EXPECT_EQ(KeyCodeOf("Page Down"), 34);
  EXPECT_EQ(KeyCodeOf(""), std::nullopt);
  EXPECT_EQ(KeyCodeOf("F13"), std::nullopt);
}

TEST(KeyEvents, DownSetsLastKeyAndEscapeRequestsTheStop) {
  EngineState state;
  HandleKeyDown(state, 65);
  EXPECT_EQ(state.keys.lastKey, "A");
  EXPECT_FALSE(state.stopRequested);
  HandleKeyDown(state, 97);  // a number-pad digit has no name
  EXPECT_EQ(state.keys.lastKey, "");
  // A press of a key without a name resets lastKey to empty, so lastKey follows only the latest
  // press.
  HandleKeyDown(state, 27);
  EXPECT_EQ(state.keys.lastKey, "ESC");
  EXPECT_TRUE(state.stopRequested);
}

TEST(KeyEvents, TheWatchedKeyFollowsPressesAndReleases) {
  EngineState state;
  state.keys.watchedKey = "space";
  HandleKeyDown(state, 65);
  EXPECT_FALSE(state.keys.watchedKeyDown);
  HandleKeyDown(state, 32);
  EXPECT_TRUE(state.keys.watchedKeyDown);
  // Releasing another key leaves the watched state alone; only the release of code 32 clears it.
  HandleKeyUp(state, 65);
  EXPECT_TRUE(state.keys.watchedKeyDown);
  HandleKeyUp(state, 32);
  EXPECT_FALSE(state.keys.watchedKeyDown);
}

TEST(KeyEvents, AKeyWithoutANameIsNeverTheWatchedKey) {
  EngineState state;  // no key watched yet
  // With watchedKey still empty, an unnamed key's empty name must not count as a match.
  HandleKeyDown(state, 97);
  EXPECT_FALSE(state.keys.watchedKeyDown);
}

}  // namespace
}  // namespace sylvor
