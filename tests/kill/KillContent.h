#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rituals/RitualJournal.h"

namespace sylvor::test {

// What save number `stamp` writes, as a user types it: rows, inventory and notes of a ritual,
// or a profile. Sizes vary from save to save so that a file of one save is never a prefix of
// another's, and are large enough that a write takes a while.
struct RitualContent {
  std::vector<std::string> rows;
  std::string inventory;
  std::string notes;
};

inline RitualContent RitualOfSave(int64_t stamp) {
  const std::string mark = "save " + std::to_string(stamp);
  RitualContent ritual;
  for (int64_t row = 0; row < 20 + stamp % 13; ++row) {
    ritual.rows.push_back("<chant> " + mark + " row " + std::to_string(row) +
                          std::string(static_cast<size_t>(40 + (stamp + row) % 50), '.'));
  }
  ritual.inventory = "Candles of " + mark + "\nSalt\n" + std::string(500 + stamp % 700, 'i');
  ritual.notes = "Notes of " + mark + "\n" + std::string(800 + stamp % 900, 'n');
  return ritual;
}

// The three files as the store keeps them: spells/N.txt, notes/N.rec, notes/N.not.
inline std::vector<std::string> RitualFilesOfSave(int64_t stamp) {
  const RitualContent ritual = RitualOfSave(stamp);
  const auto crLf = [](const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
  };
  std::string script;
  for (const std::string& row : ritual.rows) script += row + "\r\n";
  return {script, crLf(ritual.inventory) + "\r\n", crLf(ritual.notes) + "\r\n"};
}

struct ProfileContent {
  std::string name;
  std::string trigger;
  bool male;
};

inline ProfileContent ProfileOfSave(int64_t stamp) {
  return {"Name of save " + std::to_string(stamp), "Trigger " + std::to_string(stamp),
          stamp % 2 == 0};
}

// The journal entry that save number `stamp` adds, its reflection's length varying.
inline JournalEntry JournalEntryOfSave(int64_t stamp) {
  return {Instant(std::chrono::seconds(1'800'000'000 + stamp * 600)),
          "Ritual of save " + std::to_string(stamp), 60 + stamp % 3000,
          static_cast<SessionEnding>(stamp % 3),
          "Reflection of save " + std::to_string(stamp) + std::string(200 + stamp % 300, 'r')};
}

}  // namespace sylvor::test
