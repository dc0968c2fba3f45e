/*
 * Checks ScriptLoader::LoadSection and ClearSections against the SectionTables they fill. The
 * tests cover how a file's bytes are split into lines numbered from 1 and how its text encoding is
 * made uniform. They also cover which folder each section reads from, what source is recorded, and
 * what a missing, unreadable or remote file does. LoadSection answers kLoaded, kMissing or
 * kReadError, and any reports appear in the test program's events. Section 8 reads and writes the
 * call table column of the current callDepth.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/Sections.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

using test::TestProgram;

std::vector<std::string> SectionLines(const SectionTables& tables, int section) {
  std::vector<std::string> lines;
  for (int i = 1; i <= tables.lineCount[section]; ++i) lines.emplace_back(tables.Line(section, i));
  return lines;
}

// One file's content and the lines it must load as; name also names the test instance.
struct LineEndingCase {
  const char* name;
  std::string content;
  std::vector<std::string> lines;
};

class LineEndings : public testing::TestWithParam<LineEndingCase> {};

// Loads the file by its full path into section 1 and compares every stored line.
TEST_P(LineEndings, EveryPhysicalLineIsStored) {
  TestProgram t;
  const auto path = t.folder.Write("script.txt", GetParam().content);
  ASSERT_EQ(t.program.loader.LoadSection(1, path.string()), ScriptLoader::kLoaded);
  EXPECT_EQ(SectionLines(t.program.state.sections, 1), GetParam().lines);
}

// CR LF, a lone CR and a lone LF each end one line. A last line without an ending still counts,
// but an ending at the end of the file adds no empty line. CR CR LF and LF CR each give an empty
// line in between, because only CR followed by LF is taken as one ending. A file that is not valid
// UTF-8 is converted whole, so an already-UTF-8 first line is converted again. A sequence cut by a
// line end makes the file invalid in the same way. A leading byte order mark is dropped, but a
// file of only that mark still gives one empty line. NUL bytes stay inside their line.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEndings,
    testing::Values(
        LineEndingCase{"Empty", "", {}}, LineEndingCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        LineEndingCase{"LoneCr", "a\rb\r", {"a", "b"}},
        LineEndingCase{"LoneLf", "a\nb\n", {"a", "b"}},
        LineEndingCase{"LastLineWithoutEnding", "a\r\nb", {"a", "b"}},
        LineEndingCase{"EmptyLinesCount", "\r\n\r\n# c\r\nx", {"", "", "# c", "x"}},
        LineEndingCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
        LineEndingCase{"LfCr", "a\n\rb", {"a", "", "b"}},
        LineEndingCase{
            "EndingsMixed", "a\nb\nc\rd\re\r\nf\rg\n", {"a", "b", "c", "d", "e", "f", "g"}},
        LineEndingCase{"LastLineEndsWithCr", "a\r\nb\r", {"a", "b"}},
        LineEndingCase{
            "Windows1252", "caf\xE9 \x93ok\x94", {"caf\xC3\xA9 \xE2\x80\x9Cok\xE2\x80\x9D"}},
        LineEndingCase{"Windows1252OnALaterLine",
                       "caf\xC3\xA9\r\n\xE9t\xE9\r\nend",
                       {"caf\xC3\x83\xC2\xA9", "\xC3\xA9t\xC3\xA9", "end"}},
        LineEndingCase{"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBF\xC3\xA9\r\nb", {"\xC3\xA9", "b"}},
        LineEndingCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", {""}},
        LineEndingCase{"Utf8SequenceCutByALineEnd", "\xC3\r\n\xA9", {"\xC3\x83", "\xC2\xA9"}},
        LineEndingCase{"NulBytes", std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}}),
    [](const auto& test) { return test.param.name; });

TEST(LoadSection, SpellAndSubliminalSectionsReadFromTheirFoldersAndRecordTheirSource) {
  TestProgram t;
  t.folder.Write("spells/evening.txt", "<chant> Good night");
  t.folder.Write("subliminals/list.txt", "one\r\ntwo\r\nthree");
  const SectionTables& tables = t.program.state.sections;

  // Section 3 reads from spells, but its source is recorded as "suggestions\" plus the name.
  // Blanks around the name are trimmed.
  EXPECT_EQ(t.program.loader.LoadSection(3, "  evening.txt "), ScriptLoader::kLoaded);
  EXPECT_EQ(tables.source[3], "suggestions\\evening.txt");
  EXPECT_EQ(tables.Line(3, 1), "<chant> Good night");

  // Loading section 5 also sets subliminalCount to its line count.
  EXPECT_EQ(t.program.loader.LoadSection(5, "list.txt"), ScriptLoader::kLoaded);
  EXPECT_EQ(tables.source[5], "subliminals\\list.txt");
  EXPECT_EQ(tables.subliminalCount, 3);
}

TEST(LoadSection, MissingFileChangesNothingAndReportsNothing) {
  TestProgram t;
  const auto path = t.folder.Write("one.txt", "kept 1\r\nkept 2");
  ASSERT_EQ(t.program.loader.LoadSection(1, path.string()), ScriptLoader::kLoaded);

  // kMissing leaves the earlier lines in place and adds no event.
  EXPECT_EQ(t.program.loader.LoadSection(1, (t.folder.Path() / "missing.txt").string()),
            ScriptLoader::kMissing);
  // A folder where a script should be is no script either.
  EXPECT_EQ(t.program.loader.LoadSection(1, t.folder.Path().string()), ScriptLoader::kMissing);
  EXPECT_EQ(SectionLines(t.program.state.sections, 1),
            (std::vector<std::string>{"kept 1", "kept 2"}));
  EXPECT_TRUE(t.Events().empty());
}

TEST(LoadSection, UnreadableFileIsReportedTwiceAndLeavesTheSectionEmpty) {
  TestProgram t;
  const auto pipe = t.folder.Path() / "pipe.txt";
  // A FIFO is an entry that is not a folder, so it passes the existence check but then fails to
  // read.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

  // A read error is reported twice as error 53: first from GetLines, then from the loader with the
  // section number. The section is left empty. The recorded messages show line breaks escaped as
  // "\r\n".
  EXPECT_EQ(t.program.loader.LoadSection(1, pipe.string()), ScriptLoader::kReadError);
  const std::string path = pipe.string();
  EXPECT_EQ(t.Events(),
            (std::vector<std::string>{
                "message\t16\tAn error occurred while analyzing the script.\\r\\n\\r\\nScript "
                "Filename: " +
                    path +
                    "\\r\\n\\r\\nError source: GetLines\\r\\nError number: "
                    "53\\r\\nDescription: File not found\\r\\n",
                "message\t16\tAn error occurred while loading the script.\\r\\n\\r\\nScript "
                "Filename: " +
                    path +
                    "\\r\\nSection: 1\\r\\n\\r\\nError source: Script "
                    "Loader\\r\\nError number: 53\\r\\nDescription: File not found\\r\\n"}));
  EXPECT_EQ(t.program.state.sections.lineCount[1], 0);
}

TEST(LoadSection, UrlIsRecordedAsSourceThenFailsToReadWithBothReports) {
  TestProgram t;
  // A URL skips the folder lookup. Its source is recorded exactly as given before the read fails
  // with the same two reports.
  EXPECT_EQ(t.program.loader.LoadSection(2, "http://example.invalid/s.txt"),
            ScriptLoader::kReadError);
  EXPECT_EQ(t.program.state.sections.source[2], "http://example.invalid/s.txt");
  EXPECT_EQ(t.Events().size(), 2u);
}

TEST(LoadSection, CallTableKeepsItsLargestRowCountAndRefillsOnlyTheCurrentColumn) {
  TestProgram t;
  std::string twelve, five;
  for (int i = 1; i <= 12; ++i) twelve += "a" + std::to_string(i) + "\r\n";
  for (int i = 1; i <= 5; ++i) five += "b" + std::to_string(i) + "\r\n";
  t.folder.Write("twelve.txt", twelve);
  t.folder.Write("five.txt", five);
  SectionTables& tables = t.program.state.sections;

  tables.callDepth = 1;
  ASSERT_EQ(t.program.loader.LoadSection(8, "twelve.txt"), ScriptLoader::kLoaded);
  tables.callDepth = 2;
  ASSERT_EQ(t.program.loader.LoadSection(8, "five.txt"), ScriptLoader::kLoaded);

  EXPECT_EQ(tables.callTableRows, 12);
  EXPECT_EQ(tables.lineCount[8], 5);
  EXPECT_EQ(tables.Line(8, 5), "b5");
  EXPECT_EQ(tables.Line(8, 6), "");
  tables.callDepth = 1;
  EXPECT_EQ(tables.Line(8, 12), "a12");
  // Only one source is kept for section 8, the last loaded name, and it is recorded without a
  // folder prefix.
  EXPECT_EQ(tables.source[8], "five.txt");
}

// A million short lines and one 10 MiB line with no line ending must both load whole.
TEST(LoadSection, MillionLinesAndAHugeLineLoad) {
  TestProgram t;
  std::string many;
  for (int i = 0; i < 1000000; ++i) many += "x\r\n";
  const auto manyPath = t.folder.Write("many.txt", many);
  ASSERT_EQ(t.program.loader.LoadSection(1, manyPath.string()), ScriptLoader::kLoaded);
  EXPECT_EQ(t.program.state.sections.lineCount[1], 1000000);

  const auto hugePath = t.folder.Write("huge.txt", std::string(10 * 1024 * 1024, 'y'));
  ASSERT_EQ(t.program.loader.LoadSection(2, hugePath.string()), ScriptLoader::kLoaded);
  EXPECT_EQ(t.program.state.sections.Line(2, 1).size(), 10u * 1024 * 1024);
}

TEST(ClearSections, EmptiesTablesAndCountsButKeepsSourcesAndSubliminalCount) {
  TestProgram t;
  t.folder.Write("subliminals/list.txt", "one\r\ntwo");
  t.folder.Write("spells/s.txt", "x");
  t.program.loader.LoadSection(5, "list.txt");
  t.program.loader.LoadSection(3, "s.txt");

  // Line counts of sections 1 to 9 go to 0 and their lines read as empty. Sources and
  // subliminalCount keep their values.
  t.program.loader.ClearSections();

  const SectionTables& tables = t.program.state.sections;
  for (int s = 1; s <= 9; ++s) EXPECT_EQ(tables.lineCount[s], 0) << s;
  EXPECT_EQ(tables.Line(3, 1), "");
  EXPECT_EQ(tables.source[3], "suggestions\\s.txt");
  EXPECT_EQ(tables.subliminalCount, 2);
}

TEST(FileExists, NeedsANonEmptyPathToAnEntryThatIsNotAFolder) {
  test::TempFolder folder;
  const auto file = folder.Write("a.txt", "");
  // FileExists is true only for an existing entry that is not a folder; an empty path, a folder
  // and a missing name are false.
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_FALSE(FileExists(folder.Path() / "b.txt"));
}

}  // namespace
}  // namespace sylvor
