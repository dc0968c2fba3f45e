/*
 * Checks that LabelIndex finds the line number of a label in a section. It scans a section again
 * only when that section's generation count has changed. Section 8 is looked up in the call table
 * at the current call depth. Fill builds the tables the way a load would.
 */
#include <gtest/gtest.h>

#include "engine/LabelIndex.h"

namespace sylvor {
namespace {

// Lines are numbered from 1, so an empty entry goes in at index 0 and the count leaves it out.
// Raising generation is what tells LabelIndex to scan again.
void Fill(SectionTables& tables, int32_t section, std::vector<std::string> lines) {
  lines.insert(lines.begin(), std::string());
  tables.lineCount[section] = static_cast<int32_t>(lines.size()) - 1;
  tables.lines[section] = LineTable(lines);
  ++tables.generation[section];
}

TEST(LabelIndex, FindsTheFirstLabelLetterCaseIgnored) {
  SectionTables tables;
  Fill(tables, 1, {"<chant> a", "  Start:  ", "start:", "other: # not a label", "End :", "x:"});
  LabelIndex labels;
  EXPECT_EQ(labels.Find(tables, 1, "START"), 2);
  // 0 means not found, also for section 7, which has no lines.
  EXPECT_EQ(labels.Find(tables, 1, "other"), 0);
  EXPECT_EQ(labels.Find(tables, 1, "end "), 5);
  EXPECT_EQ(labels.Find(tables, 1, "x"), 6);
  EXPECT_EQ(labels.Find(tables, 1, "missing"), 0);
  EXPECT_EQ(labels.Find(tables, 7, "x"), 0);
}

TEST(LabelIndex, ScansASectionOnlyAgainAfterALoad) {
  SectionTables tables;
  Fill(tables, 6, {"a:", "<chant>"});
  LabelIndex labels;
  EXPECT_EQ(labels.Find(tables, 6, "a"), 1);
  // A change that is no load is not looked at again...
  tables.lines[6] = {"", "<chant>", "a:"};
  // Still 1: the old scan is reused because generation did not change.
  EXPECT_EQ(labels.Find(tables, 6, "a"), 1);
  // ...a load is.
  Fill(tables, 6, {"<chant>", "<chant>", "a:"});
  EXPECT_EQ(labels.Find(tables, 6, "a"), 3);
}

TEST(LabelIndex, CalledScriptsAreIndexedPerCallDepth) {
  SectionTables tables;
  // Each call depth is its own column, with its own line count, and the current depth picks the
  // column.
  tables.callTable[1] = {"", "one:"};
  tables.callTable[2] = {"", "<chant>", "two:"};
  tables.callLineCount[1] = 1;
  tables.callLineCount[2] = 2;
  LabelIndex labels;
  tables.callDepth = 1;
  EXPECT_EQ(labels.Find(tables, 8, "one"), 1);
  // "two" is only in the depth-2 column, so at depth 1 it is not found.
  EXPECT_EQ(labels.Find(tables, 8, "two"), 0);
  tables.callDepth = 2;
  EXPECT_EQ(labels.Find(tables, 8, "two"), 2);
}

}  // namespace
}  // namespace sylvor
