/*
 * Builds a page of ritual buttons from a catalogue spec. Each spec row fills three cells, and each
 * cell holds a description label, a slot for a joining line and a button. Shared descriptions then
 * span several rows of one cell, with a vertical line beside them, and an optional "Prayers" group
 * follows the grid. Every button's click goes through MakeButton to OpenRitualPage. That method
 * keeps one RitualPage per page name in pages_, so a page is built on its first click and
 * afterwards only brought to the front.
 */
#include "rituals/qt/CategoryPage.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sylvor {

namespace {

// Converts with the view's own length rather than a terminating null, since a string_view need not
// end in one.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Plain text keeps catalogue wording from being read as rich text; right alignment sets it against
// the button to its right.
QLabel* MakeDescription(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(Text(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// Each of the three columns takes three grid columns: description, joining line, button.
constexpr int kGridColumnsPerCell = 3;

}  // namespace

CategoryPage::CategoryPage(CategoryPageId id, RitualsContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  const CategoryPageSpec& spec = CategorySpec(id);
  setObjectName(Text(spec.name));
  setWindowTitle(Text(spec.caption));
  setAccessibleName(Text(spec.caption));

  // Compact buttons and gaps leave the descriptions the room to be read whole at the main
  // window's fixed size; the longest takes four lines.
  setStyleSheet(QStringLiteral("QPushButton { padding: 3px 6px; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(4);
  layout->addLayout(grid);
  // Cell column c lands at grid columns 3c (description), 3c+1 (free for a shared description's
  // line) and 3c+2 (button). For example, the third cell, c=2, uses grid columns 6, 7 and 8.
  for (int row = 0; row < static_cast<int>(spec.rows.size()); ++row) {
    for (int column = 0; column < 3; ++column) {
      const CatalogueButton& button =
          spec.rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
      const int gridColumn = column * kGridColumnsPerCell;
      QPushButton* widget = MakeButton(button);
      if (!button.description.empty()) {
        QLabel* description = MakeDescription(button.description, this);
        // Ties the label to its button, as MakeFieldLabel does for fields.
        description->setBuddy(widget);
        grid->addWidget(description, row, gridColumn);
      }
      grid->addWidget(widget, row, gridColumn + 2);
    }
  }
  // A shared description spans firstRow to lastRow inclusive, so rows 1 to 3 give a span of 3. The
  // loop above put a button in every cell of every row, which is what lets itemAtPosition find a
  // widget in each spanned row.
  for (const SharedDescription& shared : spec.shared) {
    const int gridColumn = shared.column * kGridColumnsPerCell;
    const int rows = shared.lastRow - shared.firstRow + 1;
    grid->addWidget(MakeDescription(shared.text, this), shared.firstRow, gridColumn, rows, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    grid->addWidget(line, shared.firstRow, gridColumn + 1, rows, 1);
    // Each button in the span takes the shared text as its accessible description, because it has
    // no label of its own beside it.
    for (int row = shared.firstRow; row <= shared.lastRow; ++row) {
      grid->itemAtPosition(row, gridColumn + 2)
          ->widget()
          ->setAccessibleDescription(Text(shared.text));
    }
  }
  // Only the description columns stretch, so extra width goes to the text while the line and
  // button columns keep their size hints.
  for (int column = 0; column < 3; ++column)
    grid->setColumnStretch(column * kGridColumnsPerCell, 1);

  // The group is added only when the spec lists prayers, so pages without them end at the grid.
  if (!spec.prayers.empty()) {
    auto* prayers = new QGroupBox(QStringLiteral("Prayers"), this);
    auto* row = new QHBoxLayout(prayers);
    for (const CatalogueButton& button : spec.prayers) row->addWidget(MakeButton(button));
    layout->addWidget(prayers);
  }
  // The stretch keeps the grid and prayers at the top when the page is taller than they need.
  layout->addStretch(1);
}

// The lambda holds its own std::string copy of the page name, so the click handler keeps it for as
// long as the button lives.
QPushButton* CategoryPage::MakeButton(const CatalogueButton& button) {
  auto* widget = new QPushButton(Text(button.caption), this);
  const std::string page(button.page);
  if (!button.description.empty()) widget->setAccessibleDescription(Text(button.description));
  connect(widget, &QPushButton::clicked, this, [this, page] { OpenRitualPage(page); });
  return widget;
}

// pages_ compares with std::less<>, so find takes the string_view directly and a key string is
// built only on a miss. Each page is created with this widget as parent and stays in the map.
// Every call shows, raises and activates it, which brings a hidden or covered page forward as the
// user left it.
RitualPage* CategoryPage::OpenRitualPage(std::string_view page) {
  auto it = pages_.find(page);
  if (it == pages_.end()) {
    const RitualPageSpec* spec = FindRitualPage(page);
    it = pages_.emplace(std::string(page), new RitualPage(*spec, context_, this)).first;
  }
  it->second->show();
  it->second->raise();
  it->second->activateWindow();
  return it->second;
}

}  // namespace sylvor
