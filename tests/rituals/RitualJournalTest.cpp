// The ritual journal: its file, all or none and private, its text, search and JSON.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileIo.h"
#include "rituals/RitualJournal.h"
#include "support/Cli.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

using namespace std::chrono;

// Midnight of the calendar day plus the hours and minutes; for example, Utc(2026, 12, 11, 20, 5)
// is 20:05 UTC on 11 December 2026.
Instant Utc(int y, unsigned m, unsigned d, int h, int min) {
  return Instant(sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min));
}

// A zero offset, so the text shows the times exactly as the entries hold them.
const FixedTimeZone kUtc{seconds(0)};

// The entries are in ascending time. The third holds a tab, a newline and a backslash, to test
// escaping in the file, the text and the JSON.
const std::vector<JournalEntry> kEntries = {
    {Utc(2026, 12, 11, 20, 5), "Attract love", 754, SessionEnding::kEnd, "Calm and warm."},
    {Utc(2026, 12, 12, 21, 30), "Weight loss", 95, SessionEnding::kEscape, ""},
    {Utc(2026, 12, 13, 7, 0), "Morning prayer\twith a tab", 3725, SessionEnding::kQuit,
     "Two lines:\nthe second \\ with a backslash."},
};

class JournalFile : public testing::Test {
 protected:
  JournalFile() { std::filesystem::create_directories(home.Path() / "notes"); }
  test::TempFolder home;
  ProgramFolder folder{home.Path()};
  // journal is declared after folder, so it is built from an already constructed folder.
  RitualJournal journal{folder};
};

TEST_F(JournalFile, KeepsEveryEntryWholeInAPrivateFile) {
  EXPECT_EQ(journal.Read(), std::vector<JournalEntry>{});  // none yet
  for (const JournalEntry& entry : kEntries) ASSERT_TRUE(journal.Append(entry));
  EXPECT_EQ(journal.Path(), home.Path() / "notes" / "journal.txt");
  EXPECT_EQ(journal.Read(), kEntries);
  struct stat info {};
  ASSERT_EQ(::stat(journal.Path().c_str(), &info), 0);
  // Only the owner may read and write the file.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // A journal someone made readable to all is private again after the next save.
  ::chmod(journal.Path().c_str(), 0644);
  std::vector<JournalEntry> edited = kEntries;
  edited[1].reflection = "Stopped early; the phone rang.";
  ASSERT_TRUE(journal.Save(edited));
  ASSERT_EQ(::stat(journal.Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(journal.Read(), edited);
}

TEST_F(JournalFile, ADamagedLineIsLeftOutAndTheRestRead) {
  const std::string good = JournalFileText({kEntries[0]});
  // Each bad line has one fault: month 13, an unknown ending "stop", only three fields, negative
  // seconds, and a blank CRLF line. The last part drops as many leading characters of entry 2's
  // text as good's first line takes, so their shared first line appears only once.
  home.Write("notes/journal.txt", good + "2026-13-01T00:00:00Z\tBad month\t1\tend\t\n" +
                                      "2026-12-01T00:00:00Z\tBad ending\t1\tstop\t\n" +
                                      "2026-12-01T00:00:00Z\tToo few fields\t1\n" +
                                      "2026-12-01T00:00:00Z\tNegative\t-5\tend\t\n" + "\r\n" +
                                      JournalFileText({kEntries[2]}).substr(good.find('\n') + 1));
  EXPECT_EQ(journal.Read(), (std::vector<JournalEntry>{kEntries[0], kEntries[2]}));
}

TEST_F(JournalFile, AFailedSaveLeavesTheOldJournal) {
  ASSERT_TRUE(journal.Append(kEntries[0]));
  ::chmod(journal.Path().c_str(), 0400);  // read-only: refused, even for the superuser
  EXPECT_FALSE(journal.Append(kEntries[1]));
  // The refused append left the one saved entry as it was.
  EXPECT_EQ(journal.Read(), std::vector<JournalEntry>{kEntries[0]});
  // A journal that cannot be read is not written over.
  ::chmod(journal.Path().c_str(), 0600);
  std::filesystem::remove(journal.Path());
  // A folder at the journal's path cannot be read, so Read gives nullopt rather than an empty
  // list, and Append refuses instead of replacing it.
  std::filesystem::create_directory(journal.Path());
  EXPECT_EQ(journal.Read(), std::nullopt);
  EXPECT_FALSE(journal.Append(kEntries[1]));
}

TEST(JournalText, NewestFirstWithHowEachEnded) {
  // Durations round to the nearest minute: 754 s is 13 min, 95 s is 2 min, and 3725 s is 62 min,
  // shown as 1 h 2 min. Each line of a reflection is indented four spaces. An empty reflection
  // adds no line. A blank line separates entries.
  EXPECT_EQ(JournalText(kEntries, kUtc),
            "Sunday 13 December 2026, 07:00: Morning prayer\twith a tab, 1 h 2 min, program "
            "quit\n    Two lines:\n    the second \\ with a backslash.\n"
            "\n"
            "Saturday 12 December 2026, 21:30: Weight loss, 2 min, with Escape\n"
            "\n"
            "Friday 11 December 2026, 20:05: Attract love, 13 min, to the end\n"
            "    Calm and warm.\n");
  EXPECT_EQ(JournalText({}, kUtc), "");
}

TEST(JournalText, SearchFindsRitualsAndReflectionsNewestFirst) {
  // The result holds indexes into the given vector, newest first. An empty query matches every
  // entry. Matching ignores letter case and covers both the ritual name and the reflection, so "l"
  // finds all three.
  EXPECT_EQ(NewestFirst(kEntries, ""), (std::vector<size_t>{2, 1, 0}));
  EXPECT_EQ(NewestFirst(kEntries, "CALM"), (std::vector<size_t>{0}));
  EXPECT_EQ(NewestFirst(kEntries, "l"), (std::vector<size_t>{2, 1, 0}));
  EXPECT_EQ(NewestFirst(kEntries, "loss"), (std::vector<size_t>{1}));
  EXPECT_TRUE(NewestFirst(kEntries, "nothing like it").empty());
}

TEST(JournalText, JsonIsOneObjectAnEntry) {
  // Tab, newline and backslash are escaped. The start is ISO UTC with Z, and the ending is a
  // single word.
  EXPECT_EQ(JournalJson({kEntries[2]}),
            "[\n  {\"start\": \"2026-12-13T07:00:00Z\", \"ritual\": \"Morning prayer\\twith a "
            "tab\", \"seconds\": 3725, \"ending\": \"quit\", \"reflection\": \"Two lines:\\nthe "
            "second \\\\ with a backslash.\"}\n]\n");
  EXPECT_EQ(JournalJson({}), "[]\n");
}

TEST_F(JournalFile, TheCliPrintsIt) {
  for (const JournalEntry& entry : kEntries) ASSERT_TRUE(journal.Append(entry));
  const test::CliOutput json = test::RunCli({"journal", "--home", home.Path().string(), "--json"});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.output, JournalJson(kEntries));
  const test::CliOutput text = test::RunCli({"journal", "--home", home.Path().string()});
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.output.find("Attract love, 13 min, to the end\n    Calm and warm.\n"),
            std::string::npos);
  // An unknown option exits with status 2.
  EXPECT_EQ(test::RunCli({"journal", "--home", home.Path().string(), "--xml"}).status, 2);
}

}  // namespace
}  // namespace sylvor
