// Saves of one file and of several, and what the next start does with the traces of a writer
// that was killed. A killed writer is stood in for by files it made and then let go of: the
// lock that tells a running writer's files apart goes with a closed file as with a dead process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileIo.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveJournal.h"
#include "platform/TempFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public testing::Test {
 protected:
  FileIoTest() {
    fs::create_directories(folder.Path() / "notes");
    fs::create_directories(folder.Path() / "spells");
    folder.Write("notes/a.rec", "old a");
    folder.Write("notes/b.not", "old b");
    folder.Write("spells/c.txt", "old c");
  }

  fs::path Path(const std::string& relative) const { return folder.Path() / relative; }
  // Every file under the folder, as relative paths.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
      if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder.Path()));
    }
    std::sort(files.begin(), files.end());
    return files;
  }
  std::vector<std::string> Contents() const {
    return {folder.Read("notes/a.rec"), folder.Read("notes/b.not"), folder.Read("spells/c.txt")};
  }
  // A temporary file with `content` beside `target`, as Stage leaves it.
  StagedRename Staged(const std::string& target, const std::string& content) {
    std::optional<LockedFile> temp = LockedFile::Create(TempTemplateFor(Path(target)));
    EXPECT_TRUE(temp && temp->Write(content));
    const StagedRename staged{temp->Path(), Path(target)};
    held.push_back(std::move(*temp));
    return staged;
  }
  void Recover() { FinishInterruptedWrites({Path("notes"), Path("spells")}); }

  test::TempFolder folder;
  std::vector<LockedFile> held;  // what a running writer holds
  const std::vector<std::string> kOriginalFiles{"notes/a.rec", "notes/b.not", "spells/c.txt"};
  const std::vector<std::string> kOld{"old a", "old b", "old c"};
  const std::vector<std::string> kNew{"new a", "new b", "new c"};
};

TEST_F(FileIoTest, ABatchReplacesEveryFileAndLeavesNothingElse) {
  FileBatch batch(Path("notes"));
  ASSERT_TRUE(batch.Stage(Path("notes/a.rec"), "new a"));
  ASSERT_TRUE(batch.Stage(Path("notes/b.not"), "new b"));
  ASSERT_TRUE(batch.Stage(Path("spells/c.txt"), "new c"));
  EXPECT_EQ(Contents(), kOld);  // nothing changes before the commit
  ASSERT_TRUE(batch.Commit());
  EXPECT_EQ(Contents(), kNew);
  EXPECT_EQ(Files(), kOriginalFiles);
}

TEST_F(FileIoTest, ABatchThatFailsWhileStagingChangesNothing) {
  {
    FileBatch batch(Path("notes"));
    ASSERT_TRUE(batch.Stage(Path("notes/a.rec"), "new a"));
    EXPECT_FALSE(batch.Stage(Path("missing/c.txt"), "new c"));
  }
  {
    FileBatch batch(Path("notes"));
    ASSERT_TRUE(batch.Stage(Path("notes/a.rec"), "new a"));
    test::FileSizeLimit fullDisk(4);
    EXPECT_FALSE(batch.Stage(Path("notes/b.not"), "new b"));
  }
  EXPECT_EQ(Contents(), kOld);
  EXPECT_EQ(Files(), kOriginalFiles);
}

TEST_F(FileIoTest, ABatchKilledBetweenTwoRenamesIsFinishedAtTheNextStart) {
  const std::vector<StagedRename> renames{Staged("notes/a.rec", "new a"),
                                          Staged("notes/b.not", "new b"),
                                          Staged("spells/c.txt", "new c")};
  auto journal = WriteJournal(Path("notes"), renames);
  ASSERT_TRUE(journal);
  ASSERT_EQ(std::rename(renames[0].temp.c_str(), renames[0].target.c_str()), 0);

  // While the writer runs, its journals (one in each folder) and files are its own.
  Recover();
  EXPECT_EQ(Contents(), (std::vector<std::string>{"new a", "old b", "old c"}));
  EXPECT_EQ(Files().size(), kOriginalFiles.size() + 4);

  held.clear();
  journal.reset();
  Recover();
  EXPECT_EQ(Contents(), kNew);
  EXPECT_EQ(Files(), kOriginalFiles);
}

// Another program that runs on saves after the kill: the killed batch is finished first, and
// the newer save is what stays.
TEST_F(FileIoTest, ALaterSaveFinishesAKilledBatchFirstAndStays) {
  const std::vector<StagedRename> renames{Staged("notes/a.rec", "new a"),
                                          Staged("spells/c.txt", "new c")};
  ASSERT_TRUE(WriteJournal(Path("notes"), renames));
  held.clear();
  ASSERT_TRUE(WriteFileAtomically(Path("notes/a.rec"), "newest a"));
  Recover();
  EXPECT_EQ(Contents(), (std::vector<std::string>{"newest a", "old b", "new c"}));
  EXPECT_EQ(Files(), kOriginalFiles);
}

TEST_F(FileIoTest, ABatchKilledBeforeItsJournalWasWholeChangesNothing) {
  const std::vector<StagedRename> renames{Staged("notes/a.rec", "new a"),
                                          Staged("spells/c.txt", "new c")};
  // A journal without its end, as a writer killed while writing it leaves it.
  auto journal = WriteJournal(Path("notes"), renames);
  ASSERT_TRUE(journal);
  const std::string name = fs::relative(journal->Path(), folder.Path()).string();
  const std::string whole = folder.Read(name);
  folder.Write(name, whole.substr(0, whole.size() - 4));
  held.clear();
  journal.reset();
  Recover();
  EXPECT_EQ(Contents(), kOld);
  EXPECT_EQ(Files(), kOriginalFiles);
}

TEST_F(FileIoTest, AJournalRenamesOnlyTemporaryFilesOntoTheirOwnTargets) {
  const std::string header("sylvor save journal 1\0", 22);
  const auto entry = [](const std::string& temp, const std::string& target) {
    return temp + '\0' + target + '\0';
  };
  const std::string end("end\0", 4);
  folder.Write("notes/a.rec.sylvor-Ab12Cd", "new a");
  folder.Write("notes/x.sylvor-Zz99zz", "intruder");
  const std::string journals[] = {
      header + entry("x.sylvor-Zz99zz", "a.rec") + end,                // another file's temp
      header + entry("a.rec.sylvor-Ab12Cd", "../spells/c.txt") + end,  // another folder
      header + entry("b.not", "a.rec") + end,                          // not a temporary file
      header + entry("a.rec.sylvor-Ab12Cd", "a.rec"),                  // no end
      header + entry("a.rec.sylvor-Ab12Cd", "a.rec") + "a.rec" + end,  // odd field count
  };
  for (const std::string& text : journals) {
    folder.Write("notes/sylvor-Qw12Er.journal", text);
    EXPECT_FALSE(ReadJournal(Path("notes/sylvor-Qw12Er.journal"))) << text;
  }
  Recover();
  EXPECT_EQ(Contents(), kOld);
  EXPECT_EQ(Files(), kOriginalFiles);

  // The one well-formed journal is finished.
  folder.Write("notes/a.rec.sylvor-Ab12Cd", "new a");
  folder.Write("notes/sylvor-Qw12Er.journal", header + entry("a.rec.sylvor-Ab12Cd", "a.rec") + end);
  Recover();
  EXPECT_EQ(folder.Read("notes/a.rec"), "new a");
  EXPECT_EQ(Files(), kOriginalFiles);
}

// A journal planted in a folder (unpacked from an archive, say) renamed its own temporary files
// over any file it named: an absolute path or one through "..".
TEST_F(FileIoTest, APlantedJournalRenamesNothingOutsideItsFolder) {
  const auto journal = [](std::vector<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) (text += field) += '\0';
    return text;
  };
  folder.Write("home/secret", "mine");
  folder.Write("home/secret.sylvor-Ab12Cd", "planted");
  folder.Write("notes/a.rec.sylvor-Ab12Cd", "planted");
  const std::string home = Path("home/secret").string();
  const std::string planted[] = {
      journal({"sylvor save journal 1", home + ".sylvor-Ab12Cd", home, "end"}),
      journal({"sylvor save journal 1", "../home/secret.sylvor-Ab12Cd", "../home/secret", "end"}),
      journal({"sylvor save journal 1", "../notes/a.rec.sylvor-Ab12Cd", "../notes/a.rec", "end"}),
      journal({"sylvor save journal 2", "0", home + ".sylvor-Ab12Cd", home, "end"}),
      journal({"sylvor save journal 2", "1", "../home", "c.txt.sylvor-Ab12Cd", "c.txt", "end"}),
      journal({"sylvor save journal 2", "1", "..", "c.txt.sylvor-Ab12Cd", "c.txt", "end"}),
      journal({"sylvor save journal 2", "9", "c.txt.sylvor-Ab12Cd", "c.txt", "end"}),
  };
  for (const std::string& text : planted) {
    folder.Write("spells/sylvor-Qw12Er.journal", text);
    EXPECT_FALSE(ReadJournal(Path("spells/sylvor-Qw12Er.journal"))) << text;
    FinishInterruptedWrites({Path("spells")});
    EXPECT_EQ(folder.Read("home/secret"), "mine");
    EXPECT_EQ(Contents(), kOld);
  }
}

// A batch's journal in one folder is finished only with the other folders' journals whole: a
// writer killed before it wrote them all had renamed nothing.
TEST_F(FileIoTest, ABatchKilledBeforeItsLastJournalChangesNothing) {
  const std::vector<StagedRename> renames{Staged("notes/a.rec", "new a"),
                                          Staged("spells/c.txt", "new c")};
  const std::string name = fs::path(WriteJournal(Path("notes"), renames)->Path()).filename();
  ASSERT_TRUE(fs::exists(Path("spells") / name));
  fs::remove(Path("spells") / name);
  held.clear();
  FinishInterruptedWrites({Path("notes")});
  Recover();
  EXPECT_EQ(Contents(), kOld);
  EXPECT_EQ(Files(), kOriginalFiles);
}

// Whichever folder a later save looks at first, the whole batch is finished.
TEST_F(FileIoTest, ABatchIsFinishedFromAnyOfItsJournals) {
  for (const char* first : {"notes", "spells"}) {
    const std::vector<StagedRename> renames{Staged("notes/a.rec", "new a"),
                                            Staged("spells/c.txt", "new c")};
    ASSERT_TRUE(WriteJournal(Path("notes"), renames));
    held.clear();
    FinishInterruptedWrites({Path(first)});
    EXPECT_EQ(Contents(), (std::vector<std::string>{"new a", "old b", "new c"})) << first;
    EXPECT_EQ(Files(), kOriginalFiles) << first;
    folder.Write("notes/a.rec", "old a");
    folder.Write("spells/c.txt", "old c");
  }
}

TEST_F(FileIoTest, OnlyTheTemporaryFilesOfWritersThatAreGoneAreRemoved) {
  const std::vector<std::string> kept = {
      "notes/a.rec.backup",      // a user's own copy
      "notes/a.rec.sylvor-Ab1",  // not a name we make
      "notes/a.rec.sylvor-Ab_12C", "notes/sylvor-Ab12C.journal", "spells/evening.txt.Ab12Cd",
  };
  for (const std::string& name : kept) folder.Write(name, "x");
  folder.Write("notes/sy.ini.sylvor-Ab12Cd", "left by a killed writer");
  folder.Write("spells/c.txt.sylvor-0aZ9bY", "left by a killed writer");
  const StagedRename running = Staged("notes/b.not", "new b");
  Recover();
  std::vector<std::string> expected = kOriginalFiles;
  expected.insert(expected.end(), kept.begin(), kept.end());
  expected.push_back(fs::relative(running.temp, folder.Path()));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Files(), expected);
}

TEST_F(FileIoTest, AtStartTheProgramFolderAndTheTemporaryFolderAreCleared) {
  const fs::path tmp = folder.Path() / "tmp";
  fs::create_directories(tmp);
  const char* oldTmp = std::getenv("TMPDIR");
  const std::string savedTmp = oldTmp ? oldTmp : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  {
    const TempFile running;
    ASSERT_TRUE(running.Valid());
    EXPECT_EQ(running.Path().parent_path(), tmp);
    folder.Write("tmp/sylvor-Gone12", "a download of a killed program");
    folder.Write("tmp/sylvor-check-Ab12Cd", "not a file we make");
    folder.Write("notes/b.not.sylvor-Ab12Cd", "left by a killed writer");
    RecoverInterruptedWrites(ProgramFolder(folder.Path()));
    EXPECT_TRUE(fs::exists(running.Path()));
    EXPECT_FALSE(fs::exists(tmp / "sylvor-Gone12"));
    EXPECT_TRUE(fs::exists(tmp / "sylvor-check-Ab12Cd"));
  }
  if (oldTmp) {
    ::setenv("TMPDIR", savedTmp.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"notes/a.rec", "notes/b.not", "spells/c.txt",
                                               "tmp/sylvor-check-Ab12Cd"}));
}

// Sets TMPDIR for the life of the object.
class TemporaryFolderIs {
 public:
  explicit TemporaryFolderIs(const fs::path& folder) {
    if (const char* old = std::getenv("TMPDIR")) saved_ = old;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderIs() {
    if (saved_) {
      ::setenv("TMPDIR", saved_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> saved_;
};

// A killed check left its scratch copy of sy.ini and vars.ini in the temporary folder for good.
TEST_F(FileIoTest, TheScratchFoldersOfKilledChecksAreRemovedAtTheNextStart) {
  const fs::path tmp = folder.Path() / "tmp";
  fs::create_directories(tmp / "elsewhere");
  const TemporaryFolderIs tmpdir(tmp);
  const ScratchFolder running;
  ASSERT_TRUE(running.Valid());
  EXPECT_EQ(running.Path().parent_path(), tmp);
  EXPECT_EQ(fs::status(running.Path()).permissions(), fs::perms::owner_all);
  fs::path killed;
  {
    std::optional<ScratchFolder> check(std::in_place);
    killed = check->Path();
    folder.Write(fs::relative(killed / "notes/vars.ini", folder.Path()).string(), "1=answer");
    // What a killed program leaves: the folder, its lock let go of.
    const fs::path keep = tmp / "keep";
    fs::rename(killed, keep);
    check.reset();
    fs::rename(keep, killed);
  }
  fs::create_directories(tmp / "sylvor-check-NoLock");  // not one of ours
  fs::create_directory_symlink(tmp / "elsewhere", tmp / "sylvor-check-Linked");
  folder.Write("tmp/elsewhere/.lock", "");
  RemoveAbandonedTempFiles();
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(running.Path() / ".lock"));
  EXPECT_TRUE(fs::exists(tmp / "sylvor-check-NoLock"));
  EXPECT_TRUE(fs::exists(tmp / "elsewhere/.lock"));
}

// With TMPDIR naming no folder, temporary files and scratch folders go to /tmp; nothing throws.
TEST_F(FileIoTest, AMissingTemporaryFolderIsNoFailure) {
  const TemporaryFolderIs tmpdir(folder.Path() / "gone");
  EXPECT_EQ(TemporaryFolder(), std::optional<fs::path>("/tmp"));
  const ScratchFolder scratch;
  EXPECT_TRUE(scratch.Valid());
  EXPECT_EQ(scratch.Path().parent_path(), "/tmp");
  RemoveAbandonedTempFiles();
}

// Answers the user typed, notes and settings were made readable by everyone (0644).
TEST_F(FileIoTest, PrivateFilesAreMadeForTheUserAloneAndKeepAModeTheyHave) {
  const auto mode = [this](const char* name) {
    return fs::status(Path(name)).permissions() & fs::perms::all;
  };
  ASSERT_TRUE(WriteFileAtomically(Path("notes/new.ini"), "x", NewFileMode::kPrivate));
  EXPECT_EQ(mode("notes/new.ini"), fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(Path("notes/a.rec"), fs::perms::owner_all | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(Path("notes/a.rec"), "x", NewFileMode::kPrivate));
  EXPECT_EQ(mode("notes/a.rec"), fs::perms::owner_all | fs::perms::group_read);
  FileBatch batch(Path("notes"));
  ASSERT_TRUE(batch.Stage(Path("notes/new.not"), "x", NewFileMode::kPrivate));
  ASSERT_TRUE(batch.Stage(Path("spells/new.txt"), "x"));
  const std::string journal = [&] {
    // The journal lists what the batch saves: private as well.
    const std::vector<StagedRename> renames{Staged("notes/j.rec", "j"),
                                            Staged("spells/j.txt", "j")};
    auto written = WriteJournal(Path("notes"), renames);
    return fs::relative(written->Path(), folder.Path()).string();
  }();
  EXPECT_EQ(fs::status(Path(journal)).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(batch.Commit());
  EXPECT_EQ(mode("notes/new.not"), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace sylvor
