#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "headless/RitualLength.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

// A ritual loaded as a page loads it, with the text held `hold` milliseconds.
std::function<void(Configuration&)> Ritual(int32_t hold) {
  return [hold](Configuration& config) {
    config.LoadDefaults(3, true);
    config.SelectFile("rite.txt", 3);
    config.SetValue(Setting::sliderTextSpeed, hold);
  };
}

struct Folder {
  Folder() {
    test::MakeProgramFolder(folder);
    folder.Write("spells/rite.txt",
                 "<chant> Hail, <name>\r\n<pause> 60000\r\n<chant> Blessed be\r\n");
  }
  test::TempFolder folder;
};

TEST(RitualLength, CountsTheWaitsAndEveryPieceOfText) {
  Folder f;
  const int64_t usual = RitualLengthMs(f.folder.Path(), Ritual(5000), "Morgana");
  // Three pieces ("Hail,", "Morgana", "Blessed be"), each faded in and out and held; one pause
  // of a minute.
  EXPECT_GE(usual, 60000 + 3 * 5000);
  EXPECT_LT(usual, 60000 + 3 * 5000 + 10000);
  // Slower reading makes the ritual longer by the hold of each piece.
  EXPECT_EQ(RitualLengthMs(f.folder.Path(), Ritual(20000), "Morgana") - usual, 3 * 15000);
}

TEST(RitualLength, AWaitForAKeyGetsOneAndWhatTheScriptSavesIsDropped) {
  Folder f;
  f.folder.Write("notes/vars.ini", "");
  f.folder.Write("spells/rite.txt", "<getkey>\r\n<set 1> done\r\n<savevars>\r\n");
  const int64_t length = RitualLengthMs(f.folder.Path(), Ritual(5000), "User");
  EXPECT_GE(length, 1000);
  EXPECT_LT(length, 5000);
  EXPECT_EQ(f.folder.Read("notes/vars.ini"), "");
}

TEST(RitualLength, AboutWholeMinutesAtLeastOne) {
  const std::pair<int64_t, int32_t> cases[] = {{0, 1},       {29999, 1},   {89999, 1},  {90000, 2},
                                               {600000, 10}, {629999, 10}, {630000, 11}};
  for (const auto& [ms, minutes] : cases) EXPECT_EQ(AboutMinutes(ms), minutes) << ms;
}

// Past its budget, or cancelled, an estimate has no length: the ritual's length is unknown.
TEST(RitualLength, AnEstimatePastItsBudgetHasNoLength) {
  Folder f;
  f.folder.Write("spells/rite.txt", "top:\r\n<pause> 1\r\n<gotolabel> top\r\n");
  RunBudget budget(std::chrono::milliseconds(200));
  EXPECT_EQ(RitualLengthWithin(f.folder.Path(), Ritual(5000), "User", budget), std::nullopt);
  EXPECT_TRUE(budget.Exhausted());
  f.folder.Write("spells/rite.txt", "<chant> Hail\r\n");
  RunBudget cancelled;
  cancelled.Cancel();
  EXPECT_EQ(RitualLengthWithin(f.folder.Path(), Ritual(5000), "User", cancelled), std::nullopt);
  RunBudget ample(std::chrono::seconds(60));
  EXPECT_TRUE(RitualLengthWithin(f.folder.Path(), Ritual(5000), "User", ample).has_value());
}

}  // namespace
}  // namespace sylvor
