#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SessionEnding.h"
#include "platform/ProgramFolder.h"
#include "year/Astronomy.h"
#include "year/LocalTime.h"

namespace sylvor {

// One session the program ran: when it started, which ritual, how long it took, how it ended,
// and the line of reflection the user wrote after it (empty when none).
struct JournalEntry {
  Instant start;
  std::string ritual;
  int64_t seconds = 0;
  SessionEnding ending = SessionEnding::kEnd;
  std::string reflection;

  bool operator==(const JournalEntry&) const = default;
};

// "to the end", "with Escape", "program quit".
std::string_view EndingText(SessionEnding ending);
// "end", "escape", "quit": the names the file and the JSON use.
std::string_view EndingName(SessionEnding ending);

// The ritual journal on disk: notes/journal.txt, one entry a line, oldest first. Every change
// rewrites the whole file at once (all or none), readable by its owner only.
class RitualJournal {
 public:
  explicit RitualJournal(const ProgramFolder& folder) : folder_(folder) {}

  std::filesystem::path Path() const;
  // The entries, oldest first; lines that do not read as an entry (a damaged file) are left
  // out. Nothing when the file exists but cannot be read; an empty list when there is none.
  std::optional<std::vector<JournalEntry>> Read() const;
  // Adds an entry at the end; false when the journal could not be read or written.
  bool Append(const JournalEntry& entry) const;
  // Writes these entries as the whole journal; false when it failed (the old file is whole).
  bool Save(const std::vector<JournalEntry>& entries) const;

 private:
  const ProgramFolder& folder_;
};

// The file's text for these entries, and back.
std::string JournalFileText(const std::vector<JournalEntry>& entries);
std::vector<JournalEntry> ParseJournalFile(std::string_view text);

// The positions of the entries, newest first, whose ritual or reflection holds `query`
// (ignoring letter case); all of them for an empty query.
std::vector<size_t> NewestFirst(const std::vector<JournalEntry>& entries, std::string_view query);

// One entry as a person reads it: "Sunday 13 December 2026, 15:43: Attract love, 12 min, to the
// end", the reflection on the next line, indented.
std::string JournalEntryText(const JournalEntry& entry, const TimeZone& zone);
// The journal as text, newest first, a blank line between entries, for printing and export.
std::string JournalText(const std::vector<JournalEntry>& entries, const TimeZone& zone);
// The journal as a JSON array, oldest first: {"start": "2026-12-13T15:43:07Z", "ritual": ...,
// "seconds": N, "ending": "end", "reflection": ...}.
std::string JournalJson(const std::vector<JournalEntry>& entries);

}  // namespace sylvor
