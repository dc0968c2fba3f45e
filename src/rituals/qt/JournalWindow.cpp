/*
 * A window over the session journal. It holds the whole journal in entries_ and the listed subset
 * in shown_, as positions into entries_ in display order. Reload reads the file; Fill recomputes
 * shown_ from the search text and rebuilds the list; ShowChosen copies the current entry's
 * reflection into the editor. Each keystroke in the search field, each change of row and each
 * showing of the window drives these steps in that order. SaveReflection writes a changed copy and
 * adopts it only after the file is saved, while Print and Export render every entry, not only the
 * filtered ones.
 */
#include "rituals/qt/JournalWindow.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/FileIo.h"
#include "rituals/qt/FieldLabel.h"
#include "rituals/qt/Printing.h"
#include "skin/qt/SetSkin.h"

namespace sylvor {

namespace {

// A namespace-scope object, so the reference ZoneOf returns stays valid after the call.
const SystemTimeZone kSystemZone;

const TimeZone& ZoneOf(const RitualsContext& context) {
  // Uses the context's zone when one is set, else the system zone.
  return context.zone ? *context.zone : kSystemZone;
}

}  // namespace

JournalWindow::JournalWindow(RitualsContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), journal_(context.folder) {
  setObjectName(QStringLiteral("frmJournal"));
  setWindowTitle(QStringLiteral("Sylvor: Journal"));
  setAccessibleName(windowTitle());

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  search_->setPlaceholderText(QStringLiteral("Search rituals and reflections"));
  search_->setClearButtonEnabled(true);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("entries"));
  list_->setAccessibleName(QStringLiteral("Sessions"));
  reflection_ = new QPlainTextEdit(this);
  reflection_->setObjectName(QStringLiteral("reflection"));
  reflection_->setAccessibleName(QStringLiteral("Reflection"));
  reflection_->setMaximumHeight(90);
  save_ = new QPushButton(QStringLiteral("Save Reflection"), this);
  save_->setObjectName(QStringLiteral("saveReflection"));
  auto* print = new QPushButton(QStringLiteral("Print Journal"), this);
  print->setObjectName(QStringLiteral("print"));
  auto* exportButton = new QPushButton(QStringLiteral("Export as Text"), this);
  exportButton->setObjectName(QStringLiteral("export"));

  auto* top = new QHBoxLayout;
  top->addWidget(MakeFieldLabel(QStringLiteral("Search"), search_, this));
  top->addWidget(search_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(save_);
  bottom->addStretch(1);
  bottom->addWidget(print);
  bottom->addWidget(exportButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(list_, 1);
  layout->addWidget(MakeFieldLabel(QStringLiteral("Reflection"), reflection_, this));
  layout->addWidget(reflection_);
  layout->addLayout(bottom);

  connect(search_, &QLineEdit::textChanged, this, &JournalWindow::Fill);
  connect(list_, &QListWidget::currentRowChanged, this, &JournalWindow::ShowChosen);
  connect(save_, &QPushButton::clicked, this, &JournalWindow::SaveReflection);
  connect(print, &QPushButton::clicked, this, &JournalWindow::Print);
  connect(exportButton, &QPushButton::clicked, this, &JournalWindow::Export);
  // The default asks with a save dialog; the member is public so it can be replaced after
  // construction.
  chooseExportFile = [](QWidget* owner) {
    return QFileDialog::getSaveFileName(owner, QStringLiteral("Export the journal"),
                                        QStringLiteral("journal.txt"),
                                        QStringLiteral("Text files (*.txt)"));
  };
  Set_Skin(this);
  resize(560, 460);
  // Filled once here and again in showEvent, so sessions written while the window was hidden
  // appear when it is shown.
  Reload();
}

void JournalWindow::showEvent(QShowEvent* event) {
  Reload();
  QWidget::showEvent(event);
}

void JournalWindow::Reload() {
  // On a failed read the user is told and the list becomes empty; the previous entries are not
  // kept.
  std::optional<std::vector<JournalEntry>> entries = journal_.Read();
  if (!entries) {
    context_.dialogs.ShowMessage("The journal could not be read.", box::kExclamation, "Sylvor");
  }
  entries_ = entries.value_or(std::vector<JournalEntry>{});
  Fill();
}

void JournalWindow::Fill() {
  // The current search text narrows the list, and the result holds positions into entries_.
  shown_ = NewestFirst(entries_, search_->text().toStdString());
  // Blocks currentRowChanged while the list is cleared and refilled, since ShowChosen would run
  // with shown_ and the list out of step. ShowChosen is called once at the end instead.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const size_t i : shown_) {
    // The list line is built from a copy with the reflection cleared, and the reflection goes into
    // the tooltip instead.
    JournalEntry withoutReflection = entries_[i];
    withoutReflection.reflection.clear();
    auto* item = new QListWidgetItem(
        QString::fromStdString(JournalEntryText(withoutReflection, ZoneOf(context_))), list_);
    item->setToolTip(QString::fromStdString(entries_[i].reflection));
  }
  // Selects the first row, the newest match; -1 when nothing matches, which leaves the editor and
  // Save disabled.
  list_->setCurrentRow(shown_.empty() ? -1 : 0);
  ShowChosen();
}

void JournalWindow::ShowChosen() {
  const int row = list_->currentRow();
  // A row of -1 or one past shown_ counts as no choice.
  const bool chosen = row >= 0 && static_cast<size_t>(row) < shown_.size();
  reflection_->setPlainText(chosen ? QString::fromStdString(entries_[shown_[row]].reflection)
                                   : QString());
  reflection_->setEnabled(chosen);
  save_->setEnabled(chosen);
}

void JournalWindow::SaveReflection() {
  const int row = list_->currentRow();
  if (row < 0 || static_cast<size_t>(row) >= shown_.size()) return;
  // Works on a copy, so a failed save leaves entries_ matching what is on disk.
  std::vector<JournalEntry> changed = entries_;
  // Trimmed; an all-blank text stores an empty reflection.
  changed[shown_[row]].reflection = reflection_->toPlainText().trimmed().toStdString();
  if (!journal_.Save(changed)) {
    context_.dialogs.ShowMessage(
        "The journal could not be saved (the disk may be full or the folder read-only).",
        box::kExclamation, "Sylvor");
    return;
  }
  entries_ = std::move(changed);
  // Only the tooltip changes: the list text never includes the reflection, so the row stays as it
  // is.
  list_->item(row)->setToolTip(QString::fromStdString(entries_[shown_[row]].reflection));
}

QString JournalWindow::Text() const {
  return QString::fromStdString(JournalText(entries_, ZoneOf(context_)));
}

void JournalWindow::Print() {
  // PrintText breaks paragraphs only at CR LF, so each LF is turned into CR LF first.
  const QString text = Text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  // text is captured by reference; that holds because PrintOrOfferPdf calls print only before it
  // returns.
  PrintOrOfferPdf(
      context_.printers.DefaultPrinter(), context_.printers, context_.dialogs, this,
      [&text](QPrinter& printer) { return PrintText(text, RitualPrintFont(), printer); });
}

void JournalWindow::Export() {
  // A missing chooser is treated like a cancelled dialog.
  const QString file = chooseExportFile ? chooseExportFile(this) : QString();
  if (file.isEmpty()) return;
  // A copy of a private journal stays private.
  if (!WriteFileAtomically(std::filesystem::path(file.toStdString()), Text().toStdString(),
                           NewFileMode::kAlwaysPrivate)) {
    // The message names the chosen file so the user can tell where the write failed.
    context_.dialogs.ShowMessage("The journal could not be exported to " + file.toStdString() + ".",
                                 box::kExclamation, "Sylvor");
  }
}

}  // namespace sylvor
