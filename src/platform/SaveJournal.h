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

// The journal of a batch lists its renames before the first one is made, so that a writer
// killed between two renames leaves enough to finish the batch at the next start. It is
// written whole, flushed with its folder, and locked while its writer lives. Paths are kept
// relative to the journal's folder, so the program folder may move in between.
std::optional<LockedFile> WriteJournal(const std::filesystem::path& folder,
                                       const std::vector<StagedRename>& renames);
// True for a name that WriteJournal gives its journals.
bool IsJournalName(std::string_view fileName);
// The renames of a journal; nothing when it is incomplete, or names anything but temporary
// files and their own targets.
std::optional<std::vector<StagedRename>> ReadJournal(const std::filesystem::path& journal);

// Renames every temporary file that is still there onto its target (the ones that are gone
// were renamed before) and flushes the folders.
void FinishRenames(const std::vector<StagedRename>& renames);

}  // namespace sylvor
