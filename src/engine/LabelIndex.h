#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Sections.h"

namespace sylvor {

// Where the labels of each section are. A section is scanned once after each load, so that
// jumping to a label in a loop does not rescan it.
class LabelIndex {
 public:
  // The first line of the section (section 8: at the current call depth) whose trimmed text
  // is `name` + ":", letter case ignored; 0 when there is none.
  int32_t Find(const SectionTables& tables, int32_t section, std::string_view name);

 private:
  struct Slot {
    bool built = false;
    uint64_t generation = 0;
    int32_t lineCount = 0;
    std::unordered_map<std::string, int32_t> lines;  // lower-cased name without ":" -> line
    // The name last looked up, as given, and its line: a loop jumps to the same label again
    // and again.
    bool hasLast = false;
    std::string lastName;
    int32_t lastLine = 0;
  };

  // Sections 1 to 6, then section 8 by call depth.
  std::array<Slot, SectionTables::kTablePlaces> slots_;
  std::string key_;
};

}  // namespace sylvor
