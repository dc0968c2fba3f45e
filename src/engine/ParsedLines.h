#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CommandTable.h"
#include "engine/Sections.h"

namespace sylvor {

// What running a line needs to know of its text, which does not change until its section is
// loaded again: where its command is once blanks and a comment are cut, whether anything in it
// can be substituted, and which commands it may go to.
struct ParsedLine {
  bool parsed = false;  // false until the line first runs after a load
  uint32_t start = 0;
  uint32_t length = 0;  // 0 for a line that runs nothing (empty, a comment or a label)
  // What the line holds to substitute: a "\" speech tag, "<name>", "%" or "(".
  bool speechTags = false;
  bool name = false;
  bool percent = false;
  bool version = false;  // "%versionbuild%"
  bool bracket = false;
  DispatchPlan plan;

  bool Substitutes() const { return speechTags || name || percent || bracket; }
};

// The line as the interpreter cleans it before running it: blanks trimmed and a comment cut.
// Empty for empty lines, comments and labels.
std::string_view CleanScriptLine(std::string_view line);

ParsedLine ParseLine(std::string_view line);

// The parsed lines of each section, each line parsed when it first runs after a load.
class ParsedLines {
 public:
  // The line of the section (section 8: at the current call depth), parsed from its text the
  // first time. Valid until the next call; a line that loads a section makes it stale.
  const ParsedLine& Get(const SectionTables& tables, int32_t section, int32_t line);

 private:
  struct Slot {
    bool built = false;
    uint64_t generation = 0;
    int32_t lineCount = 0;
    std::vector<ParsedLine> lines;
  };

  // Sections 1 to 6, then section 8 by call depth.
  std::array<Slot, SectionTables::kTablePlaces> slots_;
  ParsedLine unkept_;  // a line outside the slots, parsed at every call
};

}  // namespace sylvor
