#pragma once

#include <QPushButton>
#include <QWidget>
#include <map>
#include <string_view>

#include "rituals/Catalogue.h"
#include "rituals/qt/RitualPage.h"
#include "rituals/qt/RitualsContext.h"

namespace sylvor {

// A page of ritual buttons, each with its description on its left: the ceremony catalogue
// `frmceremony` or one of the four category pages. A button shows its ritual page, created the
// first time and shown again as it was left.
class CategoryPage : public QWidget {
  Q_OBJECT

 public:
  CategoryPage(CategoryPageId id, RitualsContext& context, QWidget* parent = nullptr);

  // Shows the ritual page, creating it on first use.
  RitualPage* OpenRitualPage(std::string_view page);

 private:
  QPushButton* MakeButton(const CatalogueButton& button);

  RitualsContext& context_;
  std::map<std::string, RitualPage*, std::less<>> pages_;
};

}  // namespace sylvor
