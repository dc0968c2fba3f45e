// The desktop program.
#include <QApplication>
#include <QPointer>
#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/FileIo.h"
#include "platform/Memory.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/FlashModule.h"
#include "platform/qt/Printers.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/SessionPlayers.h"
#include "rituals/qt/ProfileWindow.h"
#include "rituals/qt/RitualsContext.h"
#include "rituals/qt/RitualsPages.h"
#include "shell/qt/Artwork.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/Theme.h"

int main(int argc, char** argv) {
  sylvor::UseOneMemoryPool();
  std::error_code ec;
  const std::filesystem::path executableDir =
      std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  sylvor::ProgramFolder folder = sylvor::ProgramFolder::Locate(executableDir);
  sylvor::PrepareFlashPlayer(sylvor::HasFlashAnimations(folder.Join("videos")));
  QApplication app(argc, argv);
  QApplication::setApplicationName("Sylvor");
  QApplication::setQuitOnLastWindowClosed(false);
  sylvor::ApplyProgramTheme(app);
  QApplication::setWindowIcon(sylvor::ProgramIcon());
  // Numbers in files and media options are read with "." as decimal point (libmpv needs it).
  std::setlocale(LC_NUMERIC, "C");

  sylvor::QtEventLoop loop;
  sylvor::QtDialogs dialogs;
  sylvor::Program program(std::move(folder), loop, dialogs);

  sylvor::SystemPrinters printers;
  sylvor::MainWindow* mainWindow = nullptr;
  sylvor::RitualsContext rituals{
      program.folder,
      dialogs,
      program.reporter,
      program.config,
      printers,
      [&] {
        if (!sylvor::ReadFileBytes(program.folder.Join("manual\\index.html"))) return false;
        mainWindow->OpenManual();
        return true;
      },
      [&] { mainWindow->ShowAbout(); }};
  sylvor::MainWindow window(
      program.ForSession(), dialogs,
      [&](QWidget* sessionWindow) {
        return sylvor::MakeSessionPlayers(sessionWindow, dialogs, program.folder.Join("flash"),
                                          [] { return sylvor::LoadMediaLibrary(); });
      },
      [&rituals](const std::string& page, QWidget* parent) {
        return sylvor::MakeRitualsPage(page, rituals, parent);
      });
  mainWindow = &window;
  dialogs.SetParent(&window);
  QPointer<sylvor::ProfileWindow> profile;
  window.openProfile = [&] {
    if (!profile) profile = new sylvor::ProfileWindow(program.store, program.state.user);
    profile->show();
    profile->raise();
    profile->activateWindow();
  };

  std::vector<std::string> arguments(argv + 1, argv + argc);
  window.Startup(arguments);
  if (window.QuitRequested()) return 0;
  return QApplication::exec();
}
