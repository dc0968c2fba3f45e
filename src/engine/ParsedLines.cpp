/*
 * Parses script lines and caches the results per table of lines. ParseLine trims a line, cuts its
 * comment and drops labels. It then records which substitutions the text holds and plans dispatch
 * from the text before the first of them. ParsedLines::Get keeps one slot per table place. It
 * resets all of a slot's entries to unparsed whenever the section's generation or line count
 * changes, so a reload drops every cached line.
 */
#include "engine/ParsedLines.h"

#include <algorithm>

#include "base/TextUtil.h"

namespace sylvor {

namespace {

bool IsLabel(std::string_view text) {
  // Callers pass only non-empty text, so back() is defined. A trailing colon makes a label only
  // when the text holds no '<' or '>'.
  return text.back() == ':' && text.find_first_of("<>") == std::string_view::npos;
}

// Where the first substitution could change the text: the first speech tag, "<name>" or "%"
// (which "%versionbuild%" starts with) or "("; npos when there is none.
size_t FirstSubstitution(std::string_view text) {
  return std::min(text.find_first_of("\\%("), text.find("<name>"));
}

}  // namespace

std::string_view CleanScriptLine(std::string_view line) {
  std::string_view text = TrimBlanks(line);
  if (const size_t hash = text.find('#'); hash != std::string_view::npos) {
    text = text.substr(0, hash);
  }
  if (text.empty() || IsLabel(text)) return {};
  return text;
}

ParsedLine ParseLine(std::string_view line) {
  ParsedLine parsed;
  parsed.parsed = true;
  const std::string_view clean = CleanScriptLine(line);
  if (clean.empty()) return parsed;
  parsed.start = static_cast<uint32_t>(clean.data() - line.data());
  parsed.length = static_cast<uint32_t>(clean.size());
  parsed.speechTags = clean.find('\\') != std::string_view::npos;
  parsed.name = clean.find("<name>") != std::string_view::npos;
  parsed.percent = clean.find('%') != std::string_view::npos;
  parsed.version = parsed.percent && clean.find("%versionbuild%") != std::string_view::npos;
  parsed.bracket = clean.find('(') != std::string_view::npos;
  // When something may be substituted, dispatch is planned only on the text before it, since the
  // rest can change at run time; for "wait %v" the plan sees the first 5 characters.
  parsed.plan = PlanDispatch(clean, parsed.Substitutes() ? FirstSubstitution(clean) : clean.size());
  return parsed;
}

const ParsedLine& ParsedLines::Get(const SectionTables& tables, int32_t section, int32_t line) {
  const std::optional<size_t> place = tables.TablePlace(section);
  // A section with no table place, such as 7 or an out-of-range call depth, is parsed into unkept_
  // on every call.
  if (!place) return unkept_ = ParseLine(tables.Line(section, line));
  Slot& slot = slots_[*place];
  const int32_t lineCount = tables.LineCount(section);
  const uint64_t generation = tables.generation[static_cast<size_t>(section)];
  if (!slot.built || slot.generation != generation || slot.lineCount != lineCount) {
    // One entry per line plus entry 0; a negative count still leaves entry 0.
    const size_t size = static_cast<size_t>(std::max(lineCount, 0)) + 1;
    slot.lines.assign(size, ParsedLine{});
    slot.built = true;
    slot.generation = generation;
    slot.lineCount = lineCount;
  }
  if (line < 0 || static_cast<size_t>(line) >= slot.lines.size()) {
    // The next call that also misses the slot overwrites unkept_.
    return unkept_ = ParseLine(tables.Line(section, line));
  }
  ParsedLine& parsed = slot.lines[static_cast<size_t>(line)];
  if (!parsed.parsed) parsed = ParseLine(tables.Line(section, line));
  return parsed;
}

}  // namespace sylvor
