#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestProgram.h"

namespace sylvor {
namespace {

// Saved variables are filed under the name of the script that saved them.
TEST(VariablesFile, SectionsFileTheirVariablesUnderTheScriptsName) {
  test::TestProgram t;
  t.program.config.SetValue(Setting::chkEnableChar, 0);
  t.folder.Write("spells/moon.txt", "<set 1> full\r\n<set 200> waxing\r\n<savevars>\r\n");
  ASSERT_EQ(t.program.loader.LoadSection(3, "moon.txt"), ScriptLoader::kLoaded);
  t.interpreter.RunSection(3, 0);
  t.RunScript("<set 2> dawn\n<savevars> 2\n");
  EXPECT_EQ(t.folder.Read("notes/vars.ini"),
            "[suggestions\\moon.txt]\r\n1=full\r\n200=waxing\r\n"
            "[induction\\script.txt]\r\n2=dawn\r\n");
}

TEST(VariablesFile, OneSaveIsOneWriteAndOneReportedFailure) {
  test::TestProgram t;
  t.RunScript("<set 1> one\n<set 2> two\n<set 3> three\n<savevars>\n");
  EXPECT_EQ(t.folder.Read("notes/vars.ini"),
            "[induction\\script.txt]\r\n1=one\r\n2=two\r\n3=three\r\n");

  // With the notes folder gone the save fails: one report, not one per variable (the recorded
  // message escapes its backslashes).
  std::filesystem::remove_all(t.folder.Path() / "notes");
  const size_t before = t.Events().size();
  t.RunScript("<set 1> one\n<set 2> two\n<set 3> three\n<savevars>\n");
  const std::vector<std::string> events = t.Events();
  ASSERT_EQ(events.size(), before + 1);
  EXPECT_NE(events.back().find("The key that failed was titled '1' in the "
                               "'induction\\\\script.txt' section."),
            std::string::npos)
      << events.back();
}

TEST(VariablesFile, LoadingBackNeedsTheSameScriptName) {
  test::TestProgram t;
  t.RunScript("<set 1> kept\n<savevars>\n");
  t.folder.Write("other.txt", "<loadvars>\n<chant> [%1%]\n");
  t.program.state.variables[1].clear();
  t.program.loader.LoadSection(2, (t.folder.Path() / "other.txt").string());
  t.interpreter.RunSection(2, 0);
  t.folder.Write("script.txt", "<loadvars>\n<chant> [%1%]\n");
  t.program.loader.LoadSection(1, (t.folder.Path() / "script.txt").string());
  t.interpreter.RunSection(1, 0);
  EXPECT_EQ(t.Events(), (std::vector<std::string>{"show\t []", "show\t [kept]"}));
}

}  // namespace
}  // namespace sylvor
