// The desktop program.
#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "app/qt/DesktopProgram.h"
#include "platform/FileIo.h"
#include "platform/LastGuard.h"
#include "platform/Memory.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/FlashModule.h"
#include "platform/qt/GuardedApplication.h"
#include "shell/qt/Artwork.h"
#include "shell/qt/Theme.h"

namespace {

int RunProgram(int argc, char** argv) {
  sylvor::UseOneMemoryPool();
  sylvor::ProgramFolder folder = sylvor::ProgramFolder::OfThisProgram();
  sylvor::RecoverInterruptedWrites(folder);
  sylvor::PrepareFlashPlayer(sylvor::HasFlashAnimations(folder.Join("videos")));
  sylvor::GuardedApplication app(argc, argv);
  QApplication::setApplicationName("Sylvor");
  QApplication::setQuitOnLastWindowClosed(false);
  sylvor::ApplyProgramTheme(app);
  QApplication::setWindowIcon(sylvor::ProgramIcon());
  // Numbers in files and media options are read with "." as decimal point (libmpv needs it).
  std::setlocale(LC_NUMERIC, "C");

  sylvor::DesktopProgram program(std::move(folder),
                                 std::vector<std::string>(argv + 1, argv + argc));
  // An error nothing expected is reported, and the program goes on with the user's work.
  app.SetReporter([&program](const std::string& text) {
    program.Parts().reporter.ReportError(
        {0, "Sylvor"},
        "An unexpected error occurred: " + text + "\r\nSylvor goes on; nothing of yours was lost.",
        sylvor::box::kCritical);
  });
  struct ForgetReporter {
    sylvor::GuardedApplication& app;
    ~ForgetReporter() { app.SetReporter({}); }
  } forgetReporter{app};
  if (!program.Start()) return 0;
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  return sylvor::RunGuarded("sylvor", [&] { return RunProgram(argc, argv); });
}
