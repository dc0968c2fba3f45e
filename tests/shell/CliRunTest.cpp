// The headless tool as a user runs it: a process with arguments, output and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/TempFolder.h"

namespace sylvor {
namespace {

struct CliResult {
  int status;
  std::string output;
};

CliResult RunCli(const std::string& arguments) {
  const std::string command = std::string(SYLVOR_CLI) + " " + arguments + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CliRun, PrintsEventsWithEscapedFieldsAndEnds) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  home.Write("notes/sy.ini", "[settings]\r\nname=Morgana\r\n");
  const auto script = home.Write(
      "script.txt", "<chant> Hail\\ <name>\t!\r\nplain text\r\n<end> x\r\n<end>\r\n<chant> no");

  const CliResult result = RunCli("run --errors --home " + home.Path().string() + " " + script.string());

  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output,
            "0\tshow\t Hail\\\\ Morgana\\t!\n"
            "0\terror\t1\t2\t1000\tScript Processor\n"
            "0\terror\t1\t3\t1000\tScript Processor - End\n"
            "0\tend\n");
}

TEST(CliRun, ValuesFromTheCommandLineAndErrorsOnlyWhenAsked) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  const auto script = home.Write("script.txt", "<chant> <name>\r\nnot a command");
  const CliResult result =
      RunCli("run --set UserName=Ann --home " + home.Path().string() + " " + script.string());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "0\tshow\t Ann\n0\tend\n");
}

TEST(CliRun, ExitStatusTellsMissingScriptFromBadUsage) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  const std::string homeOption = " --home " + home.Path().string();
  EXPECT_EQ(RunCli("run" + homeOption + " " + (home.Path() / "missing.txt").string()).status, 1);
  EXPECT_EQ(RunCli("run" + homeOption).status, 2);
  EXPECT_EQ(RunCli("run --bogus x.txt").status, 2);
  EXPECT_EQ(RunCli("run --set Nobody=1 x.txt").status, 2);
  EXPECT_EQ(RunCli("frobnicate").status, 2);
}

}  // namespace
}  // namespace sylvor
