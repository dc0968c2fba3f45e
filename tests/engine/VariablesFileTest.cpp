#include <gtest/gtest.h>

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
