#include <gtest/gtest.h>

#include "support/TestProgram.h"

namespace sylvor {
namespace {

class LoadCommands : public ::testing::Test {
 protected:
  void SetUp() override { t.program.config.SetValue(Setting::chkEnableChar, 0); }
  test::TestProgram t;
};

TEST_F(LoadCommands, LoadingSection5ReplacesThePopupMessages) {
  t.folder.Write("subliminals/list.txt", "first\r\nsecond\r\nthird");
  t.RunScript("<load 5> list.txt\n");
  const SectionTables& tables = t.program.state.sections;
  EXPECT_EQ(tables.subliminalCount, 3);
  EXPECT_EQ(tables.Line(5, 3), "third");
  EXPECT_EQ(tables.source[5], "subliminals\\list.txt");
}

TEST_F(LoadCommands, LoadRunMayReplaceTheRunningSection) {
  const std::string next = t.folder.Write("next.txt", "<chant> one\n<chant> two\n").string();
  const auto events = t.RunScript("<loadrun 1> " + next + ",2\n<chant> never\n");
  EXPECT_EQ(events, (std::vector<std::string>{"show\t two"}));
  EXPECT_EQ(t.program.state.sections.Line(1, 1), "<chant> one");
}

TEST_F(LoadCommands, CalledScriptsComeFromTheProgramFolderAndKeepTheirName) {
  t.folder.Write("rites/called.txt", "<chant> called\n");
  const auto events = t.RunScript("<loadcall> rites\\called.txt\n<chant> back\n");
  EXPECT_EQ(events, (std::vector<std::string>{"show\t called", "show\t back"}));
  EXPECT_EQ(t.program.state.sections.source[8], "rites\\called.txt");
  EXPECT_EQ(t.program.state.sections.callDepth, 0);
}

}  // namespace
}  // namespace sylvor
