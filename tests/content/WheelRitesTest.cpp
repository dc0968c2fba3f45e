// The rites of the Wheel of the Year: the eight sabbats and the full moon esbat.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "rituals/WheelRites.h"
#include "support/Cli.h"
#include "year/RitualTiming.h"

namespace sylvor {
namespace {

const std::filesystem::path kData = std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / ".." / "data";

TEST(WheelRites, EachSabbatAndTheEsbatHasItsPageNotesInventoryAndFiles) {
  ASSERT_EQ(WheelRitePages().size(), 9u);
  std::set<std::string> scripts;
  for (int i = 0; i < 8; ++i) {
    const Sabbat sabbat = static_cast<Sabbat>(i);
    const RitualPageSpec* page = FindAnyRitualPage(SabbatRitePage(sabbat));
    ASSERT_NE(page, nullptr) << SabbatName(sabbat);
    EXPECT_EQ(page->caption, SabbatName(sabbat));
    // A sabbat's rite names its day, not a moon: the Calendar gives it its sabbat's day.
    EXPECT_FALSE(ReadRitualTiming(page->note).Matters()) << page->note;
  }
  const RitualPageSpec* esbat = FindAnyRitualPage(kEsbatPage);
  ASSERT_NE(esbat, nullptr);
  EXPECT_EQ(ReadRitualTiming(esbat->note).moon, MoonCondition::kFull);
  for (const RitualPageSpec& page : WheelRitePages()) {
    EXPECT_FALSE(page.note.empty()) << page.page;
    EXPECT_GE(page.inventory.size(), 3u) << page.page;
    EXPECT_NE(page.inventory.front().find("steady holder"), std::string::npos) << page.page;
    EXPECT_TRUE(scripts.insert(page.script).second) << page.script;
    for (const std::filesystem::path& file :
         {kData / "spells" / page.script, kData / "videos" / page.video,
          kData / "subliminals" / page.subliminals}) {
      EXPECT_TRUE(std::filesystem::is_regular_file(file)) << page.page << ": " << file;
    }
    // The catalogue's own pages keep their names.
    EXPECT_EQ(FindRitualPage(page.page), nullptr) << page.page;
  }
}

TEST(WheelRites, EachOpensInItsOwnWordsAndWaitsForTheUser) {
  std::set<std::string> openings;
  for (const RitualPageSpec& page : WheelRitePages()) {
    const test::CliOutput result =
        test::RunCli({"run", "--home", kData.string(), "--set", "UserName=Morgana",
                      (kData / "spells" / page.script).string()});
    const std::vector<std::string> shown = test::EventsOfKinds(result.output, {"show"});
    ASSERT_GE(shown.size(), 3u) << page.script;
    // The text is shown a piece at a time; the user is greeted by name in the first sentence.
    const std::string opening = shown[0] + " " + shown[1] + " " + shown[2];
    EXPECT_NE(opening.find("Morgana"), std::string::npos) << page.script;
    EXPECT_TRUE(openings.insert(opening).second) << page.script;
    // Without keys the run stops at the first wait for Space, after the list of what to have.
    EXPECT_NE(result.output.find("halt\tidle"), std::string::npos) << page.script;
  }
}

TEST(WheelRites, LithaWarnsNeverToLookAtTheSun) {
  const std::optional<std::string> text = [] {
    const test::CliOutput result =
        test::RunCli({"run", "--home", kData.string(), (kData / "spells" / "litha.txt").string()});
    return std::optional<std::string>(result.output);
  }();
  EXPECT_NE(text->find("Never look straight at the Sun"), std::string::npos);
}

}  // namespace
}  // namespace sylvor
