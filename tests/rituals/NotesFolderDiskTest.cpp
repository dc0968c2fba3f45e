// The notes folder on a small file system of its own that fills up, and on one that is
// read-only: what was written before stays whole, every failure is reported, and nothing is
// left behind. The file system is a tmpfs mounted over notes/ in a child process's own mount
// namespace, so that no one else sees it; where this machine allows no such namespace, the
// tests are skipped (the file-size limit of RitualStoreTest stands in for a full disk then).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileIo.h"
#include "platform/SaveJournal.h"
#include "rituals/RitualStore.h"
#include "rituals/UserProfile.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

namespace fs = std::filesystem;

// What the child found, as name and value.
using Findings = std::map<std::string, std::string>;

bool WriteText(const char* file, const std::string& text) {
  const int fd = ::open(file, O_WRONLY);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// A mount namespace of this process's own: as the superuser, or else inside a user namespace.
bool OwnMountNamespace() {
  if (::unshare(CLONE_NEWNS) == 0) return true;
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteText("/proc/self/setgroups", "deny") &&
         WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// Runs `scenario` in a child process whose `folder` is a new tmpfs of `kilobytes`; the
// scenario gets a way to make that file system read-only. Nothing when no tmpfs can be had.
std::optional<Findings> OnSmallFileSystem(
    const fs::path& folder, int kilobytes,
    const std::function<Findings(const std::function<bool()>& makeReadOnly)>& scenario) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    if (!OwnMountNamespace() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0) {
      ::_exit(3);
    }
    const Findings findings = scenario([&] {
      return ::mount("tmpfs", folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, size.c_str()) == 0;
    });
    std::string text;
    for (const auto& [name, value] : findings) text += name + '\t' + value + '\n';
    const bool sent =
        ::write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(sent ? 0 : 4);
  }
  ::close(pipeEnds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  Findings findings;
  for (size_t begin = 0, end; (end = text.find('\n', begin)) != std::string::npos;
       begin = end + 1) {
    const std::string line = text.substr(begin, end - begin);
    const size_t tab = line.find('\t');
    findings[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return findings;
}

struct Saved {
  std::vector<std::string> rows;
  std::string inventory;
  std::string notes;
};

Saved RitualNumber(int n) {
  const std::string mark = "ritual " + std::to_string(n);
  return {{"<chant> " + mark, "<pause 2>"},
          "Candles for " + mark + "\n" + std::string(1500, 'i'),
          "Notes of " + mark + "\n" + std::string(2500, 'n')};
}

// The program folder of a test, with what the scenarios look at.
class NotesFolderDisk : public testing::Test {
 protected:
  // Every store file that reads back other than saved, and every file of a killed or failed
  // writer that was left behind: empty when all is well.
  std::string Damage(RitualStore& store, const std::vector<int>& added) const {
    std::string damage;
    store.ReadRitualCount();
    std::vector<std::string> names;
    for (const int n : added) names.push_back("R" + std::to_string(n));
    if (store.ReadRitualNames() != names) damage += "list;";
    for (const int n : added) {
      const Saved saved = RitualNumber(n);
      const std::optional<RitualFiles> read = store.ReadRitual("R" + std::to_string(n));
      if (!read || read->rows != saved.rows || read->notes != WithCrLf(saved.notes) ||
          read->inventory != WithCrLf(saved.inventory)) {
        damage += "R" + std::to_string(n) + ";";
      }
    }
    for (const char* folder : {"notes", "spells"}) {
      for (const auto& entry : fs::directory_iterator(t.folder.Path() / folder)) {
        const std::string name = entry.path().filename().string();
        if (IsTempName(name) || IsJournalName(name)) damage += name + ";";
      }
    }
    if (t.folder.Read("notes/sy.ini") != kProfile) damage += "sy.ini;";
    return damage;
  }
  // Reports of the store so far, as the user saw them.
  size_t Reports() const { return t.Events().size(); }

  test::TestProgram t;
  const std::string kProfile = "[settings]\r\nname=Morgana\r\ntrigger=Deep\r\ngender=Female\r\n";
};

TEST_F(NotesFolderDisk, FillingItUpDamagesNothingAndReportsEveryFailure) {
  const std::optional<Findings> findings =
      OnSmallFileSystem(t.folder.Path() / "notes", 48, [this](const auto&) {
        Findings found;
        RitualStore store(t.program.folder);
        t.folder.Write("notes/sy.ini", kProfile);
        if (!store.CreateIndexIfMissing()) return Findings{{"index", "not created"}};
        store.ReadRitualCount();
        std::vector<int> added;
        int failuresInARow = 0;
        int unexplained = 0;
        for (int n = 0; n < 40 && failuresInARow < 3; ++n) {
          const Saved saved = RitualNumber(n);
          const StoreStatus status =
              store.AddRitual("R" + std::to_string(n), saved.rows, saved.inventory, saved.notes);
          if (status.Ok()) {
            added.push_back(n);
            failuresInARow = 0;
          } else {
            ++failuresInARow;
            if (status.failure.find("could not be saved") == std::string::npos) ++unexplained;
          }
        }
        // What little room is left goes to another program; then an edit of a saved ritual and
        // the profile, on the full disk.
        {
          std::ofstream filler(t.folder.Path() / "notes" / "filler", std::ios::binary);
          const std::string block(4096, 'f');
          while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
          }
        }
        const Saved other = RitualNumber(1000);
        found["edit refused"] = std::to_string(
            !store.SaveRitualFiles("R0", other.rows, other.inventory, other.notes).Ok());
        UserValues user;
        const size_t before = Reports();
        found["profile refused"] =
            std::to_string(!SaveUserProfile({"Raven", "Now", true}, t.program.store, user));
        found["profile reports"] = std::to_string(Reports() - before);
        found["added"] = std::to_string(added.size());
        found["failures in a row"] = std::to_string(failuresInARow);
        found["unexplained failures"] = std::to_string(unexplained);
        found["damage"] = Damage(store, added);
        return found;
      });
  if (!findings) GTEST_SKIP() << "no small file system can be mounted here";
  Findings found = *findings;
  EXPECT_GE(std::stoi(found["added"]), 2);
  EXPECT_EQ(found["failures in a row"], "3");
  EXPECT_EQ(found["unexplained failures"], "0");
  EXPECT_EQ(found["edit refused"], "1");
  EXPECT_EQ(found["profile refused"], "1");
  EXPECT_EQ(found["profile reports"], "1");
  EXPECT_EQ(found["damage"], "");
}

TEST_F(NotesFolderDisk, AReadOnlyFolderChangesNothingAndReportsEveryFailure) {
  const std::optional<Findings> findings =
      OnSmallFileSystem(t.folder.Path() / "notes", 256, [this](const auto& makeReadOnly) {
        Findings found;
        RitualStore store(t.program.folder);
        t.folder.Write("notes/sy.ini", kProfile);
        if (!store.CreateIndexIfMissing()) return Findings{{"index", "not created"}};
        store.ReadRitualCount();
        for (int n = 0; n < 2; ++n) {
          const Saved saved = RitualNumber(n);
          store.AddRitual("R" + std::to_string(n), saved.rows, saved.inventory, saved.notes);
        }
        if (!makeReadOnly()) return Findings{{"read-only", "not made"}};
        RecoverInterruptedWrites(t.program.folder);

        int refused = 0;
        int unexplained = 0;
        for (int n = 2; n < 5; ++n) {
          const Saved saved = RitualNumber(n);
          const StoreStatus status =
              store.AddRitual("R" + std::to_string(n), saved.rows, saved.inventory, saved.notes);
          refused += !status.Ok();
          unexplained += status.failure.empty();
        }
        const Saved other = RitualNumber(7);
        refused += !store.SaveRitualFiles("R1", other.rows, other.inventory, other.notes).Ok();
        refused += !store.RemoveRitualEntry(store.ReadRitualNames(), "R0").Ok();
        UserValues user;
        const size_t before = Reports();
        refused += !SaveUserProfile({"Raven", "Now", true}, t.program.store, user);
        refused += !t.program.store.WriteSettings(SettingsStore::kVariablesFile, "s",
                                                  {{"1", "a"}, {"2", "b"}});
        found["refused"] = std::to_string(refused);
        found["unexplained failures"] = std::to_string(unexplained);
        found["settings reports"] = std::to_string(Reports() - before);
        found["damage"] = Damage(store, {0, 1});
        return found;
      });
  if (!findings) GTEST_SKIP() << "no small file system can be mounted here";
  Findings found = *findings;
  EXPECT_EQ(found["refused"], "7");
  EXPECT_EQ(found["unexplained failures"], "0");
  EXPECT_EQ(found["settings reports"], "2");
  EXPECT_EQ(found["damage"], "");
}

}  // namespace
}  // namespace sylvor
