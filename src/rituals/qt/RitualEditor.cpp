/*
 * A modal dialog for creating or editing a ritual as a list of text rows plus notes and inventory.
 * Draft reads the fields back into a RitualDraft. That draft is what Save hands to the save
 * action, what Preview runs and what Check runs on a background thread. reject compares it with
 * the draft taken at the end of construction to decide whether to ask before closing. Rows come
 * from the phrase field, as chant rows, or from the fixed phrase buttons, and clicking a row
 * copies its text back into the phrase field.
 */
#include "rituals/qt/RitualEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <memory>

#include "headless/ScriptChecker.h"
#include "rituals/PhraseButtons.h"
#include "rituals/qt/BackgroundRun.h"
#include "rituals/qt/CheckResults.h"
#include "rituals/qt/FieldLabel.h"
#include "rituals/qt/RitualLoading.h"
#include "rituals/qt/StoreText.h"
#include "skin/qt/SetSkin.h"

namespace sylvor {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// In a dialog Enter would also press the default button; here it belongs to the phrase field.
QPushButton* MakeButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

RitualEditor::RitualEditor(Kind kind, const RitualDraft& start, SaveAction save,
                           RitualsContext& context, QWidget* parent)
    : QDialog(parent), context_(context), save_(std::move(save)) {
  const bool create = kind == Kind::kCreate;
  // The object name and title depend on the kind, so each mode is told apart by name.
  setObjectName(create ? QStringLiteral("Newr") : QStringLiteral("Editr"));
  setWindowTitle(create ? QStringLiteral("Sylvor: Create New Ritual")
                        : QStringLiteral("Sylvor: Edit Ritual"));
  setModal(true);

  name_ = new QLineEdit(Text(start.name), this);
  name_->setObjectName(QStringLiteral("name"));
  QFont bold = name_->font();
  bold.setBold(true);
  name_->setFont(bold);
  // Only a new ritual can be named; an edited one keeps its name.
  name_->setReadOnly(!create);
  phrase_ = new QLineEdit(this);
  phrase_->setObjectName(QStringLiteral("phrase"));
  rows_ = new QListWidget(this);
  rows_->setObjectName(QStringLiteral("rows"));
  for (const std::string& row : start.rows) rows_->addItem(Text(row));
  // Notes and inventory pass through FromStoreText here and back through ToStoreText in Draft.
  notes_ = new QPlainTextEdit(FromStoreText(start.notes), this);
  notes_->setObjectName(QStringLiteral("notes"));
  notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  inventory_ = new QPlainTextEdit(FromStoreText(start.inventory), this);
  inventory_->setObjectName(QStringLiteral("inventory"));
  inventory_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  QPushButton* addRow = MakeButton(QStringLiteral("Add Row"), this);
  QPushButton* deleteRow = MakeButton(QStringLiteral("Delete Row"), this);
  QPushButton* saveButton =
      MakeButton(create ? QStringLiteral("Save Ritual") : QStringLiteral("Save"), this);
  saveButton->setObjectName(QStringLiteral("save"));
  QPushButton* checkButton = MakeButton(QStringLiteral("Check"), this);
  checkButton->setObjectName(QStringLiteral("check"));
  QPushButton* previewButton = MakeButton(QStringLiteral("Preview"), this);
  previewButton->setObjectName(QStringLiteral("preview"));
  previewButton->setToolTip(QStringLiteral("Runs the rows as they stand, unsaved; Escape ends it"));

  // Row 0 holds the name across columns 1 to 3, row 1 the phrase with Add Row and Delete Row, rows
  // 3, 5 and 7 the rows, notes and inventory across all four columns, and row 8 the action
  // buttons.
  auto* fields = new QGridLayout;
  fields->addWidget(
      MakeFieldLabel(create ? QStringLiteral("Name of Ritual") : QStringLiteral("Ritual name"),
                     name_, this),
      0, 0);
  fields->addWidget(name_, 0, 1, 1, 3);
  fields->addWidget(
      MakeFieldLabel(create ? QStringLiteral("Phrase of Ritual") : QStringLiteral("Ritual Phrase"),
                     phrase_, this),
      1, 0);
  fields->addWidget(phrase_, 1, 1);
  fields->addWidget(addRow, 1, 2);
  fields->addWidget(deleteRow, 1, 3);
  // Only the create window shows a label for the rows; the edit window gives the list its
  // accessible name directly.
  if (create) {
    fields->addWidget(MakeFieldLabel(QStringLiteral("Text of Ritual"), rows_, this), 2, 0);
  } else {
    rows_->setAccessibleName(QStringLiteral("Text of Ritual"));
  }
  fields->addWidget(rows_, 3, 0, 1, 4);
  fields->addWidget(MakeFieldLabel(QStringLiteral("Ritual Notes:"), notes_, this), 4, 0);
  fields->addWidget(notes_, 5, 0, 1, 4);
  fields->addWidget(MakeFieldLabel(create ? QStringLiteral("Ritual Inventory: ")
                                          : QStringLiteral("Ritual Inventory:"),
                                   inventory_, this),
                    6, 0);
  fields->addWidget(inventory_, 7, 0, 1, 4);
  fields->addWidget(previewButton, 8, 1, Qt::AlignRight);
  fields->addWidget(checkButton, 8, 2);
  fields->addWidget(saveButton, 8, 3);
  // The edit window's name is locked: without a chosen ritual nothing could ever be saved.
  const bool noRitual = !create && start.name.empty();
  if (noRitual) {
    const QString why = QStringLiteral(
        "No ritual is chosen, so there is nothing to save. Close this window, choose a ritual "
        "in the Book of Shadows and press \"Edit Ritual\" again.");
    auto* reason = new QLabel(why, this);
    reason->setObjectName(QStringLiteral("noRitual"));
    reason->setTextFormat(Qt::PlainText);
    reason->setWordWrap(true);
    fields->addWidget(reason, 8, 0, 1, 2);
    // The same condition disables the menu's Save entry below, so neither path reaches the save
    // action.
    saveButton->setEnabled(false);
    saveButton->setToolTip(why);
  }

  auto* phrases = new QVBoxLayout;
  for (const PhraseButton& phrase : kPhraseButtons) {
    QPushButton* button = MakeButton(Text(phrase.caption), this);
    const QString row = Text(phrase.row);
    // A phrase button adds its fixed row and clears the phrase field, dropping anything typed
    // there.
    connect(button, &QPushButton::clicked, this, [this, row] {
      AddRow(row);
      phrase_->clear();
    });
    phrases->addWidget(button);
  }
  phrases->addStretch(1);

  auto* menus = new QMenuBar(this);
  QMenu* ritual = menus->addMenu(QStringLiteral("Ritual"));
  ritual->addAction(QStringLiteral("Save"), this, &RitualEditor::Save)->setEnabled(!noRitual);
  ritual->addSeparator();
  ritual->addAction(QStringLiteral("Exit"), this, &RitualEditor::reject);
  QMenu* help = menus->addMenu(QStringLiteral("Help"));
  help->addAction(QStringLiteral("Manual"), this, &RitualEditor::OpenManual);
  help->addAction(QStringLiteral("About"), this, [this] { context_.showAbout(); });

  auto* layout = new QHBoxLayout(this);
  layout->setMenuBar(menus);
  layout->addLayout(fields, 1);
  layout->addLayout(phrases);

  connect(phrase_, &QLineEdit::returnPressed, this, &RitualEditor::EnterPhrase);
  connect(addRow, &QPushButton::clicked, this, &RitualEditor::AddChantRow);
  connect(deleteRow, &QPushButton::clicked, this, &RitualEditor::DeleteRow);
  connect(checkButton, &QPushButton::clicked, this, &RitualEditor::CheckRows);
  // Runs the rows as they stand in the list, whether saved or not.
  connect(previewButton, &QPushButton::clicked, this,
          [this] { PreviewRitual(context_, Draft().rows, this); });
  connect(saveButton, &QPushButton::clicked, this, &RitualEditor::Save);
  connect(rows_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { phrase_->setText(item->text()); });
  connect(rows_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { phrase_->setText(item->text()); });
  Set_Skin(this);
  // The baseline is taken from the widgets, not from `start`, so it passes through the same
  // conversions as every later Draft and an untouched dialog compares equal.
  start_ = Draft();
}

void RitualEditor::reject() {
  // Asks only when nothing was saved and the draft differs from start_; any answer but Yes keeps
  // the dialog open. Escape and the menu's Exit both come here.
  if (!saved_ && Draft() != start_ &&
      context_.dialogs.ShowMessage("Close without saving? What you changed in this ritual will "
                                   "be lost.",
                                   box::kYesNo | box::kQuestion, "Sylvor") != box::kAnswerYes) {
    return;
  }
  QDialog::reject();
}

void RitualEditor::CheckRows() {
  // The check runs on a thread of its own within its budget; meanwhile a progress box can
  // cancel it, and keeps a second check from starting.
  struct Job {
    std::filesystem::path root;
    std::vector<std::string> rows;
    std::shared_ptr<RunBudget> budget = std::make_shared<RunBudget>();
    CheckOutcome outcome;
  };
  auto job = std::make_shared<Job>();
  // Root and rows are copied out before the run starts, so the worker thread never reads the
  // widgets.
  job->root = context_.folder.Root();
  job->rows = Draft().rows;
  auto* progress = new QProgressDialog(QStringLiteral("Checking the rows…"),
                                       QStringLiteral("Cancel"), 0, 0, this);
  progress->setObjectName("checking");
  progress->setWindowTitle(QStringLiteral("Sylvor: Check Ritual"));
  progress->setMinimumDuration(300);
  progress->setAttribute(Qt::WA_DeleteOnClose);
  // Cancel only tells the budget to stop. The finishing lambda still runs and shows what was found
  // so far, with a note from IncompleteCheckText.
  connect(progress, &QProgressDialog::canceled, progress, [job] { job->budget->Cancel(); });
  progress->open();
  StartBackgroundRun(
      this, job->budget,
      [job] { job->outcome = CheckScriptWithin(job->root, job->rows, *job->budget); },
      [this, job, progress = QPointer<QProgressDialog>(progress)] {
        if (progress) progress->close();
        auto* results = new CheckResults(
            job->outcome.findings, this,
            QString::fromStdString(IncompleteCheckText(job->outcome, *job->budget)));
        results->setAttribute(Qt::WA_DeleteOnClose);
        results->open();
      });
}

RitualDraft RitualEditor::Draft() const {
  // Fields go in the order name, rows, inventory, notes; rows start empty and are filled from the
  // list in display order.
  RitualDraft draft{name_->text().toStdString(),
                    {},
                    ToStoreText(inventory_->toPlainText()),
                    ToStoreText(notes_->toPlainText())};
  for (int i = 0; i < rows_->count(); ++i)
    draft.rows.push_back(rows_->item(i)->text().toStdString());
  return draft;
}

void RitualEditor::AddRow(const QString& row) {
  rows_->addItem(row);
}

void RitualEditor::AddChantRow() {
  // The "<chant>" prefix marks the row; an empty phrase adds nothing, and the field is cleared
  // either way.
  if (!phrase_->text().isEmpty()) AddRow(QStringLiteral("<chant>") + phrase_->text());
  phrase_->clear();
}

// Enter adds the phrase verbatim as a row; an empty field adds nothing.
void RitualEditor::EnterPhrase() {
  if (phrase_->text().isEmpty()) return;
  AddRow(phrase_->text());
  phrase_->clear();
}

void RitualEditor::DeleteRow() {
  const QList<QListWidgetItem*> selected = rows_->selectedItems();
  // Deleting needs both a selection and phrase text, and clicking a row fills the phrase field, so
  // a clicked row meets both. Only the first selected item is deleted.
  if (phrase_->text().isEmpty() || selected.isEmpty()) {
    context_.dialogs.ShowMessage("Select row to delete ! ", box::kOkOnly, "Sylvor");
    return;
  }
  delete selected.front();
  rows_->clearSelection();
  // Clearing the selection and current item means the next deletion needs a fresh click.
  rows_->setCurrentItem(nullptr);
}

void RitualEditor::Save() {
  // A failed save shows the action's own message and leaves the dialog open with the edits intact.
  const StoreStatus status = save_(Draft());
  if (!status.Ok()) {
    context_.dialogs.ShowMessage(status.failure, box::kExclamation, "Sylvor");
    return;
  }
  saved_ = true;
  accept();
}

void RitualEditor::OpenManual() {
  // Errors are reported only when the manual cannot be opened.
  if (context_.openManual()) return;
  context_.reporter.ReportError({err::kFileNotFound, "Main Screen - Command27"},
                                "An error occurred while loading Windows HTML Help.",
                                box::kExclamation);
}

}  // namespace sylvor
