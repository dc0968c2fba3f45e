/*
 * Finds label lines through one map per slot, from folded label name to line. The map is rebuilt
 * when the section's generation or line count no longer matches the slot. A one-entry cache holds
 * the last name looked up.
 */
#include "engine/LabelIndex.h"

#include "base/TextUtil.h"

namespace sylvor {

int32_t LabelIndex::Find(const SectionTables& tables, int32_t section, std::string_view name) {
  const std::optional<size_t> place = tables.TablePlace(section);
  if (!place) return 0;
  Slot& slot = slots_[*place];
  const int32_t lineCount = tables.LineCount(section);
  const uint64_t generation = tables.generation[static_cast<size_t>(section)];
  if (!slot.built || slot.generation != generation || slot.lineCount != lineCount) {
    slot.lines.clear();
    for (int32_t line = lineCount; line >= 1; --line) {  // backwards, so the first one wins
      const std::string_view text = TrimBlanks(tables.Line(section, line));
      if (!text.empty() && text.back() == ':') {
        slot.lines[FoldCase(text.substr(0, text.size() - 1))] = line;
      }
    }
    slot.built = true;
    slot.generation = generation;
    slot.lineCount = lineCount;
    slot.hasLast = false;
  }
  // The cache compares the name as given, not folded. So "Loop" after "loop" misses the cache once
  // but still finds the same line through the map.
  if (slot.hasLast && name == slot.lastName) return slot.lastLine;
  key_.clear();
  AppendFoldedCase(name, key_);
  const auto found = slot.lines.find(key_);
  slot.hasLast = true;
  slot.lastName = name;
  slot.lastLine = found == slot.lines.end() ? 0 : found->second;
  return slot.lastLine;
}

}  // namespace sylvor
