// The rituals as shipped: every file the catalogue names is there, every ritual of the category
// pages says what it needs, and every script passes the checker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rituals/Catalogue.h"
#include "support/Cli.h"

namespace sylvor {
namespace {

const std::filesystem::path kData = std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / ".." / "data";

TEST(ShippedScripts, EveryFileTheCatalogueNamesIsShipped) {
  EXPECT_TRUE(std::filesystem::is_regular_file(kData / "audio" / kRitualAudio));
  for (const RitualPageSpec& page : RitualPages()) {
    for (const std::filesystem::path& file :
         {kData / "spells" / page.script, kData / "videos" / page.video,
          kData / "subliminals" / page.subliminals}) {
      EXPECT_TRUE(std::filesystem::is_regular_file(file)) << page.page << ": " << file;
    }
  }
}

TEST(ShippedScripts, EveryCategoryRitualSaysWhatItNeeds) {
  for (CategoryPageId id : kCategoryPageIds) {
    if (id == CategoryPageId::kCeremonies) continue;
    for (const auto& row : CategorySpec(id).rows) {
      for (const CatalogueButton& button : row) {
        const RitualPageSpec* page = FindRitualPage(button.page);
        ASSERT_NE(page, nullptr) << button.page;
        EXPECT_FALSE(page->inventory.empty()) << button.page;
      }
    }
  }
}

TEST(ShippedScripts, EveryScriptPassesTheChecker) {
  std::vector<std::string> args = {"check", "--home", kData.string()};
  for (const auto& entry : std::filesystem::directory_iterator(kData / "spells")) {
    args.push_back(entry.path().string());
  }
  ASSERT_GT(args.size(), 3u);
  const test::CliOutput result = test::RunCli(args);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace sylvor
