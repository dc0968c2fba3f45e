// The desktop program.
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <clocale>
#include <memory>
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
#include "rituals/UserProfile.h"
#include "rituals/qt/ProfileWindow.h"
#include "rituals/qt/RitualsContext.h"
#include "rituals/qt/RitualsPages.h"
#include "shell/CommandLine.h"
#include "shell/FlashNotice.h"
#include "shell/qt/Artwork.h"
#include "shell/qt/EscapeCloses.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/SettingsWindow.h"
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

  sylvor::QtEventLoop loop;
  sylvor::QtDialogs dialogs;
  sylvor::Program program(std::move(folder), loop, dialogs);

  std::vector<std::string> arguments(argv + 1, argv + argc);
  // A session file on the command line keeps its own values; otherwise the user's
  // preferences are what the configuration starts from.
  program.ReadPreferences(sylvor::ParseCommandLine(arguments).loads.empty());

  sylvor::SystemPrinters printers;
  sylvor::MainWindow* mainWindow = nullptr;
  const auto players = [&](QWidget* sessionWindow) {
    return sylvor::MakeSessionPlayers(sessionWindow, dialogs, program.folder.Join("flash"),
                                      [] { return sylvor::LoadMediaLibrary(); });
  };
  // The screen the Settings window chose; none (the main window's) when it is not attached.
  const auto sessionScreen = [&program]() -> QScreen* {
    const QString name = QString::fromStdString(program.preferences.Monitor());
    for (QScreen* screen : QGuiApplication::screens()) {
      if (!name.isEmpty() && screen->name() == name) return screen;
    }
    return nullptr;
  };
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
  rituals.applyPreferences = [&program](sylvor::Configuration& config) {
    sylvor::ApplyPreferences(config, program.preferences);
  };
  rituals.ritualLoaded = [&](const std::string& ritual, int32_t minutes) {
    mainWindow->ShowStatus(
        QString("Loaded: %1 (about %2 min)").arg(QString::fromStdString(ritual)).arg(minutes));
  };
  rituals.loop = &loop;
  rituals.user = &program.state.user;
  rituals.players = players;
  rituals.sessionScreen = sessionScreen;
  sylvor::MainWindow window(program.ForSession(), dialogs, players,
                            [&rituals](const std::string& page, QWidget* parent) {
                              return sylvor::MakeRitualsPage(page, rituals, parent);
                            });
  mainWindow = &window;
  window.SetSessionScreen(sessionScreen);
  sylvor::EscapeCloses escapeCloses(&window);
  app.installEventFilter(&escapeCloses);
  window.SetBeforeSession([&] { sylvor::ShowFlashNoticeOnce(program.store, dialogs); });
  dialogs.SetParent(&window);
  QPointer<sylvor::ProfileWindow> profile;
  window.openProfile = [&] {
    if (!profile) profile = new sylvor::ProfileWindow(program.store, program.state.user);
    profile->show();
    profile->raise();
    profile->activateWindow();
  };

  // Owned here, so that a change still waiting to be saved is saved when the program quits.
  std::unique_ptr<sylvor::SettingsWindow> settings;
  window.openSettings = [&] {
    if (!settings) {
      settings = std::make_unique<sylvor::SettingsWindow>(
          sylvor::SettingsWindowContext{program.folder, program.config, program.preferences,
                                        program.store, program.reporter, dialogs, program.screen});
    }
    settings->Refresh();
    settings->show();
    settings->raise();
    settings->activateWindow();
  };

  window.Startup(arguments);
  if (window.QuitRequested()) return 0;
  // On the first start the user is asked for the name the rituals call them by.
  if (sylvor::OfferProfileOnce(program.store)) window.openProfile();
  return QApplication::exec();
}
