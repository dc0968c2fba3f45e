/*
 * Runs one session. Start prepares the loading bar, loads the enabled script sections and sets up
 * subliminals, video, audio and text. RunScripts runs sections 1 to 4, and End restores the
 * screen, stops the session's timers and players and brings the main window back. The text
 * display, subliminals, interpreter and screen cover run on clock_, which wraps the program's loop
 * and stop flag, so freezing it holds them together. ended_ makes the clean-up run once, and
 * lingering_ keeps a subliminals-only session open after Run until EndSubliminalSession.
 */
#include "session/SessionWindow.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/KeyNames.h"
#include "engine/KeyEvents.h"
#include "engine/Sections.h"
#include "engine/SpeechTags.h"
#include "platform/MediaAddress.h"
#include "session/Narration.h"

namespace sylvor {

namespace {

// The video player is moved this far left at start, keeping its top.
constexpr int32_t kOutOfSight = -10000;

// The keys that pause and continue a session: Pause, and P for keyboards without one. They
// never reach the script.
constexpr int kPauseKeys[] = {19, 'P'};
constexpr const char* kPausedNote = "Paused. Press P to continue, Escape to end.";

// Links a section number to the setting that enables it and to the Configuration member holding
// its file name, read through a member pointer.
struct ScriptSection {
  int16_t section;
  Setting enabled;
  std::string Configuration::*file;
};

// ORDER: sections 1 to 5, as they are loaded.
const ScriptSection kScriptSections[] = {
    {1, Setting::chkEnableInduction, &Configuration::InductionFile},
    {2, Setting::chkEnableDeepener, &Configuration::DeepenerFile},
    {3, Setting::chkEnableSuggestions, &Configuration::SpellFile},
    {4, Setting::chkEnableWakener, &Configuration::WakenerFile},
    {5, Setting::chkEnableSubliminals, &Configuration::SubliminalsFile},
};

}  // namespace

// The base only keeps references to views_ and subliminals_ here; both are built later, in
// declaration order, before the constructor body runs.
SessionWindow::SessionWindow(SessionContext context, SessionLaunch launch,
                             SessionViewFactory& factory)
    : SessionHost(views_, subliminals_, context.config, context.video),
      ctx_(context),
      clock_(ctx_.loop, &ctx_.state.stopRequested),
      launch_(launch),
      factory_(factory),
      views_(factory.CreateSessionViews()),
      narrator_(factory.CreateNarrator(clock_)),
      textDisplay_(*views_.textForm, *views_.window, ctx_.config, clock_, ctx_.state.stopRequested),
      subliminals_(views_, ctx_.config, ctx_.state, ctx_.screen, clock_),
      interpreter_(ScriptContext{ctx_.state, ctx_.config, ctx_.loader, ctx_.store, clock_, *this}) {
  SetReadAloud(ctx_.preferences.ReadAloud());
  // Polls every 10 ms for the window having moved; it runs on the program loop, not on clock_, and
  // is enabled only in Start.
  centreTimer_ = ctx_.loop.CreateTimer([this] { KeepTextCentred(); });
  centreTimer_->SetInterval(10);
  // Window events, in order: key down, key up, resize, and a request to centre the text.
  views_.window->SetEvents({[this](int code) { OnKeyDown(code); },
                            [this](int code) { OnKeyUp(code); }, [this] { OnResized(); },
                            [this] { CentreText(); }});
  // Any error box first closes a scrolling cover, which would otherwise stay over the whole
  // screen.
  ctx_.reporter.SetBeforeReport([this] {
    if (cover_) cover_->Close();
  });
}

SessionWindow::~SessionWindow() {
  // The hook captures this, so it is cleared before the window goes.
  ctx_.reporter.SetBeforeReport(nullptr);
}

void SessionWindow::Run() {
  try {
    Start();
    RunScripts();
    // A subliminals-only session is still running here; its End comes through
    // EndSubliminalSession.
    if (!lingering_) End();
  } catch (const std::exception&) {
    ReportSessionError(err::kInvalidArgument);
  } catch (const ErrorInfo& error) {
    ReportSessionError(error.number);
  }
}

void SessionWindow::ReportSessionError(int32_t number) {
  ctx_.reporter.ReportError({number, "Session Interface - Loader"},
                            "An error occurred while running the session.", box::kExclamation);
  // Nothing stays stuck on screen: the session closes and the main window comes back.
  lingering_ = false;
  views_.loadDialog->Hide();
  views_.textForm->SetVisible(false);
  views_.popup->SetVisible(false);
  views_.window->Close();
  // The stop flag is cleared so that the next session does not start stopped.
  ctx_.state.ClearStop();
  factory_.MainWindow().Restore();
  // With ended_ set, a later End does nothing, and with lingering_ cleared, EndSubliminalSession
  // does nothing either.
  ended_ = true;
}

void SessionWindow::Advance() {
  // Rounding can make stages times step pass 100 (6 stages of 17 make 102), so the value is
  // capped.
  progress_ = std::min(progress_ + progressStep_, 100);
  views_.loadDialog->SetValue(progress_);
}

std::string SessionWindow::MediaPath(const std::string& folder, const std::string& name) const {
  // A session file's address follows the scripts' rule; a refused one plays nothing.
  if (name.find("://") != std::string::npos) {
    return MediaNameAllowed(name, ctx_.config.NetworkAllowed) ? name : std::string();
  }
  // MediaPath("audio", "rain.mp3") joins "audio\\rain.mp3" under the program folder.
  return ctx_.folder.Join(folder + "\\" + name).string();
}

void SessionWindow::PrepareAudioPlayers() {
  const Configuration& config = ctx_.config;
  // Only the background and custom players are set up here; the video player is not.
  struct AudioSettings {
    MediaPlayer& player;
    Setting rate, volume, balance;
  };
  for (const AudioSettings& audio : {AudioSettings{*views_.background, Setting::AudioSpeedSlider,
                                                   Setting::volBackground, Setting::balBackground},
                                     AudioSettings{*views_.custom, Setting::CustomSpeedSlider,
                                                   Setting::volCustom, Setting::balCustom}}) {
    audio.player.SetVisible(false);
    audio.player.SetAutoSize(true);
    // The rate slider is a percentage: 100 plays at 1.0, 50 at half speed.
    audio.player.SetRate(config.Value(audio.rate) / 100.0);
    audio.player.SetVolume(config.Value(audio.volume));
    audio.player.SetBalance(config.Value(audio.balance) * 36);
  }
}

void SessionWindow::ShowScreenCover() {
  // The session window is shown beneath the cover while it scrolls, with the video and flash held
  // still.
  cover_ = std::make_unique<ScreenCover>(factory_.CreateCover(), ctx_.screen, clock_);
  views_.window->SetVisible(true);
  const bool video = views_.video->Visible();
  const bool flash = views_.flash->Visible();
  if (video) views_.video->Pause();
  if (flash) views_.flash->Stop();
  while (cover_->Shown()) clock_.WaitForEvents(clock_.TickCount() + 1000);
  cover_.reset();
  // Players resume only if they were visible before the cover.
  if (video) views_.video->Play();
  if (flash) views_.flash->Play();
}

void SessionWindow::Start() {
  SessionContext& p = ctx_;
  Configuration& config = p.config;
  EngineState& state = p.state;
  // A windowState of 2 maximises; 0 leaves the window state as it is.
  if (launch_.windowState > 0) views_.window->SetWindowState(launch_.windowState);
  // Whatever this session was, the next one is full screen again.
  config.SetValue(Setting::optFullScreen, 1);
  // Covers the whole screen in twips, as recorded by RecordScreenSize or ChangeRes.
  views_.window->SetGeometry({0, 0, p.screen.width, p.screen.height});
  views_.window->SetCaption("");
  views_.loadDialog->SetValue(0);
  // The loading bar is shown only for a standard session and only when the launch asks for it.
  if (IsType(Setting::optSessionStandard) && launch_.showLoadingWindow) views_.loadDialog->Show();

  p.video.videoIsFlash = false;
  const bool scriptsEnabled =
      config.Checked(Setting::chkEnableInduction) || config.Checked(Setting::chkEnableDeepener) ||
      config.Checked(Setting::chkEnableSuggestions) || config.Checked(Setting::chkEnableWakener);
  const bool subliminalsEnabled = config.Checked(Setting::chkEnableSubliminals);
  // The 7 stages are one Advance before loading, five for the script sections and one after the
  // flashers; without scripts or subliminals there are 2. Each checked option adds one: scripts
  // with video and audio make 9 stages of 11.
  int stages = (scriptsEnabled || subliminalsEnabled) ? 7 : 2;
  for (Setting s : {Setting::chkEnableBinaural, Setting::chkEnableVideo, Setting::chkEnableAudio,
                    Setting::chkEnableCustom, Setting::chkEnable3D}) {
    if (config.Checked(s)) ++stages;
  }
  progressStep_ = static_cast<int32_t>(std::nearbyint(100.0 / stages));  // halves to even

  // Script variables and the call table from any earlier session are reset.
  for (std::string& variable : state.variables) variable.clear();
  // A key pressed before this session answers none of its prompts.
  state.keys.earlyKey.clear();
  state.keys.pollingWatchedKey = false;
  p.loop.PumpEventsIfDue();
  state.sections.callDepth = 0;
  state.sections.callTableRows = 0;
  Advance();
  // Sections of an earlier session are dropped before loading.
  p.loader.ClearSections();

  if (scriptsEnabled || subliminalsEnabled) {
    for (const ScriptSection& s : kScriptSections) {
      // Unchecked sections still Advance, so the bar counts all five.
      if (config.Checked(s.enabled)) p.loader.LoadSection(s.section, config.*s.file);
      Advance();
    }
  }

  // Copies the three sliders into the timing that PopupTick reads on each tick.
  subliminals_.timing = {config.Value(Setting::sliderCycleTime),
                         config.Value(Setting::sliderCyclesPerMessage),
                         config.Value(Setting::sliderDuration)};
  if (subliminalsEnabled) subliminals_.PopupTimer().SetEnabled(true);
  subliminals_.StyleWindows();
  views_.video->Move(kOutOfSight, views_.video->Geometry().top);
  PrepareAudioPlayers();

  subliminals_.FlasherTimer().SetInterval(config.Value(Setting::sliderMessageSpeed));
  subliminals_.PlaceFlashers();
  // Background and subliminal sessions show no flashers and hide the session window.
  const bool background =
      IsType(Setting::optSessionBackground) || IsType(Setting::optSessionSubliminal);
  if (subliminalsEnabled && !background) {
    subliminals_.FlasherTimer().SetEnabled(true);
    views_.window->Subliminal().SetVisible(true);
    views_.window->Subliminal2().SetVisible(true);
  }
  Advance();
  if (background) views_.window->SetVisible(false);

  // A subliminals-only session skips video, audio, text styling and the cover; it shows only the
  // popup window.
  if (!IsType(Setting::optSessionSubliminal)) {
    if (config.Checked(Setting::chkEnableVideo)) {
      StartVideo(MediaPath("videos", config.VideoFile), VideoStart::kStart);
      Advance();
    }
    if (!config.Checked(Setting::chkEnableSubliminals)) subliminals_.PopupTimer().SetEnabled(false);
    if (config.Checked(Setting::chkEnableAudio)) {
      views_.background->SetFileName(MediaPath("audio", config.AudioFile));
      Advance();
    }
    if (config.Checked(Setting::chkEnableCustom)) {
      // The custom file name is used as typed, without MediaPath.
      views_.custom->SetFileName(config.Text(TextSetting::txtCustomAudio));
      Advance();
    }
    const TextStyle& text = config.Style(SampleLabel::lblTextOnlySample);
    views_.textForm->Label().SetFont(
        {text.fontName, config.SessionTextSize, text.fontBold, text.fontItalic});
    views_.textForm->SetBackColor(config.SessionTextBackColor);
    // A scroll cover blocks here until it has left the screen.
    if (config.Checked(Setting::chkScroll)) ShowScreenCover();
    views_.window->SetVisible(true);
    // lastPlace_ holds the window's place for KeepTextCentred to compare.
    lastPlace_ = views_.window->Geometry();
    centreTimer_->SetEnabled(true);
  }
  views_.loadDialog->Hide();
  if (IsType(Setting::optSessionSubliminal)) views_.popup->SetVisible(true);
  // Kept for RunScripts.
  scriptsEnabled_ = scriptsEnabled;
}

void SessionWindow::RunScripts() {
  if (scriptsEnabled_) {
    // Section 5 holds the subliminal lines that PopupTick draws from; it is not run.
    for (int16_t section = 1; section <= 4; ++section) interpreter_.RunSection(section, 0);
    // A script that ends while polling for a key waits for nobody any more.
    textDisplay_.ReleaseLastPiece();
  }
  // Returns with lingering_ set, so Run leaves End to EndSubliminalSession.
  if (IsType(Setting::optSessionSubliminal)) {
    lingering_ = true;
    return;
  }
  if (scriptsEnabled_) return;
  // A session without scripts lasts until Escape.
  while (!ctx_.state.stopRequested) clock_.WaitForEvents(EventLoop::kNoDeadline);
}

void SessionWindow::End() {
  if (ended_) return;
  ended_ = true;
  SessionContext& p = ctx_;
  // Clears the stop flag that Escape set, so it does not carry into the next session.
  p.state.ClearStop();
  centreTimer_->SetEnabled(false);
  views_.textForm->SetVisible(false);
  if (narrator_) narrator_->Stop();
  // The start-up size is restored only when ResolutionChoice is above 1 and the session was
  // neither background nor subliminal-only.
  if (p.config.ResolutionChoice > 1 && !IsType(Setting::optSessionSubliminal) &&
      !IsType(Setting::optSessionBackground)) {
    ChangeRes(p.screen, 0, 0);
  }
  // RequestClose comes before Restore; the main window is restored either way.
  if (launch_.closeMainWindowAtEnd) factory_.MainWindow().RequestClose();
  factory_.MainWindow().Restore();
  views_.popup->SetVisible(false);
  subliminals_.PopupTimer().SetEnabled(false);
  subliminals_.FlasherTimer().SetEnabled(false);
  subliminals_.PictureTimer().SetEnabled(false);
  views_.background->Stop();
  views_.custom->Stop();
  views_.video->Stop();
  views_.window->Close();
}

void SessionWindow::EndSubliminalSession() {
  // Does nothing unless a subliminals-only session is still running, so a second call has no
  // effect.
  if (!lingering_) return;
  lingering_ = false;
  try {
    End();
  } catch (const std::exception&) {
    ReportSessionError(err::kInvalidArgument);
  } catch (const ErrorInfo& error) {
    ReportSessionError(error.number);
  }
}

void SessionWindow::ShowText(std::string_view text) {
  const Configuration& config = ctx_.config;
  const VoiceValues voice{config.Value(Setting::sliderVoicePitch),
                          config.Value(Setting::sliderVoiceSpeed),
                          config.Value(Setting::sliderVoiceVolume)};
  const std::string shown = ProcessSpeechTags(text, true, false, voice);
  std::vector<Utterance> spoken;
  if (readAloud_) {
    spoken = SpokenPieces(text, voice);
    // The author's own recording of a piece is heard instead of the voice.
    const TextOrigin& origin = ctx_.state.chantOrigin;
    for (size_t i = 0; i < spoken.size(); ++i) {
      // Pieces are numbered from 1: the third piece asks RecordingName for piece 3 of the script
      // line that showed the text.
      const std::string name = RecordingName(origin.script, origin.line, i + 1);
      if (name.empty()) continue;
      std::filesystem::path file = ctx_.folder.Join("voices\\" + name);
      // Only an existing file under the voices folder replaces the voice; otherwise the piece is
      // spoken.
      if (FileExists(file)) spoken[i].recording = std::move(file);
    }
  }
  textDisplay_.ShowText(shown, spoken);
}

void SessionWindow::AwaitUser(bool waiting) {
  if (waiting) {
    // While the script waits for the user, the last piece stays up; releasing it lets the display
    // move on.
    textDisplay_.KeepLastPiece();
  } else {
    textDisplay_.ReleaseLastPiece();
  }
}

void SessionWindow::ExitProgram() {
  factory_.MainWindow().ExitProgram();
}

void SessionWindow::OnKeyDown(int code) {
  // Pause keys toggle the pause and never reach HandleKeyDown, so a script cannot see them.
  if (std::ranges::find(kPauseKeys, code) != std::end(kPauseKeys)) {
    SetPaused(!Paused());
    return;
  }
  // Escape ends a paused session as any other: its end runs on time that moves again.
  if (code == kEscapeKey) {
    // Unpausing first lets the end of the session run, and the voice stops at once; the key then
    // goes to the engine like any other.
    SetPaused(false);
    if (narrator_) narrator_->Stop();
  }
  HandleKeyDown(ctx_.state, code);
}

void SessionWindow::OnKeyUp(int code) {
  // A pause key's release is dropped too, so the engine never sees a lone key-up.
  if (std::ranges::find(kPauseKeys, code) != std::end(kPauseKeys)) return;
  HandleKeyUp(ctx_.state, code);
}

void SessionWindow::SetPaused(bool paused) {
  // A repeated call, or a call after the end, does nothing.
  if (paused == Paused() || ended_) return;
  if (paused) {
    clock_.Freeze();
    // Only players that are playing are paused and remembered, so resuming leaves stopped ones
    // stopped.
    for (MediaPlayer* player : {views_.video.get(), views_.background.get(), views_.custom.get()}) {
      if (player->PlayState() == MediaPlayer::kPlaying) {
        player->Pause();
        pausedPlayers_.push_back(player);
      }
    }
    // Flash is stopped, not paused, and is played again on resume only if it was visible.
    flashPaused_ = views_.flash->Visible();
    if (flashPaused_) views_.flash->Stop();
    if (narrator_) narrator_->Pause();
    views_.window->ShowNote(kPausedNote);
    return;
  }
  // Resume undoes the pause in reverse order, thawing the clock last.
  if (narrator_) narrator_->Resume();
  views_.window->ShowNote("");
  for (MediaPlayer* player : pausedPlayers_) player->Play();
  pausedPlayers_.clear();
  if (flashPaused_) views_.flash->Play();
  flashPaused_ = false;
  clock_.Thaw();
}

void SessionWindow::SetReadAloud(bool on) {
  // Reading aloud needs a narrator; without one it stays off, whatever is asked.
  readAloud_ = on && narrator_ != nullptr;
  if (!readAloud_ && narrator_) narrator_->Stop();
  textDisplay_.SetNarrator(readAloud_ ? narrator_.get() : nullptr, ctx_.preferences.PaceByVoice());
}

void SessionWindow::CentreText() {
  // Text is centred only in text-only mode.
  if (ctx_.config.Value(Setting::chkTextOnly) > 0) textDisplay_.Center();
}

void SessionWindow::KeepTextCentred() {
  const Bounds place = views_.window->Geometry();
  // Only a move triggers recentring; a resize comes through OnResized.
  if (place.left == lastPlace_.left && place.top == lastPlace_.top) return;
  lastPlace_ = place;
  CentreText();
}

void SessionWindow::OnResized() {
  CentreText();
  if (views_.video->Visible()) {
    const Bounds window = views_.window->Geometry();
    const int32_t zoom = ctx_.config.Value(Setting::SliderVideoZoom);
    // Zoom is a percentage of the window: 12000 by 9000 twips at 80 gives 9600 by 7200, placed at
    // 1200, 900 to stay centred.
    const int32_t width = window.width * zoom / 100;
    const int32_t height = window.height * zoom / 100;
    views_.video->SetGeometry(
        {(window.width - width) / 2, (window.height - height) / 2, width, height});
  }
}

}  // namespace sylvor
