#include "rituals/qt/JournalKeeper.h"

namespace sylvor {

void JournalKeeper::SessionEnded(Instant start, int64_t seconds, SessionEnding ending) {
  // A session prepared by hand, with no ritual loaded, is a session all the same.
  const JournalEntry entry{start, ritual_.empty() ? "Session" : ritual_, seconds, ending, ""};
  const bool saved = RitualJournal(context_.folder).Append(entry);
  if (ending == SessionEnding::kQuit) return;  // nobody to ask, no time to tell
  if (!saved) {
    context_.dialogs.ShowMessage(
        "This session could not be written into the journal (the disk may be full or the "
        "folder read-only).",
        box::kExclamation, "Sylvor");
    return;
  }
  if (ask_ && !ask_()) return;
  if (question_) question_->close();
  question_ = new ReflectionWindow(context_, entry);
  question_->show();
  question_->raise();
  question_->activateWindow();
}

}  // namespace sylvor
