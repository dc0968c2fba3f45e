#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Interpreter.h"
#include "platform/SessionClock.h"
#include "platform/SessionViews.h"
#include "session/ScreenCover.h"
#include "session/SessionContext.h"
#include "session/SessionHost.h"
#include "session/Subliminals.h"
#include "session/TextDisplay.h"

namespace sylvor {

// The session window: prepares the media and the text display from the configuration, loads
// the scripts, runs them section by section and then restores the screen and brings the main
// window back. A session of subliminals only keeps running after Run() returns, until
// EndSubliminalSession().
class SessionWindow : public SessionHost {
 public:
  SessionWindow(SessionContext context, SessionLaunch launch, SessionViewFactory& factory);
  ~SessionWindow() override;

  // Runs the session from start to end.
  void Run();
  // True while a subliminals-only session runs on the desktop.
  bool Lingering() const { return lingering_; }
  // Ends a subliminals-only session.
  void EndSubliminalSession();

  // ScriptHost
  void ShowText(std::string_view text) override;
  void AwaitUser(bool waiting) override;
  void ExitProgram() override;
  bool SessionWindowVisible() override { return views_.window->Visible(); }
  void HideSessionWindow() override { views_.window->SetVisible(false); }
  bool Download(const std::string& url, const std::filesystem::path& file) override {
    return factory_.Download(url, file, [this] { return ctx_.state.stopRequested; });
  }

  Interpreter& ScriptInterpreter() { return interpreter_; }

  void OnKeyDown(int code);
  void OnKeyUp(int code);

  // Freezes the session where it stands (its script, fades, holds, popups, flashers and
  // players) with a quiet note on screen, or lets it go on with the time each had left.
  void SetPaused(bool paused);
  bool Paused() const { return clock_.Frozen(); }
  // Reads the text aloud from the next piece on, or stops the voice and reads no more.
  void SetReadAloud(bool on);
  bool ReadingAloud() const { return readAloud_; }

 private:
  void Start();
  void RunScripts();
  void End();
  // The loading window's bar grows by one stage.
  void Advance();
  void PrepareAudioPlayers();
  void ShowScreenCover();
  void CentreText();
  void KeepTextCentred();
  void OnResized();
  // After a failure the session closes and the main window comes back.
  void ReportSessionError(int32_t number);
  // A plain name in its program folder, or a "://" address as it is.
  std::string MediaPath(const std::string& folder, const std::string& name) const;
  bool IsType(Setting type) const { return ctx_.config.Checked(type); }

  SessionContext ctx_;
  // Every duration of the session runs on it; it outlives the timers made on it.
  SessionClock clock_;
  SessionLaunch launch_;
  SessionViewFactory& factory_;
  SessionViews views_;
  std::unique_ptr<Narrator> narrator_;  // none when the platform has no voice
  bool readAloud_ = false;
  TextDisplay textDisplay_;
  Subliminals subliminals_;
  Interpreter interpreter_;
  std::unique_ptr<Timer> centreTimer_;  // Timer1
  std::unique_ptr<ScreenCover> cover_;
  int32_t progress_ = 0;
  int32_t progressStep_ = 0;  // LoadProgressStep
  Bounds lastPlace_;
  bool scriptsEnabled_ = false;  // ScriptsEnabled
  bool lingering_ = false;
  bool ended_ = false;
  std::vector<MediaPlayer*> pausedPlayers_;  // the players a pause stopped, to play again
  bool flashPaused_ = false;
};

}  // namespace sylvor
