#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sylvor {

// Every ritual page loads this background audio.
inline constexpr std::string_view kRitualAudio = "22.mp3";

// A ritual page: what it shows, and the files its start button chooses.
struct RitualPageSpec {
  std::string page;  // the window's name, "cersleep"
  std::string caption;
  std::string startCaption;
  std::string note;  // empty: the page has no note
  std::vector<std::string> inventory;
  std::string script;
  std::string video;
  std::string subliminals;
};

// A button of a category page with its description on its left; it opens the ritual page
// `page`. An empty description is given by a shared description.
struct CatalogueButton {
  std::string_view caption;
  std::string_view description;
  std::string_view page;
};

// One description for the buttons of rows `firstRow` to `lastRow` of a column, joined to them
// by a line.
struct SharedDescription {
  int column;
  int firstRow;
  int lastRow;
  std::string_view text;
};

enum class CategoryPageId { kCeremonies, kHealth, kRelationships, kProsperity, kMiscellaneous };

// A page of ritual buttons in a grid of three columns.
struct CategoryPageSpec {
  CategoryPageId id;
  std::string_view name;  // the window's name, "frmceremony"
  std::string_view caption;
  std::vector<std::array<CatalogueButton, 3>> rows;
  std::vector<SharedDescription> shared;
  std::vector<CatalogueButton> prayers;  // the framed "Prayers" row; only the ceremonies have it
};

inline constexpr std::array kCategoryPageIds = {
    CategoryPageId::kCeremonies, CategoryPageId::kHealth, CategoryPageId::kRelationships,
    CategoryPageId::kProsperity, CategoryPageId::kMiscellaneous};

const CategoryPageSpec& CategorySpec(CategoryPageId id);

// Every ritual page: the ceremonies and prayers, then one page for each other button of the
// category pages, whose script is named after the page.
const std::vector<RitualPageSpec>& RitualPages();
// The ritual page of that name, or nullptr.
const RitualPageSpec* FindRitualPage(std::string_view page);

}  // namespace sylvor
