#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Commands.h"
#include "settings/SettingsStore.h"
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

// A hostile script: one <savevars> of 256 long values wrote them whole (a 1 MiB script made a
// 267 MB file), though only 255 characters of each are ever read back.
TEST(VariablesFile, ASaveWritesNoMoreOfAValueThanALoadReads) {
  test::TestProgram t;
  const std::string longValue(100000, 'x');
  t.RunScript("<set 1> " + longValue + "\n<set 2> \xc3\xa9" + longValue + "\n<savevars>\n");
  const std::string file = t.folder.Read("notes/vars.ini");
  // What the user answered is the user's alone.
  EXPECT_EQ(std::filesystem::status(t.folder.Path() / "notes/vars.ini").permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(file, "[induction\\script.txt]\r\n1=" + longValue.substr(0, 255) + "\r\n2=\xc3\xa9" +
                      longValue.substr(0, 254) + "\r\n");
  t.program.state.variables[1].clear();
  t.RunScript("<loadvars> 1\n<chant> %1%\n");
  EXPECT_EQ(t.Events().back(), "show\t " + longValue.substr(0, 255));
}

// Every spelling of one script's path files its variables in one section.
TEST(VariablesFile, EverySpellingOfAScriptsPathIsOneSection) {
  test::TestProgram t;
  t.program.config.SetValue(Setting::chkEnableChar, 0);
  t.folder.Write("spells/sub/moon.txt", "<set 1> full\r\n<savevars>\r\n");
  for (const char* spelling :
       {"sub\\moon.txt", "sub\\.\\moon.txt", ".\\sub\\\\moon.txt", "sub/../sub/moon.txt"}) {
    ASSERT_EQ(t.program.loader.LoadSection(3, spelling), ScriptLoader::kLoaded) << spelling;
    t.interpreter.RunSection(3, 0);
  }
  EXPECT_EQ(t.folder.Read("notes/vars.ini"), "[suggestions\\sub\\moon.txt]\r\n1=full\r\n");
}

TEST(VariablesFile, SectionNamesTakeOneNormalForm) {
  const struct {
    const char* source;
    const char* section;
  } cases[] = {
      {"suggestions\\g.txt", "suggestions\\g.txt"},
      {"suggestions\\.\\g.txt", "suggestions\\g.txt"},
      {"suggestions\\a\\..\\g.txt", "suggestions\\g.txt"},
      {"suggestions//g.txt/", "suggestions\\g.txt"},
      {"..\\..\\g.txt", "..\\..\\g.txt"},
      {"suggestions\\a]b\r\nc.txt", "suggestions\\a_b__c.txt"},
      {"http://host/./a.txt", "http://host/./a.txt"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(commands::VariablesSectionName(c.source), c.section);
}

// Past its limits vars.ini takes no new section and grows no further; the file stays as it was,
// and the failure says why. Saves that do not grow it still work.
TEST(VariablesFile, TheFileHasLimitsAndARefusedSaveLosesNothing) {
  test::TestProgram t;
  std::string full;
  for (size_t i = 0; i < SettingsStore::kMaxVariablesSections; ++i) {
    full += "[s" + std::to_string(i) + "]\r\n1=a\r\n";
  }
  full += "[induction\\script.txt]\r\n1=a\r\n";  // one more than the limit, as older versions wrote
  t.folder.Write("notes/vars.ini", full);
  t.RunScript("<set 1> b\n<savevars>\n");
  const std::string changed = t.folder.Read("notes/vars.ini");
  EXPECT_EQ(changed, full.substr(0, full.size() - 3) + "b\r\n");

  const size_t before = t.Events().size();
  t.folder.Write("other.txt", "<set 1> c\n<savevars>\n");
  t.program.loader.LoadSection(3, "../other.txt");
  t.interpreter.RunSection(3, 0);
  EXPECT_EQ(t.folder.Read("notes/vars.ini"), changed);
  const std::vector<std::string> events = t.Events();
  ASSERT_EQ(events.size(), before + 1);
  EXPECT_NE(events.back().find("vars.ini is full"), std::string::npos) << events.back();

  // Size: a section may not grow the file past its size limit.
  const std::string big =
      "[big]\r\n" + std::string(SettingsStore::kMaxVariablesBytes, ';') + "\r\n";
  t.folder.Write("notes/vars.ini", big);
  t.RunScript("<set 1> d\n<savevars>\n");
  EXPECT_EQ(t.folder.Read("notes/vars.ini"), big);
}

// <loadvars> read and parsed the whole file once per variable: 256 times (291 s on a file that
// a hostile script had made). One read now, so an unreadable file is one report, not 256.
TEST(VariablesFile, ALoadReadsTheFileOnce) {
  test::TestProgram t;
  std::filesystem::create_directories(t.folder.Path() / "notes/vars.ini");
  const size_t before = t.Events().size();
  t.RunScript("<loadvars>\n");
  EXPECT_EQ(t.Events().size(), before + 1);
}

}  // namespace
}  // namespace sylvor
