/*
 * Shows the outcome of a ritual check as a dialog. A summary line comes first, then a read-only
 * list with one line per finding when there are any, then the note when one is given, and last a
 * Close button. An empty note marks a check that ran to its end, and that choice picks the
 * summary's wording.
 */
#include "rituals/qt/CheckResults.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace sylvor {

CheckResults::CheckResults(const std::vector<ScriptFinding>& findings, QWidget* parent,
                           const QString& note)
    : QDialog(parent) {
  setObjectName("checkResults");
  setWindowTitle(QStringLiteral("Sylvor: Check Ritual"));
  auto* layout = new QVBoxLayout(this);
  // When nothing was found, a complete check can say that no row would fail. A check cut short can
  // only say that none of the rows it reached failed.
  const bool complete = note.isEmpty();
  auto* summary = new QLabel(findings.empty() ? (complete ? QStringLiteral("No row would fail.")
                                                          : QStringLiteral("No row failed."))
                                              : QStringLiteral("These rows would fail:"),
                             this);
  summary->setObjectName("summary");
  layout->addWidget(summary);
  if (!findings.empty()) {
    QStringList lines;
    for (const ScriptFinding& finding : findings) {
      // The rows are the script's lines, so a row's number is its line's.
      lines << QStringLiteral("Row %1: %2")
                   .arg(finding.line)
                   .arg(QString::fromStdString(FindingText(finding)));
    }
    auto* list = new QPlainTextEdit(lines.join('\n'), this);
    list->setObjectName("findings");
    list->setReadOnly(true);
    // The list borrows the summary's wording as its accessible name, so a screen reader introduces
    // it with that line.
    list->setAccessibleName(summary->text());
    layout->addWidget(list);
  }
  if (!complete) {
    auto* unfinished = new QLabel(note, this);
    unfinished->setObjectName("unfinished");
    unfinished->setWordWrap(true);
    layout->addWidget(unfinished);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so its rejected signal is what closes the dialog.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace sylvor
