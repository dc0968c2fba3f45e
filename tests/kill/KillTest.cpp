// Every way the program writes its files, killed with SIGKILL at random moments, at least 500
// times each. After each kill the program is started again (sylvor-cli, which finishes or
// clears what the killed writer left), and then: the index parses and its count matches its
// list, every listed ritual's three files are byte for byte those of one save, settings come
// from one save, nothing saved before is lost, and no temporary file or journal remains.
// Each test prints its row of the table: runs, kills, kills that caught a save half done (the
// writer's temporary files or journal were there), kills between two renames (its journal was
// there), failures and data lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/TextCodec.h"
#include "kill/KillContent.h"
#include "platform/FileIo.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveJournal.h"
#include "rituals/RitualJournal.h"
#include "rituals/RitualStore.h"
#include "settings/IniDocument.h"
#include "support/TempFolder.h"

extern char** environ;

namespace sylvor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test::ProfileContent;
using test::ProfileOfSave;
using test::RitualContent;
using test::RitualFilesOfSave;
using test::RitualOfSave;

// Kills of each way of writing: SYLVOR_KILLS sets it (the fast tests take fewer), 500 unless told.
int Kills() {
  static const int kills = [] {
    const char* told = std::getenv("SYLVOR_KILLS");
    const int n = told != nullptr ? std::atoi(told) : 0;
    return n > 0 ? n : 500;
  }();
  return kills;
}
// Kills that cannot be had in this time fail the test rather than hold up the suite.
constexpr auto kTimeLimit = std::chrono::seconds(420);
constexpr int kRitualNames = 5;
constexpr int kVariables = 24;

struct Tally {
  int runs = 0;
  int kills = 0;
  int midSave = 0;
  int betweenRenames = 0;
  int failures = 0;
  int lost = 0;
};

// Starts a program with these arguments; its standard output goes to `out` (or nowhere), its
// errors nowhere.
pid_t Spawn(const std::vector<std::string>& args, int out = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// Kills the process `delay` after `started`, unless it has ended; true when it was killed.
bool KillAt(pid_t pid, Clock::time_point started, Clock::duration delay) {
  std::this_thread::sleep_until(started + delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int RunToEnd(const std::vector<std::string>& args) {
  const pid_t pid = Spawn(args);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a killed writer left: its temporary files, its journal (it was between two renames).
struct Traces {
  bool temps = false;
  bool journal = false;
  bool Any() const { return temps || journal; }
};

Traces TracesIn(const fs::path& home) {
  Traces traces;
  for (const char* folder : {"notes", "spells"}) {
    for (const auto& entry : fs::directory_iterator(home / folder)) {
      const std::string name = entry.path().filename().string();
      traces.temps = traces.temps || IsTempName(name);
      traces.journal = traces.journal || IsJournalName(name);
    }
  }
  return traces;
}

std::optional<int64_t> WholeNumber(const std::optional<std::string>& text) {
  int64_t n = 0;
  if (!text) return std::nullopt;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
  if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return n;
}

// The program started again, as a user would after the kill; false when it failed.
bool StartAgain(const fs::path& home) {
  return RunToEnd({SYLVOR_CLI, "rituals", "--home", home.string(), "list"}) == 0;
}

class KillTest : public testing::Test {
 protected:
  KillTest() {
    for (const char* name : {"notes", "spells", "input"})
      fs::create_directories(home.Path() / name);
    std::printf("random seed %u\n", seed);
  }
  ~KillTest() override {
    std::printf("| %s | %d | %d | %d | %d | %d | %d |\n",
                testing::UnitTest::GetInstance()->current_test_info()->name(), tally.runs,
                tally.kills, tally.midSave, tally.betweenRenames, tally.failures, tally.lost);
  }

  void Count(const Traces& traces) {
    tally.midSave += traces.Any();
    tally.betweenRenames += traces.journal;
  }
  bool Enough() const { return tally.kills >= Kills() || Clock::now() - begun > kTimeLimit; }
  void Finish() {
    EXPECT_GE(tally.kills, Kills()) << "not enough kills within the time limit";
    EXPECT_EQ(tally.failures, 0);
    EXPECT_EQ(tally.lost, 0);
  }
  // A random moment within `span`.
  Clock::duration Within(Clock::duration span) {
    std::uniform_int_distribution<int64_t> pick(0, span.count());
    return Clock::duration(pick(random));
  }
  // The typical time of one whole run of a program that saves once.
  Clock::duration TimeOfOneRun(const std::function<std::vector<std::string>()>& next) {
    std::vector<Clock::duration> times;
    for (int i = 0; i < 5; ++i) {
      const Clock::time_point start = Clock::now();
      EXPECT_EQ(RunToEnd(next()), 0);
      times.push_back(Clock::now() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }
  // The stamp that all of a ritual's files are from, if they are all from one save of these.
  std::optional<int64_t> RitualStamp(const std::string& name,
                                     const std::vector<int64_t>& candidates) {
    const std::optional<std::string> files[] = {
        ReadFileBytes(home.Path() / "spells" / (name + ".txt")),
        ReadFileBytes(home.Path() / "notes" / (name + ".rec")),
        ReadFileBytes(home.Path() / "notes" / (name + ".not"))};
    for (const int64_t stamp : candidates) {
      const std::vector<std::string> expected = RitualFilesOfSave(stamp);
      if (files[0] == expected[0] && files[1] == expected[1] && files[2] == expected[2]) {
        return stamp;
      }
    }
    return std::nullopt;
  }

  const unsigned seed = std::random_device{}();
  std::mt19937_64 random{seed};
  test::TempFolder home;
  Tally tally;
  const Clock::time_point begun = Clock::now();
};

// The list of rituals as the index holds it; nothing when the index does not parse or its
// count does not match its list (a key for every entry, none beyond).
std::optional<std::vector<std::string>> IndexList(const fs::path& home) {
  const std::optional<std::string> bytes = ReadFileBytes(home / "notes" / "Settings.ini");
  if (!bytes) return std::nullopt;
  const IniDocument index = IniDocument::Parse(DecodeText(*bytes));
  const std::optional<int64_t> count = WholeNumber(index.Get("data", "Spells"));
  if (!count || *count < 0) return std::nullopt;
  std::vector<std::string> names;
  for (int64_t i = 0; i < *count; ++i) {
    std::optional<std::string> name = index.Get("List", "list" + std::to_string(i));
    if (!name) return std::nullopt;
    names.push_back(std::move(*name));
  }
  if (index.Get("List", "list" + std::to_string(*count))) return std::nullopt;
  return names;
}

TEST_F(KillTest, RitualsAdd) {
  ASSERT_TRUE(RitualStore(ProgramFolder(home.Path())).CreateIndexIfMissing());
  const fs::path input = home.Path() / "input";
  int64_t stamp = 0;
  // Each run adds the next save under one of a few names, so most adds rewrite a ritual's files.
  const auto next = [&] {
    ++stamp;
    const RitualContent ritual = RitualOfSave(stamp);
    std::string rows;
    for (const std::string& row : ritual.rows) rows += row + "\n";
    home.Write("input/rows", rows);
    home.Write("input/inventory", ritual.inventory + "\n");
    home.Write("input/notes", ritual.notes + "\n");
    return std::vector<std::string>{SYLVOR_CLI,
                                    "rituals",
                                    "--home",
                                    home.Path().string(),
                                    "add",
                                    "R" + std::to_string(stamp % kRitualNames),
                                    (input / "rows").string(),
                                    (input / "inventory").string(),
                                    (input / "notes").string()};
  };
  std::vector<std::string> listed;
  std::map<std::string, int64_t> stampOf;
  for (int64_t s = 1; s <= 5; ++s) {  // what TimeOfOneRun adds
    listed.push_back("R" + std::to_string(s % kRitualNames));
    stampOf[listed.back()] = s;
  }
  const Clock::duration runTime = TimeOfOneRun(next);
  std::printf("one add takes %.1f ms\n",
              std::chrono::duration<double, std::milli>(runTime).count());

  while (!Enough()) {
    const std::vector<std::string> args = next();
    const std::string name = args[5];
    const Clock::time_point started = Clock::now();
    const pid_t pid = Spawn(args);
    ASSERT_GT(pid, 0);
    ++tally.runs;
    if (KillAt(pid, started, Within(runTime))) ++tally.kills;
    Count(TracesIn(home.Path()));
    ASSERT_TRUE(StartAgain(home.Path()));

    bool failed = TracesIn(home.Path()).Any();
    bool lost = false;
    const std::optional<std::vector<std::string>> now = IndexList(home.Path());
    if (!now) {
      failed = lost = true;
    } else {
      // The list as before, or with this run's entry added and its files from this run.
      std::vector<std::string> grown = listed;
      grown.push_back(name);
      if (*now == grown) {
        listed = grown;
        stampOf[name] = stamp;
      } else if (*now != listed) {
        failed = lost = true;
      } else if (!stampOf.count(name) && fs::exists(home.Path() / "spells" / (name + ".txt"))) {
        failed = true;  // files of a ritual that no list names
      }
      for (const std::string& entry : listed) {
        if (!RitualStamp(entry, {stampOf[entry]})) failed = lost = true;
      }
    }
    if (failed) ++tally.failures;
    if (lost) ++tally.lost;
    if (failed) ADD_FAILURE() << "after run " << stamp << " (seed " << seed << ")";
    if (tally.failures > 3) break;
  }
  Finish();
}

// A writer that saves over and over, killed at a random moment of its saves; the stamp of the
// last save it finished, or nothing when it failed.
std::optional<int64_t> KillLoopingWriter(const std::vector<std::string>& args,
                                         Clock::duration delay, bool& killed) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t pid = Spawn(args, pipeEnds[1]);
  ::close(pipeEnds[1]);
  if (pid < 0) return std::nullopt;
  // The first save has been made: the writer is running.
  std::string reported;
  char buffer[4096];
  while (reported.find('\n') == std::string::npos) {
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    reported.append(buffer, static_cast<size_t>(n));
  }
  killed = KillAt(pid, Clock::now(), delay);
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    reported.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipeEnds[0]);
  const size_t end = reported.rfind('\n');
  if (end == std::string::npos) return std::nullopt;
  const size_t begin = reported.rfind('\n', end - 1);
  return WholeNumber(reported.substr(begin == std::string::npos ? 0 : begin + 1,
                                     end - (begin == std::string::npos ? 0 : begin + 1)));
}

constexpr auto kSaveSpan = std::chrono::milliseconds(30);

TEST_F(KillTest, RitualSavedByTheEditor) {
  const ProgramFolder folder{home.Path()};
  RitualStore store{folder};
  ASSERT_TRUE(store.CreateIndexIfMissing());
  store.ReadRitualCount();
  const RitualContent first = RitualOfSave(0);
  ASSERT_TRUE(store.AddRitual("Moon", first.rows, first.inventory, first.notes).Ok());
  const std::optional<std::string> index = ReadFileBytes(home.Path() / "notes" / "Settings.ini");

  while (!Enough()) {
    bool killed = false;
    const std::optional<int64_t> done = KillLoopingWriter(
        {KILL_WRITER, "edit", home.Path().string(), "Moon"}, Within(kSaveSpan), killed);
    ASSERT_TRUE(done);
    ++tally.runs;
    tally.kills += killed;
    Count(TracesIn(home.Path()));
    ASSERT_TRUE(StartAgain(home.Path()));
    const bool whole = RitualStamp("Moon", {*done, *done + 1}).has_value();
    const bool failed = !whole || TracesIn(home.Path()).Any() ||
                        ReadFileBytes(home.Path() / "notes" / "Settings.ini") != index;
    tally.failures += failed;
    tally.lost += !whole;
    if (failed) ADD_FAILURE() << "after save " << *done << " (seed " << seed << ")";
    if (tally.failures > 3) break;
  }
  Finish();
}

TEST_F(KillTest, ProfileIntoSyIni) {
  const std::string others = "[settings]\r\nsystemtrayicon=2\r\nexitmessage=0\r\n";
  home.Write("notes/sy.ini", others);
  while (!Enough()) {
    bool killed = false;
    const std::optional<int64_t> done = KillLoopingWriter(
        {KILL_WRITER, "profile", home.Path().string()}, Within(kSaveSpan), killed);
    ASSERT_TRUE(done);
    ++tally.runs;
    tally.kills += killed;
    Count(TracesIn(home.Path()));
    ASSERT_TRUE(StartAgain(home.Path()));
    const std::optional<std::string> bytes = ReadFileBytes(home.Path() / "notes" / "sy.ini");
    bool whole = false;
    if (bytes) {
      for (const int64_t stamp : {*done, *done + 1}) {
        const ProfileContent profile = ProfileOfSave(stamp);
        whole = whole || *bytes == others + "name=" + profile.name +
                                       "\r\ntrigger=" + profile.trigger +
                                       "\r\ngender=" + (profile.male ? "Male" : "Female") + "\r\n";
      }
    }
    const bool failed = !whole || TracesIn(home.Path()).Any();
    tally.failures += failed;
    tally.lost += !whole;
    if (failed) ADD_FAILURE() << "after save " << *done << " (seed " << seed << ")";
    if (tally.failures > 3) break;
  }
  Finish();
}

// The journal, one entry added a save, from a journal of a few entries each run begins with. It
// must hold the first entries and those of every save up to the last reported or the one
// killed, in order, and stay readable by its owner only.
TEST_F(KillTest, JournalEntryAdded) {
  const ProgramFolder folder{home.Path()};
  const RitualJournal journal{folder};
  std::vector<JournalEntry> first;
  for (int64_t stamp = 1000; stamp < 1020; ++stamp)
    first.push_back(test::JournalEntryOfSave(stamp));
  while (!Enough()) {
    ASSERT_TRUE(journal.Save(first));
    bool killed = false;
    const std::optional<int64_t> done = KillLoopingWriter(
        {KILL_WRITER, "journal", home.Path().string()}, Within(kSaveSpan), killed);
    ASSERT_TRUE(done);
    ++tally.runs;
    tally.kills += killed;
    Count(TracesIn(home.Path()));
    ASSERT_TRUE(StartAgain(home.Path()));
    const std::optional<std::vector<JournalEntry>> entries = journal.Read();
    bool whole = false;
    for (const int64_t last : {*done, *done + 1}) {
      std::vector<JournalEntry> expected = first;
      for (int64_t stamp = 1; stamp <= last; ++stamp) {
        expected.push_back(test::JournalEntryOfSave(stamp));
      }
      whole = whole || (entries && *entries == expected &&
                        ReadFileBytes(journal.Path()) == JournalFileText(expected));
    }
    struct stat info {};
    const bool secret = ::stat(journal.Path().c_str(), &info) == 0 && (info.st_mode & 0777) == 0600;
    const bool failed = !whole || !secret || TracesIn(home.Path()).Any();
    tally.failures += failed;
    tally.lost += !whole;
    if (failed) ADD_FAILURE() << "after save " << *done << " (seed " << seed << ")";
    if (tally.failures > 3) break;
  }
  Finish();
}

// <savevars> through sylvor-cli run: each run saves every variable with its run's number. A
// variable must hold the value of the last save that reached it or of the killed run, never a
// damaged one, and the file must parse. One <savevars> is one write, so all variables always
// come from the same save.
TEST_F(KillTest, SaveVarsIntoVarsIni) {
  const fs::path script = home.Path() / "input" / "save.txt";
  int64_t stamp = 0;
  const auto value = [](int64_t run, int variable) {
    return "run " + std::to_string(run) + " variable " + std::to_string(variable) +
           std::string(static_cast<size_t>(100 + (run * 7 + variable) % 90), '.');
  };
  const auto next = [&] {
    ++stamp;
    std::string text;
    for (int v = 1; v <= kVariables; ++v) {
      text += "<set " + std::to_string(v) + "> " + value(stamp, v) + "\r\n";
    }
    text += "<savevars>\r\n";
    home.Write("input/save.txt", text);
    return std::vector<std::string>{SYLVOR_CLI, "run", "--home", home.Path().string(),
                                    script.string()};
  };
  const Clock::duration runTime = TimeOfOneRun(next);
  std::printf("one run takes %.1f ms\n",
              std::chrono::duration<double, std::milli>(runTime).count());
  std::vector<int64_t> stampOf(kVariables + 1, stamp);

  while (!Enough()) {
    const std::vector<std::string> args = next();
    const Clock::time_point started = Clock::now();
    const pid_t pid = Spawn(args);
    ASSERT_GT(pid, 0);
    ++tally.runs;
    if (KillAt(pid, started, Within(runTime))) ++tally.kills;
    Count(TracesIn(home.Path()));
    ASSERT_TRUE(StartAgain(home.Path()));

    bool whole = true;
    const std::optional<std::string> bytes = ReadFileBytes(home.Path() / "notes" / "vars.ini");
    const IniDocument vars = IniDocument::Parse(bytes ? *bytes : "");
    const std::string section = "induction\\save.txt";
    std::vector<int64_t> from;
    for (int v = 1; v <= kVariables; ++v) {
      const std::optional<std::string> stored = vars.Get(section, std::to_string(v));
      if (stored == value(stamp, v)) {
        stampOf[v] = stamp;
      } else if (stored != value(stampOf[v], v)) {
        whole = false;
      }
      from.push_back(stampOf[v]);
    }
    const bool mixed =
        std::adjacent_find(from.begin(), from.end(), std::not_equal_to<>()) != from.end();
    const bool failed = !bytes || !whole || mixed || TracesIn(home.Path()).Any();
    tally.failures += failed;
    tally.lost += !whole;
    if (failed) ADD_FAILURE() << "after run " << stamp << " (seed " << seed << ")";
    if (tally.failures > 3) break;
  }
  Finish();
}

}  // namespace
}  // namespace sylvor
