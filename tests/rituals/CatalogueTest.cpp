/*
 * The ritual catalogue tables are checked here. Each category page has its name, caption, rows of
 * buttons and prayers. Every button leads to exactly one ritual page, and every ritual page is
 * reached by one button. Each page has its own script and one of two videos. A few rows are
 * checked field by field where they differ from the pattern.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rituals/Catalogue.h"

namespace sylvor {
namespace {

// Collects pointers into the page's own rows, row by row, and then its prayers, so the pointers
// are valid only while that page's vectors are.
std::vector<const CatalogueButton*> Buttons(const CategoryPageSpec& page) {
  std::vector<const CatalogueButton*> buttons;
  for (const auto& row : page.rows) {
    for (const CatalogueButton& button : row) buttons.push_back(&button);
  }
  for (const CatalogueButton& button : page.prayers) buttons.push_back(&button);
  return buttons;
}

TEST(Catalogue, PagesHaveTheirCaptionsAndSizes) {
  struct Case {
    CategoryPageId id;
    const char* name;
    const char* caption;
    size_t rows;
    size_t prayers;
  };
  const Case cases[] = {
      {CategoryPageId::kCeremonies, "frmceremony", "Sylvor: Ceremonies", 4, 5},
      {CategoryPageId::kHealth, "frmhealth", "Sylvor: Health", 6, 0},
      {CategoryPageId::kRelationships, "frmsesslove", "Sylvor: Relationships", 7, 0},
      {CategoryPageId::kProsperity, "frmprosperity", "Sylvor: Prosperity", 5, 0},
      {CategoryPageId::kMiscellaneous, "frmperson", "Sylvor: misc rituals", 6, 0},
  };
  for (const Case& c : cases) {
    const CategoryPageSpec& page = CategorySpec(c.id);
    EXPECT_EQ(page.id, c.id);
    EXPECT_EQ(page.name, c.name);
    EXPECT_EQ(page.caption, c.caption);
    EXPECT_EQ(page.rows.size(), c.rows) << c.name;
    EXPECT_EQ(page.prayers.size(), c.prayers) << c.name;
  }
}

// Each category button must find its ritual page. Those pages are collected in opened to prove
// that each page is reachable and opened only once.
TEST(Catalogue, EveryButtonOpensItsOwnRitualPageWithItsOwnScript) {
  std::set<std::string_view> opened;
  for (CategoryPageId id : kCategoryPageIds) {
    const CategoryPageSpec& category = CategorySpec(id);
    for (const CatalogueButton* button : Buttons(category)) {
      const RitualPageSpec* page = FindRitualPage(button->page);
      ASSERT_NE(page, nullptr) << button->caption;
      // The set insertion fails if a second button names a page already seen, whether on this
      // category or an earlier one.
      EXPECT_TRUE(opened.insert(button->page).second) << button->page << " opened twice";
      // A button without a description of its own lies under a shared description.
      if (button->description.empty() && category.prayers.empty()) {
        EXPECT_FALSE(category.shared.empty()) << button->caption;
      }
    }
  }
  std::set<std::string> pages, scripts;
  // Page names and script names are each unique across all ritual pages, and each page has both
  // captions.
  for (const RitualPageSpec& page : RitualPages()) {
    EXPECT_TRUE(pages.insert(page.page).second) << page.page;
    EXPECT_TRUE(scripts.insert(page.script).second) << page.script;
    EXPECT_FALSE(page.caption.empty());
    EXPECT_FALSE(page.startCaption.empty());
    EXPECT_TRUE(page.video == "space.avi" || page.video == "visualization.avi") << page.page;
    // Every ritual page is reachable from some button.
    EXPECT_TRUE(opened.count(page.page)) << page.page;
  }
  // The sizes match, and each ritual page was seen in opened, so buttons and ritual pages
  // correspond one to one.
  EXPECT_EQ(RitualPages().size(), opened.size());
  EXPECT_EQ(FindRitualPage("nosuchpage"), nullptr);
}

TEST(Catalogue, CeremonyRowsThatDifferFromTheRest) {
  struct Case {
    const char* page;
    const char* caption;
    const char* start;
    const char* note;
    const char* script;
    const char* video;
    const char* subliminals;
  };
  // These rows differ from the common pattern. Some have a note, a start caption other than the
  // caption, or visualization.avi. Some also have subliminals other than defaultsub.txt.
  const Case cases[] = {
      {"cermind", "Mind preparation", "Mind preparation", "Make few times before starting ritual",
       "mind.txt", "space.avi", "power.txt"},
      {"ceren", "Absorb energy", "Energy",
       "Make it before  ritual somewhere close to plant or tree.", "energy.txt", "space.avi",
       "defaultsub.txt"},
      {"cermor", "Morning prayer", "Morning prayer", "", "morning.txt", "visualization.avi",
       "defaultsub.txt"},
      {"frmmeal", "Meal prayer", "Meal Prayer", "", "meal.txt", "visualization.avi",
       "defaultsub.txt"},
      {"cersleep", "Before sleep", "Before sleep", "", "evening.txt", "visualization.avi",
       "defaultsub.txt"},
      {"cerfi", "Finish  Your Ritual", "Finish", "After you finished all rituals.", "finish.txt",
       "space.avi", "defaultsub.txt"},
      {"proga", "To win lottery or bet", "Gambling", "", "gambling.txt", "space.avi",
       "defaultsub.txt"},
  };
  for (const Case& c : cases) {
    const RitualPageSpec* page = FindRitualPage(c.page);
    ASSERT_NE(page, nullptr) << c.page;
    EXPECT_EQ(page->caption, c.caption);
    EXPECT_EQ(page->startCaption, c.start);
    EXPECT_EQ(page->note, c.note);
    EXPECT_EQ(page->script, c.script);
    EXPECT_EQ(page->video, c.video);
    EXPECT_EQ(page->subliminals, c.subliminals);
  }
  // An inventory keeps its items in order, repeats included, so "A candle" appears twice.
  EXPECT_EQ(FindRitualPage("cer3")->inventory,
            (std::vector<std::string>{"A candle", "Salt", "Piece of clean linen",
                                      "Your knife and instruments", "A candle"}));
  // An inventory can also be long (cerded's has 12 items) or empty, as cersol's is.
  EXPECT_EQ(FindRitualPage("cerded")->inventory.size(), 12u);
  EXPECT_TRUE(FindRitualPage("cersol")->inventory.empty());
}

TEST(Catalogue, ButtonsAndDescriptionsWhereTheyStand) {
  const CategoryPageSpec& ceremonies = CategorySpec(CategoryPageId::kCeremonies);
  EXPECT_EQ(ceremonies.rows[1][1].caption, "To see solution");
  EXPECT_EQ(ceremonies.rows[1][1].description, "To solve a problem");
  EXPECT_EQ(ceremonies.prayers[3].caption, "Before sleep");
  EXPECT_EQ(ceremonies.prayers[3].page, "cersleep");

  const CategoryPageSpec& health = CategorySpec(CategoryPageId::kHealth);
  ASSERT_EQ(health.shared.size(), 1u);
  EXPECT_EQ(health.shared[0].text, "To become pregnant");
  // A shared description's lastRow, and its firstRow, are indexes into the category's rows.
  EXPECT_EQ(health.rows[health.shared[0].lastRow][0].caption, "For fertility. Part 3");

  const CategoryPageSpec& love = CategorySpec(CategoryPageId::kRelationships);
  ASSERT_EQ(love.shared.size(), 1u);
  EXPECT_EQ(love.rows[love.shared[0].firstRow][0].caption, "Return love.Part 1");
  EXPECT_EQ(love.rows[love.shared[0].lastRow][0].caption, "Return love.Part 2");

  const CategoryPageSpec& prosperity = CategorySpec(CategoryPageId::kProsperity);
  EXPECT_EQ(prosperity.rows[4][2].caption, "Gambling");
  EXPECT_EQ(prosperity.rows[4][2].page, "proga");

  const CategoryPageSpec& misc = CategorySpec(CategoryPageId::kMiscellaneous);
  // A description can hold a line break, kept as a newline character.
  EXPECT_EQ(misc.rows[1][1].description, "Mirror sending harm\nback to attacker");
  // A category ritual's page is named after its button, its script after its page.
  const RitualPageSpec* travel = FindRitualPage(misc.rows[1][0].page);
  ASSERT_NE(travel, nullptr);
  EXPECT_EQ(travel->caption, "To travel");
  EXPECT_EQ(travel->startCaption, "To travel");
  // For example, a category page "x" would take the script "x.txt", with its caption and start
  // caption both taken from the button.
  EXPECT_EQ(travel->script, travel->page + ".txt");
}

}  // namespace
}  // namespace sylvor
