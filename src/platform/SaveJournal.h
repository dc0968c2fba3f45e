#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LockedFile.h"

namespace sylvor {

// A file written in full to a temporary file beside its target, waiting to be renamed onto it.
struct StagedRename {
  std::filesystem::path temp;
  std::filesystem::path target;
};

// The mkstemp template of a temporary file beside `target`: its name and ".sylvor-XXXXXX".
std::string TempTemplateFor(const std::filesystem::path& target);
// True for a name that TempTemplateFor makes, whatever its target.
bool IsTempName(std::string_view fileName);

// The journals of a batch list its renames before the first one is made, so that a writer
// killed between two renames leaves enough to finish the batch at the next start. Each folder
// the batch writes to gets a journal of its own renames, by plain file names, under one name
// in every folder; each names the folders of the others (beside its own), so that a batch is
// finished only when all of its journals were written whole. They are written whole, flushed
// with their folders, and locked while their writer lives.
class JournalFiles {
 public:
  explicit JournalFiles(std::vector<LockedFile> files) : files_(std::move(files)) {}
  // The journal in the folder the batch was asked to keep it in.
  const std::string& Path() const { return files_.front().Path(); }

 private:
  std::vector<LockedFile> files_;
};
std::optional<JournalFiles> WriteJournal(const std::filesystem::path& folder,
                                         const std::vector<StagedRename>& renames);
// True for a name that WriteJournal gives its journals.
bool IsJournalName(std::string_view fileName);

// What a journal says: its renames (each within the journal's folder) and the folders beside
// it that hold the other journals of its batch.
struct JournalContent {
  std::vector<StagedRename> renames;
  std::vector<std::string> otherFolders;
};
// A journal's content; nothing when it is incomplete, or names anything but plain file names
// of temporary files and their own targets in its folder, or anything but plain folder names.
std::optional<JournalContent> ReadJournalContent(const std::filesystem::path& journal);
// The renames of a journal (see ReadJournalContent).
std::optional<std::vector<StagedRename>> ReadJournal(const std::filesystem::path& journal);

// Renames every temporary file that is still there onto its target (the ones that are gone
// were renamed before) and flushes the folders. Each rename stays within its folder, opened
// without following a link, and moves only a regular file of this user.
void FinishRenames(const std::vector<StagedRename>& renames);

// Finishes the batch of a journal that no living writer holds, when every journal of that batch
// is there and whole (else nothing of it was renamed yet), and removes the batch's journals.
void FinishAbandonedJournal(const std::filesystem::path& journal);

}  // namespace sylvor
