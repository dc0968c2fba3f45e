/*
 * Tests RitualStore, which keeps ritual names in the INI index notes/Settings.ini and each
 * ritual's script in spells/<name>.txt, inventory in notes/<name>.rec and notes in
 * notes/<name>.not. The fixture makes both folders in a temporary program folder, and Files lists
 * every regular file so a test can show nothing extra was written. Several tests write an index by
 * hand and call ReadRitualCount before the next add, so the store starts from that file. The cases
 * cover the index layouts, damaged indexes, refused names, full or read-only disks, and the CRLF
 * helpers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "rituals/RitualStore.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// CreateIndexIfMissing writes blanks around "=" in the count, unlike the "Spells=1" that adding
// writes.
constexpr std::string_view kNewIndex = "[data]\r\nSpells = 0\r\n[List]\r\n";

// A program folder with the store's two folders and a store over it.
class RitualStoreTest : public testing::Test {
 protected:
  RitualStoreTest() {
    fs::create_directories(folder.Path() / "notes");
    fs::create_directories(folder.Path() / "spells");
  }

  // Reads the raw bytes, so CRLFs and layout are compared exactly.
  std::string Index() const { return folder.Read("notes/Settings.ini"); }
  // Every file under the program folder, as relative paths.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    // Only regular files are listed, so the notes and spells folders themselves never appear. The
    // list is sorted so comparisons do not depend on directory order.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
      if (entry.is_regular_file())
        files.push_back(fs::relative(entry.path(), folder.Path()).string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }
  void Add(std::string_view name) {
    // An ASSERT in a void helper ends only this helper, not the calling test.
    ASSERT_TRUE(store.AddRitual(name, {"<chant> Hail"}, "Candle", "Full moon").Ok());
  }

  TempFolder folder;
  ProgramFolder programFolder{folder.Path()};
  // Declared after programFolder, so the store is built over an initialized folder.
  RitualStore store{programFolder};
};

TEST_F(RitualStoreTest, IndexIsCreatedOnceWithItsFirstContent) {
  EXPECT_EQ(store.IndexPath(), folder.Path() / "notes" / "Settings.ini");
  ASSERT_TRUE(store.CreateIndexIfMissing());
  EXPECT_EQ(Index(), kNewIndex);
  EXPECT_EQ(store.ReadRitualCount(), 0);
  EXPECT_TRUE(store.ReadRitualNames().empty());

  folder.Write("notes/Settings.ini", "[data]\r\nSpells=1\r\n[List]\r\nlist0=Moon\r\n");
  ASSERT_TRUE(store.CreateIndexIfMissing());
  // An existing index is left byte for byte.
  EXPECT_EQ(Index(), "[data]\r\nSpells=1\r\n[List]\r\nlist0=Moon\r\n");
}

TEST_F(RitualStoreTest, AddingWritesTheIndexKeysAndTheThreeFiles) {
  ASSERT_TRUE(store.CreateIndexIfMissing());
  store.ReadRitualCount();
  ASSERT_TRUE(store
                  .AddRitual("Moon", {"<chant> 'So mot it be !' ", "<pause 3>"}, "Candle\nSalt",
                             "Full moon")
                  .Ok());
  EXPECT_EQ(Index(), "[data]\r\nSpells=1\r\n[List]\r\nlist0=Moon\r\n");
  // Each row ends in CRLF, with its trailing blank kept. The inventory's "\n" becomes CRLF, and a
  // final CRLF is added.
  EXPECT_EQ(folder.Read("spells/Moon.txt"), "<chant> 'So mot it be !' \r\n<pause 3>\r\n");
  EXPECT_EQ(folder.Read("notes/Moon.rec"), "Candle\r\nSalt\r\n");
  EXPECT_EQ(folder.Read("notes/Moon.not"), "Full moon\r\n");
  EXPECT_EQ(store.RitualCount(), 1);

  // The same name again: a second entry, one set of files, now with the second content.
  ASSERT_TRUE(store.AddRitual("Moon", {}, "", "").Ok());
  EXPECT_EQ(Index(), "[data]\r\nSpells=2\r\n[List]\r\nlist0=Moon\r\nlist1=Moon\r\n");
  EXPECT_EQ(folder.Read("spells/Moon.txt"), "");
  // No rows give an empty script, but an empty inventory is still written as one line break.
  EXPECT_EQ(folder.Read("notes/Moon.rec"), "\r\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"notes/Moon.not", "notes/Moon.rec",
                                               "notes/Settings.ini", "spells/Moon.txt"}));
  EXPECT_EQ(store.ReadRitualNames(), (std::vector<std::string>{"Moon", "Moon"}));
}

// A ritual's notes are the user's own: made readable by the user alone (they were 0644).
TEST_F(RitualStoreTest, NotesAreMadePrivate) {
  Add("Moon");
  const auto mode = [this](const char* name) {
    return fs::status(folder.Path() / name).permissions() & fs::perms::all;
  };
  // 0600: only the user can read and write.
  EXPECT_EQ(mode("notes/Moon.not"), fs::perms::owner_read | fs::perms::owner_write);
  // A mode the user gave a file stays.
  fs::permissions(folder.Path() / "notes/Moon.not", fs::perms::owner_all | fs::perms::group_read);
  ASSERT_TRUE(store.SaveRitualFiles("Moon", {"<chant> Hail"}, "Candle", "Waning").Ok());
  EXPECT_EQ(mode("notes/Moon.not"), fs::perms::owner_all | fs::perms::group_read);
}

TEST_F(RitualStoreTest, RemovalRewritesTheIndexAndKeepsTheFiles) {
  ASSERT_TRUE(store.CreateIndexIfMissing());
  for (const char* name : {"Moon", "Sun", "Star"}) Add(name);
  ASSERT_TRUE(store.RemoveRitualEntry(store.ReadRitualNames(), "Moon").Ok());
  // Removal rewrites the whole index in its own layout and numbers the remaining entries from 0
  // with no gap.
  EXPECT_EQ(Index(), "[Data]\r\nSpells = 2\r\n[LIST]\r\nlist0=Sun\r\nlist1=Star\r\n");
  EXPECT_EQ(store.RitualCount(), 2);
  EXPECT_EQ(folder.Read("notes/Moon.not"), "Full moon\r\n");
  EXPECT_TRUE(fs::exists(folder.Path() / "notes/Moon.rec"));
  EXPECT_TRUE(fs::exists(folder.Path() / "spells/Moon.txt"));

  // No entry of that name (letter case counts): same entries, written in the removal layout.
  folder.Write("notes/Settings.ini", "[data]\r\nSpells=2\r\n[List]\r\nlist0=Sun\r\nlist1=Star");
  store.ReadRitualCount();
  // "sun" does not match "Sun", yet the index is still rewritten.
  ASSERT_TRUE(store.RemoveRitualEntry(store.ReadRitualNames(), "sun").Ok());
  EXPECT_EQ(Index(), "[Data]\r\nSpells = 2\r\n[LIST]\r\nlist0=Sun\r\nlist1=Star\r\n");

  // Only the first of two equal names goes; an empty name is an entry like any other.
  ASSERT_TRUE(store.RemoveRitualEntry({"A", "", "A"}, "A").Ok());
  EXPECT_EQ(Index(), "[Data]\r\nSpells = 2\r\n[LIST]\r\nlist0=\r\nlist1=A\r\n");
  EXPECT_EQ(store.ReadRitualNames(), (std::vector<std::string>{"", "A"}));
}

TEST_F(RitualStoreTest, CountAndNamesFromDamagedIndexes) {
  struct Case {
    const char* index;
    std::vector<std::string> names;
  };
  // A count above the entries pads with empty names. A missing [data], or an empty, non-numeric or
  // negative count, gives no names. 2.0, +2 and 2e0 read as 2; 2.7 truncates to 2; 0.5 to 0. Huge
  // counts are not trusted: names stop at the first missing listN, so D after the gap at list2 is
  // dropped. In the last case, junk lines are ignored, section and key names ignore letter case
  // and blanks, and the first of two equal keys wins, so the count is 2 and list2=C lies beyond
  // it.
  const Case cases[] = {
      {"[data]\r\nSpells=3\r\n[List]\r\nlist0=A\r\nlist1=B\r\n", {"A", "B", ""}},
      {"[List]\r\nlist0=A\r\n", {}},
      {"[data]\r\nSpells=\r\n[List]\r\nlist0=A\r\n", {}},
      {"[data]\r\nSpells=abc\r\n[List]\r\nlist0=A\r\n", {}},
      {"[data]\r\nSpells=-2\r\n[List]\r\nlist0=A\r\n", {}},
      // A hand-edited count is read as the script language reads numbers.
      {"[data]\r\nSpells=2.0\r\n[List]\r\nlist0=A\r\nlist1=B\r\n", {"A", "B"}},
      {"[data]\r\nSpells=+2\r\n[List]\r\nlist0=A\r\nlist1=B\r\n", {"A", "B"}},
      {"[data]\r\nSpells=2.7\r\n[List]\r\nlist0=A\r\nlist1=B\r\nlist2=C\r\n", {"A", "B"}},
      {"[data]\r\nSpells=2e0\r\n[List]\r\nlist0=A\r\nlist1=B\r\n", {"A", "B"}},
      {"[data]\r\nSpells=0.5\r\n[List]\r\nlist0=A\r\n", {}},
      {"[data]\r\nSpells=1000000000000\r\n[List]\r\nlist0=A\r\nlist1=B\r\nlist3=D\r\n", {"A", "B"}},
      {"[data]\r\nSpells=99999999999999999999999\r\n[List]\r\nlist0=A\r\n", {"A"}},
      {"garbage\r\n[DATA]\r\n spells = 2 \r\nSpells=1\r\n= x\r\n[list]\r\nLIST1=B\r\n"
       "list0=A\r\nlist0=Z\r\nlist2=C\r\n",
       {"A", "B"}},
  };
  for (const Case& c : cases) {
    folder.Write("notes/Settings.ini", c.index);
    // The count read always equals the number of names read.
    EXPECT_EQ(store.ReadRitualCount(), static_cast<int64_t>(c.names.size())) << c.index;
    EXPECT_EQ(store.ReadRitualNames(), c.names) << c.index;
  }
}

TEST_F(RitualStoreTest, AddingCountsOnFromAnUnreadableCountAsZero) {
  // An unreadable count counts as 0, so Moon becomes list0 and the count 1.
  folder.Write("notes/Settings.ini", "[data]\r\nSpells=abc\r\n[List]\r\n");
  store.ReadRitualCount();
  Add("Moon");
  EXPECT_EQ(Index(), "[data]\r\nSpells=1\r\n[List]\r\nlist0=Moon\r\n");
}

TEST_F(RitualStoreTest, AddingNeverOverwritesAnEntryBeyondAHandEditedCount) {
  struct Case {
    const char* index;
    const char* after;
  };
  // The new entry takes the first listN, from the count on, that the file does not hold, and the
  // count becomes that slot plus one. In the third case list1 holds an empty value, so Moon
  // becomes list2, written after list3, and the count is 3.
  const Case cases[] = {
      {"[data]\r\nSpells=2.0\r\n[List]\r\nlist0=A\r\nlist1=B\r\n",
       "[data]\r\nSpells=3\r\n[List]\r\nlist0=A\r\nlist1=B\r\nlist2=Moon\r\n"},
      {"[data]\r\nSpells=0\r\n[List]\r\nlist0=A\r\nlist1=B\r\n",
       "[data]\r\nSpells=3\r\n[List]\r\nlist0=A\r\nlist1=B\r\nlist2=Moon\r\n"},
      {"[data]\r\nSpells=1\r\n[List]\r\nlist0=A\r\nlist1=\r\nlist3=D\r\n",
       "[data]\r\nSpells=3\r\n[List]\r\nlist0=A\r\nlist1=\r\nlist3=D\r\nlist2=Moon\r\n"},
  };
  for (const Case& c : cases) {
    folder.Write("notes/Settings.ini", c.index);
    store.ReadRitualCount();
    Add("Moon");
    EXPECT_EQ(Index(), c.after) << c.index;
    EXPECT_EQ(store.ReadRitualNames().back(), "Moon") << c.index;
  }
}

TEST_F(RitualStoreTest, AFullListRefusesAnotherRitualAndChangesNothing) {
  // 9999 entries, exactly the limit the refusal message states.
  std::string index = "[data]\r\nSpells=9999\r\n[List]\r\n";
  for (int i = 0; i < 9999; ++i)
    index += "list" + std::to_string(i) + "=R" + std::to_string(i) + "\r\n";
  folder.Write("notes/Settings.ini", index);
  ASSERT_EQ(store.ReadRitualCount(), 9999);
  const StoreStatus added = store.AddRitual("Moon", {"<chant> Hail"}, "", "");
  EXPECT_EQ(added.failure,
            "The Book of Shadows is full: it holds at most 9999 rituals. Nothing was saved.");
  EXPECT_EQ(Index(), index);
  // The check comes before anything is written, so no script exists.
  EXPECT_FALSE(fs::exists(folder.Path() / "spells" / "Moon.txt"));
  EXPECT_EQ(store.ReadRitualNames().back(), "R9998");
}

TEST_F(RitualStoreTest, IndexValuesAreCutAt254CharactersAndAtNul) {
  const std::string longName(300, 'x');
  const fs::path file =
      folder.Write("notes/Settings.ini", "[List]\r\nlist0=" + longName + "\r\nlist1=ab" +
                                             std::string(1, '\0') + "cd\r\n");
  // Section and key names ignore letter case. Values are cut at 254 characters or at a NUL. A
  // missing key or file gives "".
  EXPECT_EQ(RitualStore::ReadIndexValue("list", "LIST0", file), std::string(254, 'x'));
  EXPECT_EQ(RitualStore::ReadIndexValue("List", "list1", file), "ab");
  EXPECT_EQ(RitualStore::ReadIndexValue("List", "list2", file), "");
  EXPECT_EQ(RitualStore::ReadIndexValue("List", "list0", folder.Path() / "none.ini"), "");

  ASSERT_TRUE(RitualStore::WriteIndexValue("data", "Spells", "7", folder.Path() / "new.ini"));
  // Writing into a missing file creates it with the section and key.
  EXPECT_EQ(folder.Read("new.ini"), "[data]\r\nSpells=7\r\n");
}

TEST_F(RitualStoreTest, ReadingBackGivesWhatWasSavedWithoutGrowingLineBreaks) {
  // The empty row and the trailing blank of "B " must both come back.
  ASSERT_TRUE(store.SaveRitualFiles("Moon", {"A", "", "B "}, "Candle\r\nSalt", "Notes").Ok());
  // Three rounds of read and save: reading drops the final line break that saving adds, so the
  // inventory never gains an extra CRLF.
  for (int save = 0; save < 3; ++save) {
    const std::optional<RitualFiles> ritual = store.ReadRitual("Moon");
    ASSERT_TRUE(ritual);
    EXPECT_EQ(ritual->notes, "Notes");
    EXPECT_EQ(ritual->inventory, "Candle\r\nSalt");
    EXPECT_EQ(ritual->rows, (std::vector<std::string>{"A", "", "B "}));
    ASSERT_TRUE(
        store.SaveRitualFiles("Moon", ritual->rows, *ritual->inventory, *ritual->notes).Ok());
  }
  EXPECT_EQ(folder.Read("notes/Moon.rec"), "Candle\r\nSalt\r\n");
}

TEST_F(RitualStoreTest, MissingUnreadableAndBinaryFilesWhenReading) {
  // Missing files give no values and no rows.
  std::optional<RitualFiles> ritual = store.ReadRitual("Nothing");
  ASSERT_TRUE(ritual);
  EXPECT_FALSE(ritual->notes);
  EXPECT_FALSE(ritual->inventory);
  // The ritual still reads as present, with no values and no rows.
  EXPECT_TRUE(ritual->rows.empty());

  // A notes file with bytes that are not UTF-8 reads as Windows-1252; a NUL stays in the text.
  folder.Write("notes/Bin.not", std::string("\x93hi\x94\0\xff\r\n", 8));
  ritual = store.ReadRitual("Bin");
  ASSERT_TRUE(ritual);
  EXPECT_EQ(ritual->notes, std::string("\u201chi\u201d\0\u00ff", 11));

  // A notes "file" that cannot be read ends the read.
  fs::create_directories(folder.Path() / "notes/Odd.not");
  folder.Write("spells/Odd.txt", "A\r\n");
  EXPECT_FALSE(store.ReadRitual("Odd"));
  // A name that cannot name the ritual's files reads nothing from elsewhere.
  folder.Write("x.not", "outside");
  // notes/../x.not would be the x.not just written at the top of the program folder.
  EXPECT_FALSE(store.ReadRitual("../x"));
}

TEST_F(RitualStoreTest, NamesThatCannotBeFileNamesAreRefusedAndNothingIsWritten) {
  ASSERT_TRUE(store.CreateIndexIfMissing());
  // The names cover empty and blank names, path separators, dot names, reserved device names (even
  // with an extension), an over-long name, control and forbidden characters, leading or trailing
  // blanks, and a path out of the folder.
  const std::string names[] = {"",      " ",    "a/b",  "a\\b",    "..",
                               ".",     "CON",  "lpt1", "nul.txt", std::string(300, 'n'),
                               "a\nb",  "a\tb", "a:b",  "a*b",     "a?b",
                               "a\"b",  "a<b",  "a>b",  "a|b",     " Moon",
                               "Moon ", "../x"};
  for (const std::string& name : names) {
    const StoreStatus status = store.AddRitual(name, {"<chant> x"}, "inv", "notes");
    EXPECT_FALSE(status.Ok()) << name;
    EXPECT_NE(status.failure.find("Nothing was saved."), std::string::npos) << status.failure;
    // Saving the files directly refuses the same names as adding does.
    EXPECT_FALSE(store.SaveRitualFiles(name, {}, "", "").Ok()) << name;
  }
  EXPECT_EQ(Index(), kNewIndex);
  EXPECT_EQ(Files(), std::vector<std::string>{"notes/Settings.ini"});
  // Nothing was written outside the program folder either.
  EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "x.txt"));
  EXPECT_EQ(store.RitualCount(), 0);

  // What is allowed: blanks inside, letters of any language, a dot inside.
  for (const char* name : {"Full moon", "Mond \u00fcber K\u00f6ln", "v1.2", "CONSOLE"}) Add(name);
  // "CONSOLE" is accepted: only the exact device names are refused.
  EXPECT_EQ(store.RitualCount(), 4);
}

TEST_F(RitualStoreTest, AFullDiskLeavesTheIndexAndTheOldFilesWhole) {
  ASSERT_TRUE(store.CreateIndexIfMissing());
  store.ReadRitualCount();
  Add("Moon");
  const std::string index = Index();
  const std::vector<std::string> files = Files();
  {
    // The block bounds fullDisk, so the checks after it run without the limit.
    test::FileSizeLimit fullDisk(64);
    const StoreStatus status =
        store.AddRitual("Moon", {"<chant> new"}, std::string(1000, 'i'), "new notes");
    EXPECT_FALSE(status.Ok());
    EXPECT_NE(status.failure.find("could not be saved"), std::string::npos);
    // Saving a larger script fails as well.
    EXPECT_FALSE(store.SaveRitualFiles("Moon", {std::string(1000, 'r')}, "", "").Ok());
  }
  EXPECT_EQ(Index(), index);
  EXPECT_EQ(Files(), files);  // no temporary file left behind
  EXPECT_EQ(folder.Read("notes/Moon.not"), "Full moon\r\n");
  EXPECT_EQ(folder.Read("spells/Moon.txt"), "<chant> Hail\r\n");
  // The count stays at the one entry that was saved.
  EXPECT_EQ(store.RitualCount(), 1);
}

TEST_F(RitualStoreTest, AFailedRemovalKeepsTheIndexAndTheCount) {
  ASSERT_TRUE(store.CreateIndexIfMissing());
  for (const char* name : {"Moon", "Sun"}) Add(name);
  const std::string index = Index();
  {
    test::FileSizeLimit fullDisk(16);
    // Rewriting the index fails here, so the removal is refused.
    EXPECT_FALSE(store.RemoveRitualEntry(store.ReadRitualNames(), "Moon").Ok());
  }
  EXPECT_EQ(Index(), index);
  // The count is kept along with the file.
  EXPECT_EQ(store.RitualCount(), 2);
}

TEST_F(RitualStoreTest, AMissingSpellsFolderFailsBeforeTheIndexChanges) {
  ASSERT_TRUE(store.CreateIndexIfMissing());
  fs::remove_all(folder.Path() / "spells");
  // The missing spells folder is found before the index is touched.
  EXPECT_FALSE(store.AddRitual("Moon", {}, "", "").Ok());
  EXPECT_EQ(Index(), kNewIndex);
  EXPECT_FALSE(fs::exists(folder.Path() / "spells"));  // the store makes no folders
  EXPECT_EQ(Files(), std::vector<std::string>{"notes/Settings.ini"});
}

// Runs `body` in a child process without the superuser's right to write anywhere; its result.
bool AsOrdinaryUser(const std::function<bool()>& body) {
  // The child inherits the open store. Its changes reach the parent only through the disk, which
  // the parent checks afterwards.
  const pid_t child = ::fork();
  if (child == 0) {
    // A root child drops to uid 65534 so that permission bits apply. If that fails, it exits with
    // 2 and the result is false.
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(2);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal also counts as false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(RitualStoreTest, AReadOnlyNotesFolderFailsAndChangesNothing) {
  ASSERT_TRUE(store.CreateIndexIfMissing());
  // The folder, spells/ and the index are opened to all, so the ordinary user can write everything
  // except new files in notes/.
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(folder.Path() / "spells", fs::perms::all);
  fs::permissions(folder.Path() / "notes/Settings.ini", fs::perms::all);
  // notes/ becomes readable and searchable, but no file can be created in it.
  fs::permissions(folder.Path() / "notes", fs::perms::owner_read | fs::perms::owner_exec |
                                               fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
  const bool saved = AsOrdinaryUser([this] { return store.AddRitual("Moon", {}, "", "").Ok(); });
  // The owner gets write access to notes/ back before the checks.
  fs::permissions(folder.Path() / "notes", fs::perms::owner_all, fs::perm_options::add);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Index(), kNewIndex);
  EXPECT_EQ(Files(), std::vector<std::string>{"notes/Settings.ini"});
}

TEST(WithCrLf, EveryLineBreakBecomesCrLf) {
  // A lone LF or CR becomes CRLF, and an existing CRLF is not doubled. WithoutFinalLineBreak
  // removes only one final CRLF.
  EXPECT_EQ(WithCrLf("a\nb\r\nc\rd\n\n"), "a\r\nb\r\nc\r\nd\r\n\r\n");
  EXPECT_EQ(WithoutFinalLineBreak("a\r\n\r\n"), "a\r\n");
}

}  // namespace
}  // namespace sylvor
