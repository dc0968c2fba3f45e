#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ErrorReporter.h"
#include "platform/EventLoop.h"
#include "platform/ProgramFolder.h"

namespace sylvor {

// The sections of the script tables, by what they hold.
namespace section {
inline constexpr int16_t kInduction = 1;
inline constexpr int16_t kDeepener = 2;
inline constexpr int16_t kSpell = 3;
inline constexpr int16_t kWakener = 4;
// The popup subliminal messages: never run.
inline constexpr int16_t kSubliminals = 5;
// Loaded and run by a running script's own commands ("interactive mode"); a stop inside it ends
// only its run, and it has no saved variables.
inline constexpr int16_t kInteractive = 6;
// Scripts run by <loadcall>, one column of the call table per call depth.
inline constexpr int16_t kCalled = 8;
}  // namespace section

// The deepest nesting of <loadcall> runs; each level has its own column of the call table.
inline constexpr int32_t kMaxCallDepth = 8;

// The lines of one script: its text in one piece and where each line lies in it, so that loading
// a script makes a few allocations however many lines it has. Line 0 is an empty line.
class LineTable {
 public:
  LineTable() : spans_(1) {}
  // Lines as given, entry 0 the empty line 0.
  explicit LineTable(const std::vector<std::string>& withLineZero);
  LineTable(std::initializer_list<std::string_view> withLineZero)
      : LineTable(std::vector<std::string>(withLineZero.begin(), withLineZero.end())) {}

  // The number of lines, line 0 included.
  size_t size() const { return spans_.size(); }
  std::string_view operator[](size_t line) const {
    const Span& span = spans_[line];
    return std::string_view(text_).substr(span.start, span.length);
  }
  // `rows` empty lines, line 0 included.
  void Clear(size_t rows);
  // Keeps the first `rows` lines, adding empty ones as needed.
  void Resize(size_t rows) { spans_.resize(rows); }
  // Lines 1 on are the lines of a text file's bytes, read as DecodeText reads them (UTF-8 when
  // valid, else Windows-1252); `beforeEachLine` runs before each line is stored.
  void AssignFile(std::string bytes, const std::function<void()>& beforeEachLine);

 private:
  struct Span {
    size_t start = 0;
    size_t length = 0;
  };
  std::string text_;
  std::vector<Span> spans_;
};

// The lines of the loaded scripts: sections 1 to 6 each a table of lines, section 8 (called
// scripts) a table of lines by call depth. Line numbers are the files' physical line numbers,
// from 1; entry 0 of every table is an empty line.
struct SectionTables {
  std::array<LineTable, 7> lines;                      // sections 1 to 6
  std::array<LineTable, kMaxCallDepth + 1> callTable;  // one column per depth
  int32_t callTableRows = 0;
  int32_t callDepth = 0;
  std::array<int32_t, 10> lineCount{};  // sections 1 to 9
  // Section 8's line count per call depth, so that a nested call does not cut its caller short.
  std::array<int32_t, kMaxCallDepth + 1> callLineCount{};
  std::array<std::string, 10> source;     // name for saved variables; outlives sessions
  std::array<uint64_t, 10> generation{};  // changes with every load of the section
  int32_t subliminalCount = 0;            // line count of the last load of section 5

  // The text of line `line` of the section (section 8: the current call depth's column).
  // Empty for line 0 and for lines past the table. Valid until the section is loaded again.
  std::string_view Line(int32_t section, int32_t line) const {
    if (line < 0) return {};
    const LineTable* table = nullptr;
    if (section >= 1 && section <= section::kInteractive) {
      table = &lines[section];
    } else if (section == section::kCalled && callDepth >= 0 && callDepth <= kMaxCallDepth) {
      table = &callTable[callDepth];
    }
    if (table == nullptr || static_cast<size_t>(line) >= table->size()) return {};
    return (*table)[static_cast<size_t>(line)];
  }
  // The number of lines a run of the section has (section 8: at the current call depth).
  int32_t LineCount(int32_t section) const {
    if (section == section::kCalled) {
      return callDepth >= 0 && callDepth <= kMaxCallDepth ? callLineCount[callDepth] : 0;
    }
    return section >= 1 && section <= 9 ? lineCount[section] : 0;
  }
  // Caches of what a load put in a section keep one place per table of lines: 1 to 6 for
  // sections 1 to 6, then one per call depth of section 8.
  static constexpr size_t kTablePlaces = 7 + kMaxCallDepth + 1;
  // The place of the table a run of the section reads now; none for a section without one.
  std::optional<size_t> TablePlace(int32_t section) const {
    if (section >= 1 && section <= section::kInteractive) return static_cast<size_t>(section);
    if (section == section::kCalled && callDepth >= 0 && callDepth <= kMaxCallDepth) {
      return 7 + static_cast<size_t>(callDepth);
    }
    return std::nullopt;
  }
  // Puts lines into a section of 1 to 6 as a load would; entry 0 is the empty line 0.
  void SetLines(int32_t section, std::vector<std::string> withLineZero);
};

// Loads script files into sections.
class ScriptLoader {
 public:
  static constexpr int16_t kLoaded = 0;
  static constexpr int16_t kMissing = 1;
  static constexpr int16_t kReadError = 2;

  ScriptLoader(SectionTables& tables, const ProgramFolder& folder, EventLoop& loop,
               ErrorReporter& reporter)
      : tables_(tables), folder_(folder), loop_(loop), reporter_(reporter) {}

  // Loads the named script into a section (1 to 6 or 8): 0 loaded, 1 the file does not exist
  // (nothing changed, nothing reported), 2 an error occurred while reading (reported).
  int16_t LoadSection(int16_t section, std::string_view name);
  // The path LoadSection reads for the name in the section (the name itself for an address).
  std::filesystem::path ScriptPath(int16_t section, std::string_view name) const;
  // True when a script may read the file at `path`, links followed: it lies in the program
  // folder (whose own top-level links, such as a shared media folder, count as part of it) or
  // in one of `userFolders`, folders the user opened files from.
  bool ScriptMayRead(const std::filesystem::path& path,
                     const std::vector<std::filesystem::path>& userFolders) const;
  const ProgramFolder& Folder() const { return folder_; }
  // Empties sections 1 to 6 and the call table and sets the counts of sections 1 to 9 to 0.
  void ClearSections();

 private:
  SectionTables& tables_;
  const ProgramFolder& folder_;
  EventLoop& loop_;
  ErrorReporter& reporter_;
};

// False for an empty path; true when the path names an existing entry that is not a folder.
bool FileExists(const std::filesystem::path& path);

// The lines of a text. Lines end with CR LF, a lone CR or a lone LF; a last line without an
// ending counts.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace sylvor
