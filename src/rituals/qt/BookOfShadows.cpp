/*
 * Builds the Book of Shadows window over a RitualStore rooted at the context's folder: a box of
 * ritual names, a list of the chosen ritual's rows, read-only notes and inventory displays, and a
 * count in the status bar. The box's current text is the chosen name that every action works on.
 * Adding and editing go through a modal RitualEditor whose callback writes to the store.
 * Afterwards, and after a confirmed delete, the window refills itself from the store. Notes and
 * inventory pass through ToStoreText and FromStoreText between the displays and the store.
 */
#include "rituals/qt/BookOfShadows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "rituals/BookOfShadowsText.h"
#include "rituals/qt/FieldLabel.h"
#include "rituals/qt/Printing.h"
#include "rituals/qt/RitualEditor.h"
#include "rituals/qt/RitualLoading.h"
#include "rituals/qt/StoreText.h"

namespace sylvor {

namespace {

// Each notes and inventory display is read-only and black on white, whatever the window's palette.
QPlainTextEdit* MakeDisplay(const QString& name, QWidget* parent) {
  auto* display = new QPlainTextEdit(parent);
  display->setObjectName(name);
  display->setReadOnly(true);
  display->setFrameShape(QFrame::Box);
  QPalette white = display->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Text, Qt::black);
  display->setPalette(white);
  return display;
}

}  // namespace

BookOfShadows::BookOfShadows(RitualsContext& context, QWidget* parent)
    : QWidget(parent), context_(context), store_(context.folder) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Sylvor: Books of Shadows"));
  setAccessibleName(windowTitle());

  auto* addNew = new QPushButton(QStringLiteral("Add New Ritual"), this);
  auto* edit = new QPushButton(QStringLiteral("Edit Ritual"), this);
  auto* remove = new QPushButton(QStringLiteral("Delete Ritual"), this);
  auto* print = new QPushButton(QStringLiteral("Print Ritual"), this);
  auto* journal = new QPushButton(QStringLiteral("Journal"), this);
  journal->setObjectName(QStringLiteral("journal"));
  auto* load = new QPushButton(QStringLiteral("Load"), this);
  load->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  load->setMinimumWidth(90);

  ritualBox_ = new QComboBox(this);
  ritualBox_->setObjectName(QStringLiteral("ritualBox"));
  // With this filter, the window sees the box's key presses before the box does.
  ritualBox_->installEventFilter(this);
  rows_ = new QListWidget(this);
  rows_->setObjectName(QStringLiteral("rows"));
  rows_->setAccessibleName(QStringLiteral("Text of Ritual"));
  notes_ = MakeDisplay(QStringLiteral("notes"), this);
  inventory_ = MakeDisplay(QStringLiteral("inventory"), this);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {addNew, edit, remove, print}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(journal);
  auto* fields = new QGridLayout;
  fields->addLayout(buttons, 0, 0, 1, 2);
  fields->addWidget(MakeFieldLabel(QStringLiteral("Ritual"), ritualBox_, this), 1, 0);
  fields->addWidget(ritualBox_, 1, 1);
  fields->addWidget(rows_, 2, 0, 1, 2);
  fields->addWidget(MakeFieldLabel(QStringLiteral("Riutal Notes:"), notes_, this), 3, 0, 1, 2);
  fields->addWidget(notes_, 4, 0, 1, 2);
  fields->addWidget(MakeFieldLabel(QStringLiteral("Ritual Inventory: "), inventory_, this), 5, 0, 1,
                    2);
  fields->addWidget(inventory_, 6, 0, 1, 2);
  fields->setColumnStretch(1, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(fields, 1);
  top->addWidget(load);

  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  countPanel_ = new QLabel(this);
  countPanel_->setObjectName(QStringLiteral("ritualCount"));
  countPanel_->setTextFormat(Qt::PlainText);
  auto* total = new QLabel(QStringLiteral("Total my rituals:"), this);
  total->setTextFormat(Qt::PlainText);
  status->addWidget(total);
  status->addWidget(countPanel_, 1);
  countPanel_->setAccessibleName(QStringLiteral("Total my rituals:"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(status);

  connect(ritualBox_, &QComboBox::activated, this, &BookOfShadows::ShowChosenRitual);
  connect(addNew, &QPushButton::clicked, this, &BookOfShadows::AddNewRitual);
  connect(edit, &QPushButton::clicked, this, &BookOfShadows::EditRitual);
  connect(remove, &QPushButton::clicked, this, &BookOfShadows::DeleteRitual);
  connect(print, &QPushButton::clicked, this, &BookOfShadows::PrintRitual);
  connect(load, &QPushButton::clicked, this, &BookOfShadows::Load);
  connect(journal, &QPushButton::clicked, this, &BookOfShadows::OpenJournal);

  // A failure to create the index is only reported; construction goes on and shows whatever the
  // store holds.
  if (!store_.CreateIndexIfMissing()) {
    context_.dialogs.ShowMessage(
        "The list of rituals could not be created (the disk may be full or the folder "
        "read-only).",
        box::kExclamation, "Sylvor");
  }
  // The store's count is read before ShowRitualCount displays RitualCount().
  store_.ReadRitualCount();
  ShowRitualCount();
  FillRitualBox();
  // FillRitualBox leaves nothing chosen, so the first name is chosen here, or none when the box is
  // empty; ShowChosenRitual then fills or clears the displays.
  ritualBox_->setCurrentIndex(ritualBox_->count() > 0 ? 0 : -1);
  ShowChosenRitual();
}

// A key press whose text starts with a printable character is swallowed by returning true, while
// arrow keys carry no text and reach the box; typing "a" is dropped, but Down moves to the next
// ritual.
bool BookOfShadows::eventFilter(QObject* watched, QEvent* event) {
  // Typing into the selection box is discarded; the arrow keys still choose.
  if (watched == ritualBox_ && event->type() == QEvent::KeyPress &&
      !static_cast<QKeyEvent*>(event)->text().isEmpty() &&
      static_cast<QKeyEvent*>(event)->text().at(0).isPrint()) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void BookOfShadows::FillRitualBox() {
  ritualBox_->clear();
  for (const std::string& name : store_.ReadRitualNames()) {
    ritualBox_->addItem(QString::fromStdString(name));
  }
  // Filling chooses the first entry by itself; the caller decides what is chosen.
  ritualBox_->setCurrentIndex(-1);
}

void BookOfShadows::ShowRitualCount() {
  countPanel_->setText(QString::number(store_.RitualCount()));
}

// Reads the rows as the list shows them, top to bottom, for the editor's starting draft and for
// printing.
std::vector<std::string> BookOfShadows::Rows() const {
  std::vector<std::string> rows;
  for (int i = 0; i < rows_->count(); ++i) rows.push_back(rows_->item(i)->text().toStdString());
  return rows;
}

// Clears the choice and all three displays; the box keeps its entries.
void BookOfShadows::ShowNoRitual() {
  ritualBox_->setCurrentIndex(-1);
  notes_->clear();
  inventory_->clear();
  rows_->clear();
}

void BookOfShadows::ShowChosenRitual() {
  if (ritualBox_->currentText().isEmpty()) {
    ShowNoRitual();
    return;
  }
  // The rows are cleared first because they are appended one by one below.
  rows_->clear();
  const std::optional<RitualFiles> ritual = store_.ReadRitual(ChosenName());
  if (!ritual) {
    ShowNoRitual();
    return;
  }
  // A missing notes or inventory file leaves its display as it was.
  if (ritual->notes) notes_->setPlainText(FromStoreText(*ritual->notes));
  if (ritual->inventory) inventory_->setPlainText(FromStoreText(*ritual->inventory));
  for (const std::string& row : ritual->rows) rows_->addItem(QString::fromStdString(row));
}

// The editor is modal. Whether it saved or was cancelled, the count and names are read again and
// nothing is left chosen, so a new ritual appears in the box without being shown.
void BookOfShadows::AddNewRitual() {
  RitualEditor editor(
      RitualEditor::Kind::kCreate, {},
      [this](const RitualDraft& draft) {
        return store_.AddRitual(draft.name, draft.rows, draft.inventory, draft.notes);
      },
      context_, this);
  editor.exec();
  store_.ReadRitualCount();
  ShowRitualCount();
  FillRitualBox();
  ShowNoRitual();
}

void BookOfShadows::EditRitual() {
  const std::string name = ChosenName();
  // The editor starts from what the displays show, not from a fresh read, with notes and inventory
  // turned back into store text.
  const RitualDraft start{name, Rows(), ToStoreText(inventory_->toPlainText()),
                          ToStoreText(notes_->toPlainText())};
  RitualEditor editor(
      RitualEditor::Kind::kEdit, start,
      [this, name](const RitualDraft& draft) {
        // The files are saved under the name captured when the editor opened, not under the
        // draft's name.
        return store_.SaveRitualFiles(name, draft.rows, draft.inventory, draft.notes);
      },
      context_, this);
  editor.exec();
  EditSaved = editor.Saved();
  // A cancelled editor leaves the displays as they were.
  if (!EditSaved) return;
  const RitualDraft saved = editor.Draft();
  // Notes and inventory come from the saved draft, while the rows are read back from the store; if
  // that read fails, the row list stays empty.
  rows_->clear();
  ShowRitualCount();
  notes_->setPlainText(FromStoreText(saved.notes));
  inventory_->setPlainText(FromStoreText(saved.inventory));
  if (const std::optional<RitualFiles> ritual = store_.ReadRitual(name)) {
    for (const std::string& row : ritual->rows) rows_->addItem(QString::fromStdString(row));
  }
  EditSaved = false;
}

void BookOfShadows::DeleteRitual() {
  // Any answer other than Yes leaves the ritual untouched.
  if (context_.dialogs.ShowMessage("Are you sure you want to delete this spell ?", box::kYesNo,
                                   "Delete") != box::kAnswerYes) {
    return;
  }
  // The store receives every name now in the box, together with the chosen name to remove.
  std::vector<std::string> names;
  for (int i = 0; i < ritualBox_->count(); ++i)
    names.push_back(ritualBox_->itemText(i).toStdString());
  const StoreStatus status = store_.RemoveRitualEntry(std::move(names), ChosenName());
  // A failed removal is reported, and the displays are still cleared and the box refilled from the
  // store.
  if (!status.Ok()) context_.dialogs.ShowMessage(status.failure, box::kExclamation, "Sylvor");
  ShowNoRitual();
  FillRitualBox();
  ShowRitualCount();
}

void BookOfShadows::PrintRitual() {
  std::unique_ptr<QPrinter> printer = context_.printers.ChoosePrinter(this);
  // A null printer means none was chosen, and nothing is printed.
  if (!printer) return;
  const QString text =
      QString::fromStdString(BookPrintText(ChosenName(), ToStoreText(notes_->toPlainText()), Rows(),
                                           ToStoreText(inventory_->toPlainText())));
  PrintOrOfferPdf(std::move(printer), context_.printers, context_.dialogs, this,
                  [&text](QPrinter& target) { return PrintText(text, RitualPrintFont(), target); });
}

void BookOfShadows::Load() {
  // The ritual's script file is its name plus .txt, so a ritual called Moon gives Moon.txt; the
  // window hides after LoadRitual returns.
  LoadRitual(context_, {ChosenName(), ChosenName() + ".txt", "space.avi", "defaultsub.txt"}, this);
  hide();
}

void BookOfShadows::OpenJournal() {
  // One journal window is made on first use and then reused; the QPointer turns null if that
  // window is destroyed, so the next click makes another.
  if (!journal_) journal_ = new JournalWindow(context_, this);
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

}  // namespace sylvor
