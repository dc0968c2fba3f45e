/*
 * A dialog asking for one line about a finished session and writing it into that session's journal
 * entry. The entry is kept by value. SaveReflection reads the journal again, finds the newest
 * entry matching it in start, ritual, duration and ending, and saves the whole journal with the
 * new reflection. Save accepts the dialog after success or after an empty line, and stays open
 * with a message on failure.
 */
#include "rituals/qt/ReflectionWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "skin/qt/SetSkin.h"

namespace sylvor {

bool SaveReflection(const RitualJournal& journal, const JournalEntry& entry,
                    const std::string& reflection) {
  std::optional<std::vector<JournalEntry>> entries = journal.Read();
  if (!entries) return false;
  // Searching from the end means that when several entries match, the last one written is changed.
  // The reflection is left out of the comparison because it may already hold text.
  for (auto it = entries->rbegin(); it != entries->rend(); ++it) {
    if (it->start == entry.start && it->ritual == entry.ritual && it->seconds == entry.seconds &&
        it->ending == entry.ending) {
      it->reflection = reflection;
      return journal.Save(*entries);
    }
  }
  // No match changes nothing on disk and reports false.
  return false;
}

ReflectionWindow::ReflectionWindow(RitualsContext& context, JournalEntry entry, QWidget* parent)
    : QDialog(parent), context_(context), entry_(std::move(entry)) {
  setObjectName(QStringLiteral("frmReflection"));
  setWindowTitle(QStringLiteral("How was it?"));
  setAccessibleName(windowTitle());
  setAttribute(Qt::WA_DeleteOnClose);

  auto* question = new QLabel(QStringLiteral("How was it?"), this);
  QFont big = question->font();
  // Scales the label's own size, e.g. 9 pt becomes 11.7 pt.
  big.setPointSizeF(big.pointSizeF() * 1.3);
  question->setFont(big);
  auto* ritual = new QLabel(
      QString::fromStdString(entry_.ritual + ", " + std::string(EndingText(entry_.ending))), this);
  ritual->setObjectName(QStringLiteral("session"));
  ritual->setTextFormat(Qt::PlainText);
  line_ = new QLineEdit(this);
  line_->setObjectName(QStringLiteral("reflection"));
  line_->setAccessibleName(QStringLiteral("How was it?"));
  line_->setPlaceholderText(QStringLiteral("A line for your journal"));
  line_->setMinimumWidth(360);
  question->setBuddy(line_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
  save->setObjectName(QStringLiteral("save"));
  // As the default button, Save is what Enter in the line field presses.
  save->setDefault(true);
  QPushButton* skip = buttons->addButton(QStringLiteral("Skip"), QDialogButtonBox::RejectRole);
  skip->setObjectName(QStringLiteral("skip"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question);
  layout->addWidget(ritual);
  layout->addWidget(line_);
  layout->addWidget(buttons);
  connect(save, &QPushButton::clicked, this, &ReflectionWindow::Save);
  connect(skip, &QPushButton::clicked, this, &QDialog::reject);
  Set_Skin(this);
}

void ReflectionWindow::Save() {
  const std::string reflection = line_->text().trimmed().toStdString();
  // An empty or blank line writes nothing and closes the dialog like Skip, keeping any earlier
  // reflection.
  if (!reflection.empty() && !SaveReflection(RitualJournal(context_.folder), entry_, reflection)) {
    context_.dialogs.ShowMessage(
        "The reflection could not be saved in the journal (the disk may be full or the folder "
        "read-only).",
        box::kExclamation, "Sylvor");
    return;
  }
  accept();
}

}  // namespace sylvor
