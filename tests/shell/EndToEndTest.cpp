// The desktop program as a user starts it from a terminal: a session file, "/go" and "/exit"
// run its ritual with real media and end the program (needs an X display, as under ./test).
// The program's output, with its session log (every text shown, every media file started),
// goes into the test's log, and the test reads in it what the user saw.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "support/SessionFileWriter.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

TEST(EndToEnd, LoadGoAndExitRunTheSessionOfTheFileAndEndTheProgram) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display";
  const std::filesystem::path shipped = std::filesystem::path(SYLVOR_PROGRAM_DIR);
  test::TempFolder home;
  test::MakeProgramFolder(home);
  for (const char* media : {"videos/space.avi", "audio/22.mp3", "subliminals/defaultsub.txt"}) {
    std::filesystem::copy_file(shipped / media, home.Path() / media);
  }
  home.Write("spells/short.txt", "<chant> Blessed be, <name>.\r\n");
  home.Write("notes/sy.ini", "[settings]\r\nname=Morgana\r\n");
  test::SessionFileWriter file = test::SessionFileWriter::Typical("5.7");
  file.Set(4, std::string("C:\\Rituals\\short.txt"))
      .Set(6, std::string("space.avi"))
      .Set(8, std::string("defaultsub.txt"))
      .Set(9, std::string("22.mp3"));
  for (const auto& [record, value] : {std::pair{14, 1},
                                      {17, 1},
                                      {18, 0},
                                      {19, 0},
                                      {20, 0},
                                      {21, 1},
                                      {22, 0},
                                      {23, 1},
                                      {29, 1},
                                      {110, 1},
                                      {353, 100},
                                      {357, 30}}) {
    file.Set(record, value);
  }
  const auto session = home.Write("short.syl", file.Bytes(412));
  // What a killed save left behind goes at the start.
  const auto left = home.Write("notes/vars.ini.sylvor-Ab12Cd", "[induction]\r\n1=half");

  const std::string command = "SYLVOR_HOME=" + home.Path().string() +
                              " QT_LOGGING_RULES=sylvor.session.info=true timeout 120 " +
                              (shipped / "sylvor").string() + " /load=" + session.string() +
                              " /go /exit 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 4096> buffer{};
  while (const size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  const int status = ::pclose(pipe);
  std::cout << "The program's output:\n" << output << "(end of output)\n";

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The pieces of the ritual's text, in order, make up the text with the user's name.
  std::istringstream lines(output);
  std::string shown;
  int started = 0;
  const std::string textLine = "sylvor.session: TextForm text: ";
  const std::string mediaLine = "sylvor.session: media started: ";
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(textLine) && line.size() > textLine.size()) {
      shown += (shown.empty() ? "" : " ") + line.substr(textLine.size());
    }
    // The log names a file by its name only, never its folders.
    if (line.starts_with(mediaLine) &&
        (line.ends_with("/space.avi") || line.ends_with("/22.mp3"))) {
      ++started;
    }
  }
  EXPECT_EQ(shown, "Blessed be, Morgana.");
  EXPECT_EQ(started, 2) << "the video and the background audio start";
  EXPECT_FALSE(std::filesystem::exists(left));
}

}  // namespace
}  // namespace sylvor
