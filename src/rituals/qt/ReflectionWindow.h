#pragma once

#include <QDialog>
#include <QLineEdit>

#include "rituals/RitualJournal.h"
#include "rituals/qt/RitualsContext.h"

namespace sylvor {

// "How was it?": asked after a session for a line of reflection, which is written into the
// session's journal entry. Skipping leaves the entry as it is.
class ReflectionWindow : public QDialog {
  Q_OBJECT

 public:
  ReflectionWindow(RitualsContext& context, JournalEntry entry, QWidget* parent = nullptr);

 private:
  void Save();

  RitualsContext& context_;
  JournalEntry entry_;
  QLineEdit* line_;
};

// Writes `reflection` into the newest entry of the journal equal to `entry` (its reflection
// aside); false when it is not there or the journal could not be read or saved.
bool SaveReflection(const RitualJournal& journal, const JournalEntry& entry,
                    const std::string& reflection);

}  // namespace sylvor
