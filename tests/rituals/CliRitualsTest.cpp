// sylvor-cli rituals as a user runs it: a process with arguments, output and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SaveJournal.h"
#include "rituals/Catalogue.h"
#include "rituals/WheelRites.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

// status is the exit code, or -1 when the process ended without exiting, for example by a signal.
struct CliResult {
  int status;
  std::string output;
};

class CliRituals : public testing::Test {
 protected:
  CliRituals() {
    std::filesystem::create_directories(home.Path() / "notes");
    std::filesystem::create_directories(home.Path() / "spells");
  }
  // The home path is single-quoted so that blanks survive the shell. Arguments are spliced in as
  // given, so callers quote names themselves. Standard error goes to /dev/null, so output holds
  // only standard output.
  CliResult Run(const std::string& arguments) const {
    const std::string command = std::string(SYLVOR_CLI) + " rituals --home '" +
                                home.Path().string() + "' " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    // The loop reads until fread returns 0, at end of output or on an error.
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
      output.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }
  // Writes the file under input/ and returns its path already quoted for splicing into Run.
  std::string File(const std::string& name, const std::string& content) const {
    return "'" + home.Write("input/" + name, content).string() + "'";
  }

  // Used as --home. The constructor makes notes/ and spells/ before any run.
  test::TempFolder home;
};

TEST_F(CliRituals, AddListShowAndRemove) {
  const std::string rows = File("rows.txt", "<chant> 'So mot it be !' \n<pause 2>\n");
  const std::string inventory = File("inv.txt", "Candle\nSalt\n");
  const std::string notes = File("notes.txt", "Full\tmoon\n");
  EXPECT_EQ(Run("list").output, "");
  EXPECT_EQ(Run("add Moon " + rows + " " + inventory + " " + notes).status, 0);
  EXPECT_EQ(Run("add 'Full sun' " + rows).status, 0);
  // Adding writes the count without blanks around "=", and names the entries list0, list1 and so
  // on, in the order they were added.
  EXPECT_EQ(home.Read("notes/Settings.ini"),
            "[data]\r\nSpells=2\r\n[List]\r\nlist0=Moon\r\nlist1=Full sun\r\n");
  // The inventory's line breaks become CRLF, and a final CRLF is added.
  EXPECT_EQ(home.Read("notes/Moon.rec"), "Candle\r\nSalt\r\n");

  const CliResult list = Run("list");
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.output, "Moon\nFull sun\n");

  const CliResult show = Run("show Moon");
  EXPECT_EQ(show.status, 0);
  // show escapes tabs and line breaks inside notes and inventory as backslash sequences, so each
  // field stays on one line. The inventory's final line break is not shown. Rows keep their
  // trailing blank.
  EXPECT_EQ(show.output,
            "notes\tFull\\tmoon\n"
            "inventory\tCandle\\r\\nSalt\n"
            "row\t<chant> 'So mot it be !' \n"
            "row\t<pause 2>\n");
  // A ritual added without inventory or notes shows both fields empty.
  EXPECT_EQ(Run("show 'Full sun'").output,
            "notes\t\ninventory\t\nrow\t<chant> 'So mot it be !' \nrow\t<pause 2>\n");

  EXPECT_EQ(Run("remove Moon").status, 0);
  EXPECT_EQ(Run("list").output, "Full sun\n");
  // Removal rewrites the index in another layout: [Data], "Spells = 1", [LIST]. The ritual's
  // script file stays on disk.
  EXPECT_EQ(home.Read("notes/Settings.ini"),
            "[Data]\r\nSpells = 1\r\n[LIST]\r\nlist0=Full sun\r\n");
  EXPECT_TRUE(std::filesystem::exists(home.Path() / "spells/Moon.txt"));
}

TEST_F(CliRituals, FailuresAndBadUsageHaveTheirExitStatus) {
  const std::string rows = File("rows.txt", "<chant> x\n");
  struct Case {
    std::string arguments;
    int status;
  };
  // Status 1 means a refused name, a missing input file or an unknown ritual. Status 2 means bad
  // usage: no command, an unknown one, or the wrong number of arguments. In the fourth case "x"
  // follows the closing quote, so the shell passes a path whose file was never written.
  const Case cases[] = {
      {"add '../x' " + rows, 1},
      {"add '' " + rows, 1},
      {"add CON " + rows, 1},
      {"add Moon " + File("none", "") + "x", 1},
      {"show Nobody", 1},
      {"remove Nobody", 1},
      {"", 2},
      {"frobnicate", 2},
      {"add Moon", 2},
      {"show", 2},
      {"list extra", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.arguments).status, c.status) << c.arguments;
  // Under spells/, the name "../x" would have put its script at home/x.txt.
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "x.txt"));
  // None of the cases added an entry.
  EXPECT_EQ(Run("list").output, "");
}

// A save killed between its renames: the ritual's new script is in place, its new notes still
// wait beside the old ones, and the journal names both. Any start of the tool finishes it.
TEST_F(CliRituals, AStartFinishesTheSaveOfAKilledWriter) {
  ASSERT_EQ(Run("add Moon " + File("rows.txt", "<chant> old\n") + " " + File("inv.txt", "old\n") +
                " " + File("notes.txt", "old\n"))
                .status,
            0);
  const std::filesystem::path notes = home.Path() / "notes";
  // Each StagedRename pairs a temporary file, named after its target with a ".sylvor-" suffix,
  // with the file it is meant to replace.
  const StagedRename script{home.Write("spells/Moon.txt.sylvor-Ab12Cd", "<chant> new\r\n"),
                            home.Path() / "spells/Moon.txt"};
  const StagedRename text{home.Write("notes/Moon.not.sylvor-Xy34Zw", "new\r\n"),
                          notes / "Moon.not"};
  ASSERT_TRUE(WriteJournal(notes, {script, text}));  // let go of at once, as by a killed writer
  // The first rename is done by hand, so the script is already new while the notes stay staged.
  ASSERT_EQ(std::rename(script.temp.c_str(), script.target.c_str()), 0);
  // This temporary file has no journal entry naming it.
  home.Write("spells/Sun.txt.sylvor-Qq11Ww", "left by another killed writer");

  // show sees the finished save: new notes and new script, with the inventory untouched.
  EXPECT_EQ(Run("show Moon").output, "notes\tnew\ninventory\told\nrow\t<chant> new\n");
  std::vector<std::string> left;
  for (const char* folder : {"notes", "spells"}) {
    for (const auto& entry : std::filesystem::directory_iterator(home.Path() / folder)) {
      left.push_back(entry.path().filename().string());
    }
  }
  std::sort(left.begin(), left.end());
  // The journal, both temporary files and the unjournaled leftover are all gone.
  EXPECT_EQ(left, (std::vector<std::string>{"Moon.not", "Moon.rec", "Moon.txt", "Settings.ini"}));
}

TEST_F(CliRituals, FilesListsWhatTheCatalogueAndTheWheelLoad) {
  const CliResult files = Run("files");
  EXPECT_EQ(files.status, 0);
  std::vector<std::string> lines;
  std::istringstream text(files.output);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  std::vector<RitualPageSpec> pages = RitualPages();
  pages.insert(pages.end(), WheelRitePages().begin(), WheelRitePages().end());
  for (const RitualPageSpec& page : pages) {
    for (const std::string& file :
         {"spells/" + page.script, "videos/" + page.video, "subliminals/" + page.subliminals}) {
      // Each file is listed exactly once, even when several pages share it.
      EXPECT_EQ(std::count(lines.begin(), lines.end(), file), 1) << file;
    }
  }
  // audio/22.mp3 is listed once, though no page names it.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "audio/22.mp3"), 1);
  // The rites' own, which no category page loads.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "spells/samhain.txt"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "videos/moonlight.avi"), 1);
}

}  // namespace
}  // namespace sylvor
