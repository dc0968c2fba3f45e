/*
 * Wires the desktop program together. The constructor builds the shared Program over the Qt loop
 * and dialogs, fills the rituals context with callbacks into this object, then makes the main
 * window and hooks its profile, settings and calendar requests to the Open methods. The profile,
 * settings and calendar windows are made on first open and reused after; opening again only shows,
 * raises and activates them. Many lambdas capture this and reach window_, journal_ or calendar_,
 * which are set later in the constructor or on demand, so none of them may run before those exist.
 */
#include "app/qt/DesktopProgram.h"

#include <QApplication>
#include <QGuiApplication>

#include "platform/FileIo.h"
#include "platform/qt/MediaLibrary.h"
#include "platform/qt/SessionPlayers.h"
#include "rituals/UserProfile.h"
#include "rituals/WheelRites.h"
#include "rituals/qt/RitualLoading.h"
#include "rituals/qt/RitualsPages.h"
#include "shell/CommandLine.h"
#include "shell/FlashNotice.h"

namespace sylvor {

DesktopProgram::DesktopProgram(ProgramFolder folder, const std::vector<std::string>& arguments)
    : arguments_(arguments),
      program_(std::move(folder), loop_, dialogs_),
      rituals_{program_.folder,
               dialogs_,
               program_.reporter,
               program_.config,
               printers_,
               [this] {
                 // The manual opens only when its index file can be read; false tells the caller
                 // nothing was opened and leaves the window untouched.
                 if (!ReadFileBytes(program_.folder.Join("manual\\index.html"))) return false;
                 window_->OpenManual();
                 return true;
               },
               [this] { window_->ShowAbout(); }} {
  // A session file on the command line keeps its own values; otherwise the user's preferences
  // are what the configuration starts from.
  program_.ReadPreferences(ParseCommandLine(arguments_).loads.empty());

  // Reads program_.preferences at call time, so a later change to the preferences is seen by the
  // next ritual.
  rituals_.applyPreferences = [this](Configuration& config) {
    ApplyPreferences(config, program_.preferences);
  };
  rituals_.preferences = &program_.preferences;
  // The keeper asks the preferences on each use whether to ask for a reflection, rather than once
  // here.
  journal_ = std::make_unique<JournalKeeper>(
      rituals_, [this] { return program_.preferences.AskReflection(); });
  // A loaded ritual is both recorded by the journal and shown in the status bar with its name and
  // AboutText of its minutes.
  rituals_.ritualLoaded = [this](const std::string& ritual, int32_t minutes) {
    journal_->RitualLoaded(ritual);
    window_->ShowStatus(
        QString("Loaded: %1 (%2)").arg(QString::fromStdString(ritual), AboutText(minutes)));
  };
  // Evaluated on each call, so a hemisphere changed in Settings takes effect without rebuilding;
  // the Wheel's year view shares this same function.
  rituals_.hemisphere = [this] {
    return program_.preferences.SouthernHemisphere() ? Hemisphere::kSouthern
                                                     : Hemisphere::kNorthern;
  };
  rituals_.loop = &loop_;
  rituals_.user = &program_.state.user;
  rituals_.players = [this](QWidget* sessionWindow) { return MakePlayers(sessionWindow); };
  rituals_.sessionScreen = [this] { return SessionScreen(); };

  // Ritual pages are made on request from rituals_, which the lines above have filled before any
  // page can be asked for.
  window_ = std::make_unique<MainWindow>(
      program_.ForSession(), dialogs_,
      [this](QWidget* sessionWindow) { return MakePlayers(sessionWindow); },
      [this](const std::string& page, QWidget* parent) {
        return MakeRitualsPage(page, rituals_, parent);
      });
  window_->SetSessionScreen([this] { return SessionScreen(); });
  window_->SetBeforeSession([this] { ShowFlashNoticeOnce(program_.store, dialogs_); });
  window_->SetSessionEnded([this](const SessionRecord& session) {
    journal_->SessionEnded(session.start, session.seconds, session.ending);
  });
  window_->openProfile = [this] { OpenProfile(); };
  window_->openSettings = [this] { OpenSettings(); };
  window_->openCalendar = [this] { OpenCalendar(); };
  window_->Year().hemisphere = rituals_.hemisphere;
  window_->Year().openCalendar = [this] { OpenCalendar(); };
  // Opening the calendar first guarantees calendar_ exists before OpenRitual is called on it.
  window_->Year().openRite = [this](Sabbat sabbat) {
    OpenCalendar();
    calendar_->OpenRitual(std::string(SabbatRitePage(sabbat)));
  };
  // The filter sees events for the whole application; the destructor removes it before
  // escapeCloses_ is destroyed.
  escapeCloses_ = std::make_unique<EscapeCloses>(window_.get());
  qApp->installEventFilter(escapeCloses_.get());
  // Dialogs get the main window as parent only now, once it exists.
  dialogs_.SetParent(window_.get());
}

DesktopProgram::~DesktopProgram() {
  qApp->removeEventFilter(escapeCloses_.get());
  // The settings and calendar windows go first, while program_ and rituals_, which they were built
  // over, still exist.
  settings_.reset();
  calendar_.reset();
  // profile_ is a QPointer, so it is null if the window was already deleted, and deleting null
  // does nothing.
  delete profile_.data();
}

bool DesktopProgram::Start() {
  window_->Startup(arguments_);
  // When startup asks to quit, the profile offer is skipped and false tells the caller to end.
  if (window_->QuitRequested()) return false;
  // On the first start the user is asked for the name the rituals call them by.
  if (OfferProfileOnce(program_.store)) OpenProfile();
  return true;
}

void DesktopProgram::OpenProfile() {
  // QPointer turns null if the window was deleted elsewhere, so a fresh one is made then.
  if (!profile_) profile_ = new ProfileWindow(program_.store, program_.state.user);
  profile_->show();
  profile_->raise();
  profile_->activateWindow();
}

void DesktopProgram::OpenSettings() {
  if (!settings_) {
    settings_ = std::make_unique<SettingsWindow>(
        SettingsWindowContext{program_.folder, program_.config, program_.preferences,
                              program_.store, program_.reporter, dialogs_, program_.screen});
    // The hemisphere turns the Wheel at once, not at the next start.
    settings_->preferencesChanged = [this] {
      // The calendar refreshes only while visible; a hidden or unmade one is left alone.
      window_->Year().Refresh();
      if (calendar_ && calendar_->isVisible()) calendar_->Refresh();
    };
  }
  settings_->Refresh();
  settings_->show();
  settings_->raise();
  settings_->activateWindow();
}

void DesktopProgram::OpenCalendar() {
  if (!calendar_) calendar_ = std::make_unique<CalendarWindow>(rituals_);
  calendar_->show();
  calendar_->raise();
  calendar_->activateWindow();
}

// Compares the preferred monitor name with each screen's name; an empty name or no match gives
// nullptr.
QScreen* DesktopProgram::SessionScreen() const {
  const QString name = QString::fromStdString(program_.preferences.Monitor());
  for (QScreen* screen : QGuiApplication::screens()) {
    if (!name.isEmpty() && screen->name() == name) return screen;
  }
  return nullptr;
}

// The media library is passed as a function, not a loaded library, so loading happens only if the
// players call it.
SessionPlayers DesktopProgram::MakePlayers(QWidget* sessionWindow) {
  return MakeSessionPlayers(sessionWindow, dialogs_, program_.folder.Join("flash"),
                            [] { return LoadMediaLibrary(); });
}

}  // namespace sylvor
