/*
 * Starts a ritual in stages. First it checks that each enabled component has its file. For the
 * pop-up and background kinds it then hides the main window and waits out a fixed or random delay,
 * which the tray can cut short or cancel. Finally it runs a session window until that returns.
 * busy_ turns away a second start while one is under way, and session_ outlives Run only for a
 * session that lingers, which StopSubliminals later ends. Every session that began reaches
 * sessionEnded with its start, its whole seconds and how it ended.
 */
#include "shell/RitualStarter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

namespace sylvor {

RitualStarter::~RitualStarter() = default;

const char* RitualStarter::FailedCheck() const {
  const Configuration& config = ctx_.config;
  if (config.Checked(Setting::chkEnableVideo) && config.VideoFile.empty()) {
    return "Please choose a spell";
  }
  // Subliminals need a file both when they are enabled and when the session kind is subliminal.
  if ((config.Checked(Setting::chkEnableSubliminals) ||
       config.Checked(Setting::optSessionSubliminal)) &&
      config.SubliminalsFile.empty()) {
    return "Please choose a subliminals file";
  }
  if (config.Checked(Setting::chkEnableAudio) && config.AudioFile.empty()) {
    return "Please choose an audio file";
  }
  if (config.Checked(Setting::chkEnableCustom) &&
      config.Text(TextSetting::txtCustomAudio).empty()) {
    return "Please choose a custom audio file by clicking the Session Types button";
  }
  return nullptr;
}

bool RitualStarter::WaitForStart(int64_t milliseconds) {
  EventLoop& loop = ctx_.loop;
  const int64_t deadline = loop.TickCount() + milliseconds;
  // Cleared so a StartNow or CancelStart from an earlier wait cannot end this one.
  startNow_ = false;
  cancelled_ = false;
  shell_.SetStartPending(true);
  while (!startNow_ && !cancelled_ && loop.TickCount() < deadline) loop.WaitForEvents(deadline);
  shell_.SetStartPending(false);
  // Reaching the deadline and StartNow both count as starting.
  return !cancelled_;
}

void RitualStarter::StartRitual() {
  // A click that arrives through the event loop during a wait or session is ignored here.
  if (Busy()) return;
  busy_ = true;
  // busy_ is cleared after either error path; an ErrorInfo keeps its number, any other exception
  // is reported as an invalid argument.
  try {
    Run();
  } catch (const ErrorInfo& error) {
    ctx_.reporter.ReportError({error.number, "Main Screen - Command1"},
                              "An error occurred while starting the ritual.", box::kCritical);
  } catch (const std::exception&) {
    ctx_.reporter.ReportError({err::kInvalidArgument, "Main Screen - Command1"},
                              "An error occurred while starting the ritual.", box::kCritical);
  }
  busy_ = false;
}

void RitualStarter::Run() {
  Configuration& config = ctx_.config;
  if (const char* message = FailedCheck()) {
    dialogs_.ShowMessage(message, box::kInformation, "Sylvor");
    return;
  }
  if (beforeSession && !commandLineGo_) beforeSession();
  if (!config.Checked(Setting::optSessionStandard)) {
    shell_.HideMainWindow();
    // The subliminal kind gets no icon at this point.
    if (!config.Checked(Setting::optSessionSubliminal)) shell_.AddTrayIcon();
    const auto timeOfDay = std::chrono::system_clock::now().time_since_epoch();
    ctx_.state.Reseed(std::chrono::duration_cast<std::chrono::milliseconds>(timeOfDay).count());
    const int64_t delay = config.Value(Setting::UpDownHours) * 3600000LL +
                          config.Value(Setting::UpDownMinutes) * 60000LL;
    // For example, 1 h 30 min gives delay 5,400,000 ms. A random start rounds NextRandom × delay +
    // 1, so 0.5 of a 60,000 ms delay waits 30,001 ms.
    const int64_t wait = config.Checked(Setting::optStartInTime)
                             ? delay
                             : static_cast<int64_t>(std::nearbyint(
                                   ctx_.state.NextRandom() * static_cast<double>(delay) + 1));
    // On cancel the main window comes back and no session or record follows.
    if (!WaitForStart(wait)) {
      shell_.Restore();
      return;
    }
  }
  // Full screen maps to window state 2, otherwise 0; the loading window shows unless the command
  // line started the ritual.
  const SessionLaunch launch{static_cast<int16_t>(config.Checked(Setting::optFullScreen) ? 2 : 0),
                             !commandLineGo_, commandLineExit_};
  // The start time is rounded down to whole seconds.
  started_ = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  startTick_ = ctx_.loop.TickCount();
  ctx_.state.escapePressed = false;
  session_ = std::make_unique<SessionWindow>(ctx_, launch, views_);
  session_->Run();
  // Returning here leaves session_ set, so Busy stays true until StopSubliminals.
  if (session_->Lingering()) {
    // The session goes on over the desktop; the icon is the way to end it.
    shell_.AddTrayIcon();
    shell_.SetSubliminalsRunning(true);
    return;
  }
  session_.reset();
  // A quit request outranks Escape when both are set.
  Record(ctx_.state.quitRequested   ? SessionEnding::kQuit
         : ctx_.state.escapePressed ? SessionEnding::kEscape
                                    : SessionEnding::kEnd);
}

void RitualStarter::Record(SessionEnding ending) {
  if (!sessionEnded) return;
  // Clamped at zero; adding 500 rounds, so 1499 ms counts as 1 s and 1500 ms as 2 s.
  const int64_t elapsed = std::max<int64_t>(0, ctx_.loop.TickCount() - startTick_);
  sessionEnded({started_, (elapsed + 500) / 1000, ending});
}

void RitualStarter::StopSubliminals() {
  if (!session_ || !session_->Lingering()) return;  // a running session ends by its own steps
  session_->EndSubliminalSession();
  session_.reset();
  shell_.SetSubliminalsRunning(false);
  // A lingering session is recorded only as quit or end, never as Escape.
  Record(ctx_.state.quitRequested ? SessionEnding::kQuit : SessionEnding::kEnd);
}

}  // namespace sylvor
