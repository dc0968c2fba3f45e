/*
 * Turns a page name into its widget: "Form1" gives the Book of Shadows, a category spec's name
 * gives that category page, and anything else gives nullptr.
 */
#include "rituals/qt/RitualsPages.h"

#include "rituals/qt/BookOfShadows.h"
#include "rituals/qt/CategoryPage.h"

namespace sylvor {

QWidget* MakeRitualsPage(std::string_view page, RitualsContext& context, QWidget* parent) {
  if (page == "Form1") return new BookOfShadows(context, parent);
  for (CategoryPageId id : kCategoryPageIds) {
    if (CategorySpec(id).name == page) return new CategoryPage(id, context, parent);
  }
  return nullptr;
}

}  // namespace sylvor
