// The desktop program as a user starts it from a terminal: a session file, "/go" and "/exit"
// run its ritual with real media and end the program (needs an X display, as under ./test).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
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

  const std::string command = "SYLVOR_HOME=" + home.Path().string() + " timeout 120 " +
                              (shipped / "sylvor").string() + " /load=" + session.string() +
                              " /go /exit >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace sylvor
