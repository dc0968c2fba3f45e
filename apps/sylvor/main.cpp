// The desktop program.
#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "app/qt/DesktopProgram.h"
#include "platform/FileIo.h"
#include "platform/Memory.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/FlashModule.h"
#include "shell/qt/Artwork.h"
#include "shell/qt/Theme.h"

int main(int argc, char** argv) {
  sylvor::UseOneMemoryPool();
  sylvor::ProgramFolder folder = sylvor::ProgramFolder::OfThisProgram();
  sylvor::RecoverInterruptedWrites(folder);
  sylvor::PrepareFlashPlayer(sylvor::HasFlashAnimations(folder.Join("videos")));
  QApplication app(argc, argv);
  QApplication::setApplicationName("Sylvor");
  QApplication::setQuitOnLastWindowClosed(false);
  sylvor::ApplyProgramTheme(app);
  QApplication::setWindowIcon(sylvor::ProgramIcon());
  // Numbers in files and media options are read with "." as decimal point (libmpv needs it).
  std::setlocale(LC_NUMERIC, "C");

  sylvor::DesktopProgram program(std::move(folder),
                                 std::vector<std::string>(argv + 1, argv + argc));
  if (!program.Start()) return 0;
  return QApplication::exec();
}
