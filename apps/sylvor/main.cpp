// The desktop program.
#include <QApplication>
#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "session/qt/MpvPlayers.h"
#include "shell/Program.h"
#include "shell/qt/MainWindow.h"
#ifdef SYLVOR_WITH_FLASH
#include "session/qt/flash/WebFlashPlayer.h"
#endif

int main(int argc, char** argv) {
#ifdef SYLVOR_WITH_FLASH
  sylvor::PrepareFlashPlayer();
#endif
  QApplication app(argc, argv);
  QApplication::setApplicationName("Sylvor");
  QApplication::setQuitOnLastWindowClosed(false);
  // Numbers in files and media options are read with "." as decimal point (libmpv needs it).
  std::setlocale(LC_NUMERIC, "C");

  const std::filesystem::path executableDir = QCoreApplication::applicationDirPath().toStdString();
  sylvor::QtEventLoop loop;
  sylvor::QtDialogs dialogs;
  sylvor::Program program(sylvor::ProgramFolder::Locate(executableDir), loop, dialogs);

  sylvor::MainWindow window(
      program,
      [&dialogs](QWidget* sessionWindow) { return sylvor::MakeMpvPlayers(sessionWindow, dialogs); },
      nullptr);
  dialogs.SetParent(&window);

  std::vector<std::string> arguments(argv + 1, argv + argc);
  window.Startup(arguments);
  if (window.QuitRequested()) return 0;
  return QApplication::exec();
}
