#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/SessionEnding.h"
#include "platform/Dialogs.h"
#include "platform/SessionViews.h"
#include "session/SessionContext.h"
#include "session/SessionWindow.h"
#include "shell/ShellView.h"
#include "year/Astronomy.h"

namespace sylvor {

// A session that ran, for the journal.
struct SessionRecord {
  Instant start;
  int64_t seconds = 0;
  SessionEnding ending = SessionEnding::kEnd;
};

// "Start Ritual": checks that the enabled components have their files, hides the program for
// the pop-up and background kinds and waits for their start time, then runs the session.
class RitualStarter {
 public:
  RitualStarter(SessionContext context, Dialogs& dialogs, ShellView& shell,
                SessionViewFactory& views)
      : ctx_(context), dialogs_(dialogs), shell_(shell), views_(views) {}
  ~RitualStarter();

  // Returns when the session has ended, at once when a check fails, and does nothing while a
  // session runs or waits to start.
  void StartRitual();
  bool Busy() const { return busy_ || session_ != nullptr; }
  // True while a session runs, a subliminals-only one included.
  bool SessionRunning() const { return session_ != nullptr; }
  // A ritual started from the command line: no loading window, and "/exit" closes the main
  // window when it ends.
  void SetCommandLineStart(bool go, bool exitAfter) {
    commandLineGo_ = go;
    commandLineExit_ = exitAfter;
  }

  // A delayed start begins now, or not at all.
  void StartNow() { startNow_ = true; }
  void CancelStart() { cancelled_ = true; }
  // Ends a subliminals-only session.
  void StopSubliminals();
  // Pauses or continues the running session; nothing without one.
  void SetPaused(bool paused) {
    if (session_) session_->SetPaused(paused);
  }
  bool Paused() const { return session_ && session_->Paused(); }
  // Reads the running session's text aloud, or stops; nothing without a session.
  void SetReadAloud(bool on) {
    if (session_) session_->SetReadAloud(on);
  }
  bool ReadingAloud() const { return session_ && session_->ReadingAloud(); }

  // Runs once the checks have passed, before the session window is made (the first-session
  // notice); not for a ritual the command line starts, where nobody may be there to answer.
  std::function<void()> beforeSession;
  // Runs when a session that began has ended, however it ended (not when a check failed or a
  // delayed start was cancelled).
  std::function<void(const SessionRecord&)> sessionEnded;

 private:
  // The message of the first check that fails, or nothing.
  const char* FailedCheck() const;
  // Waits for a delayed start; false when it was cancelled.
  bool WaitForStart(int64_t milliseconds);
  void Run();
  void Record(SessionEnding ending);

  SessionContext ctx_;
  Dialogs& dialogs_;
  ShellView& shell_;
  SessionViewFactory& views_;
  std::unique_ptr<SessionWindow> session_;  // kept while a subliminals-only session runs
  Instant started_{};
  int64_t startTick_ = 0;
  bool busy_ = false;
  bool startNow_ = false;
  bool cancelled_ = false;
  bool commandLineGo_ = false;
  bool commandLineExit_ = false;
};

}  // namespace sylvor
