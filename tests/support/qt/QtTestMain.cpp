// Window tests run without a display: the offscreen platform is chosen before the application
// exists (test discovery runs this binary without the test environment). Where the system has a
// speech service, the Voice tab would reach it and start its daemon: its address is a socket
// that nobody serves, so the tests meet a service that does not answer. Length estimates still
// running on their own threads are cancelled and waited for before the program ends, as the
// desktop program does when it quits.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "rituals/qt/BackgroundRun.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/sylvor-tests/speechd.sock", 0);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  sylvor::FinishBackgroundRuns();
  return failed;
}
