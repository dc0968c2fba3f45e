/*
 * Stands in for the session's windows, players and sounds without a screen. Each view records what
 * is done to it through the shared EventRecorder, mostly only when a state really changes, and
 * keeps just enough state to answer the session's queries. The media players and the tone measure
 * progress on the VirtualEventLoop's clock and post empty events at their end times, so a wait on
 * the loop advances the clock to those moments. The factory builds a fresh set of views per
 * session, and the newest session window registers its key handlers in the factory so that KeyDown
 * and KeyUp reach it.
 */
#include "platform/virtual/VirtualSessionViews.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

namespace sylvor {

namespace {

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "Hé" is three bytes but
// counts 2, since the byte after 0xC3 is 0xA9 and 0xA9 & 0xC0 is 0x80.
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Uses up to 15 significant digits and drops trailing zeros, so a rate of 1.5 records as 1.5 and
// 2.0 as 2.
std::string NumberText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// Gives left,top,width,height, for example 0,0,1500,1500.
std::string BoundsText(const Bounds& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.width) +
         "," + std::to_string(b.height);
}

// Holds visibility and bounds for views that need nothing more; it starts hidden. The recording
// views below override SetVisible or SetGeometry to record changes, but they still keep these
// fields.
class BasicView : public virtual View {
 public:
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Visible() const override { return visible_; }
  Bounds Geometry() const override { return bounds_; }
  void SetGeometry(const Bounds& bounds) override { bounds_ = bounds; }

 protected:
  bool visible_ = false;
  Bounds bounds_;
};

// Keeps its caption and derives its size from it; the optional callback runs on every caption set,
// including one that leaves the caption unchanged.
class VirtualLabel : public LabelView, public BasicView {
 public:
  explicit VirtualLabel(std::function<void(const std::string&)> onCaption = nullptr)
      : onCaption_(std::move(onCaption)) {}
  void SetCaption(const std::string& caption) override {
    caption_ = caption;
    Measure();
    if (onCaption_) onCaption_(caption_);
  }
  void SetForeColor(int32_t) override {}
  void SetBackColor(int32_t) override {}
  void SetFont(const FontSpec& font) override {
    fontSize_ = font.size;
    Measure();
  }
  const std::string& Caption() const { return caption_; }

 private:
  // Width is characters × font size × 10 and height is font size × 24, or 0 for an empty caption.
  // With the default size 12, a two-character caption measures 240 by 288. Caption and font
  // changes both call this, so the size always follows the latest of them.
  void Measure() {
    bounds_.width = static_cast<int32_t>(
        std::lround(static_cast<float>(CharacterCount(caption_)) * fontSize_ * 10));
    bounds_.height = caption_.empty() ? 0 : static_cast<int32_t>(std::lround(fontSize_ * 24));
  }
  std::function<void(const std::string&)> onCaption_;
  std::string caption_;
  float fontSize_ = 12;
};

// The text window: `show` when a piece goes on screen, `clear` when it is hidden.
class VirtualTextForm : public LabelWindowView, public BasicView {
 public:
  explicit VirtualTextForm(EventRecorder& recorder) : recorder_(recorder) {}
  LabelView& Label() override { return label_; }
  void SetBackColor(int32_t) override {}
  // Records on every call, even when already visible, so each piece leaves its own show event with
  // the caption as it stands then; the caption must be set before this.
  void ShowOnTop() override {
    visible_ = true;
    recorder_.Record({"show", label_.Caption()});
  }
  // Only a change from visible to hidden records clear; hiding a form that is already hidden
  // records nothing.
  void SetVisible(bool visible) override {
    if (visible_ && !visible) recorder_.Record({"clear"});
    visible_ = visible;
  }

 private:
  EventRecorder& recorder_;
  VirtualLabel label_;
};

class VirtualPopup : public LabelWindowView, public BasicView {
 public:
  explicit VirtualPopup(EventRecorder& recorder) : recorder_(recorder) {}
  LabelView& Label() override { return label_; }
  void SetBackColor(int32_t) override {}
  // Every call records the current caption; hiding goes through BasicView and records nothing.
  void ShowOnTop() override {
    visible_ = true;
    recorder_.Record({"popup", label_.Caption()});
  }

 private:
  EventRecorder& recorder_;
  VirtualLabel label_;
};

class VirtualSessionWindow : public SessionWindowView, public BasicView {
 public:
  // open and windowState refer to the factory's fields, so the window publishes its events and
  // state there; the bottom label's callback ties the flash event to the second caption.
  VirtualSessionWindow(EventRecorder& recorder, SessionWindowEvents*& open, int16_t& windowState)
      : recorder_(recorder),
        open_(open),
        windowState_(windowState),
        bottom_([this](const std::string& caption) {
          // A flash records both captions whenever the bottom one is set, so the top caption must
          // be set first; it is skipped only when both are empty.
          if (!top_.Caption().empty() || !caption.empty()) {
            recorder_.Record({"flash", top_.Caption(), caption});
          }
        }) {
    // The newest window takes over key delivery, replacing any earlier window's events.
    open_ = &events_;
  }
  ~VirtualSessionWindow() override {
    // Clears the factory's pointer only if it still points here, so destroying an older window
    // does not cut off a newer one.
    if (open_ == &events_) open_ = nullptr;
  }
  void SetVisible(bool visible) override {
    // Records only a change of visibility.
    if (visible != visible_) recorder_.Record({"window", visible ? "shown" : "hidden"});
    visible_ = visible;
  }
  void SetWindowState(int16_t state) override { windowState_ = state; }
  bool Minimized() const override { return false; }
  void SetCaption(const std::string&) override {}
  LabelView& Subliminal() override { return top_; }
  LabelView& Subliminal2() override { return bottom_; }
  void ShowNote(const std::string& note) override { recorder_.Record({"note", note}); }
  // open_ points at events_, so replacing events_ changes which handlers KeyDown and KeyUp call
  // without registering again.
  void SetEvents(SessionWindowEvents events) override { events_ = std::move(events); }
  // After Close the window gets no more keys, though the object lives on until it is destroyed.
  void Close() override {
    SetVisible(false);
    if (open_ == &events_) open_ = nullptr;
  }

 private:
  EventRecorder& recorder_;
  SessionWindowEvents*& open_;
  int16_t& windowState_;
  SessionWindowEvents events_;
  VirtualLabel top_;
  VirtualLabel bottom_;
};

class VirtualLoadDialog : public ProgressView {
 public:
  explicit VirtualLoadDialog(EventRecorder& recorder) : recorder_(recorder) {}
  // Records on every call; Hide records once, and only after a Show.
  void Show() override {
    shown_ = true;
    recorder_.Record({"loading", "shown"});
  }
  void Hide() override {
    if (shown_) recorder_.Record({"loading", "hidden"});
    shown_ = false;
  }
  // Every value is recorded, repeated ones included.
  void SetValue(int32_t value) override { recorder_.Record({"progress", std::to_string(value)}); }

 private:
  EventRecorder& recorder_;
  bool shown_ = false;
};

// A player that plays every file for 60 seconds of virtual time.
// A player's place and visibility, recorded as `media PLAYER visible|geometry VALUE`.
class RecordedPlayerView : public BasicView {
 public:
  // name is kept as a pointer, not copied; the names passed in this file are string literals.
  RecordedPlayerView(const char* name, EventRecorder& recorder)
      : name_(name), recorder_(recorder) {}
  // Visibility and geometry are recorded only when they change.
  void SetVisible(bool visible) override {
    if (visible != visible_) Record("visible", visible ? "1" : "0");
    visible_ = visible;
  }
  void SetGeometry(const Bounds& bounds) override {
    if (bounds != bounds_) Record("geometry", BoundsText(bounds));
    bounds_ = bounds;
  }

 protected:
  // Play, pause and stop have no value.
  void Record(const char* operation, const std::string& value) {
    recorder_.Record({"media", name_, operation, value});
  }
  void Record(const char* operation) { recorder_.Record({"media", name_, operation}); }

 private:
  const char* name_;
  EventRecorder& recorder_;
};

class VirtualMediaPlayer : public MediaPlayer, public RecordedPlayerView {
 public:
  static constexpr double kDuration = 60;

  VirtualMediaPlayer(const char* name, EventRecorder& recorder, VirtualEventLoop& loop)
      : RecordedPlayerView(name, recorder), loop_(loop) {}

  // Setting a file starts it at 0 at once, and an empty name stops the player instead; the file is
  // recorded either way.
  void SetFileName(const std::string& name) override {
    fileName_ = name;
    Record("file", name);
    playedBefore_ = 0;
    if (name.empty()) {
      playing_ = false;
      state_ = 0;
    } else {
      StartPlaying();
    }
  }
  std::string FileName() const override { return fileName_; }
  // Banks the seconds played at the old rate and restarts the count from now, so only later time
  // runs at the new rate. For example, 10 s banked and then 5000 ms at rate 2 give 20 s.
  void SetRate(double rate) override {
    playedBefore_ = PlayedSeconds();
    playStart_ = loop_.TickCount();
    rate_ = rate;
    Record("rate", NumberText(rate));
    WakeAtEnd();
  }
  double Rate() const override { return rate_; }
  void SetVolume(int32_t volume) override {
    volume_ = volume;
    Record("volume", std::to_string(volume));
  }
  int32_t Volume() const override { return volume_; }
  void SetBalance(int32_t balance) override {
    balance_ = balance;
    Record("balance", std::to_string(balance));
  }
  int32_t Balance() const override { return balance_; }
  void SetPlayCount(int32_t count) override {
    playCount_ = count;
    Record("playcount", std::to_string(count));
    // The end time depends on the count, so it is posted again.
    WakeAtEnd();
  }
  int32_t PlayCount() const override { return playCount_; }
  void SetDisplaySize(int32_t) override {}
  void SetAutoSize(bool) override {}
  void Play() override {
    Record("play");
    // Goes no further without a file or while playing. From stopped or finished (state 0) it
    // starts over at 0; from paused (state 1) it resumes at the seconds that Pause banked.
    if (!fileName_.empty() && PlayState() != kPlaying) {
      if (PlayState() == 0) playedBefore_ = 0;
      StartPlaying();
    }
  }
  void Pause() override {
    Record("pause");
    // Only a playing player pauses; the seconds so far are banked so that Play can resume from
    // them.
    if (PlayState() == kPlaying) {
      playedBefore_ = PlayedSeconds();
      playing_ = false;
      state_ = 1;
    }
  }
  void Stop() override {
    Record("stop");
    playing_ = false;
    playedBefore_ = 0;
    state_ = 0;
  }
  // Wraps the seconds played into one 60 s pass, so 75 s played with a play count of 2 reports 15;
  // once all passes are done it reports 0.
  double CurrentPosition() const override {
    const double played = PlayedSeconds();
    if (Finished(played)) return 0;
    return std::fmod(played, kDuration);
  }
  double Duration() const override { return fileName_.empty() ? 0 : kDuration; }
  // A player still marked playing but past its last pass reports 0, as if stopped, without needing
  // any event at the end; otherwise 1 means paused and 0 stopped.
  int32_t PlayState() const override {
    if (playing_ && Finished(PlayedSeconds())) return 0;
    return playing_ ? kPlaying : state_;
  }

 private:
  void StartPlaying() {
    playing_ = true;
    playStart_ = loop_.TickCount();
    WakeAtEnd();
  }
  // Lets a wait for the end of playback see it come.
  void WakeAtEnd() {
    // Posts an empty event at the end of the last pass: nothing runs, but a wait on the loop
    // advances the clock to it. With count 1, rate 2 and nothing played yet, left is 60 s and the
    // event lands 30000 ms ahead. An endless count or a rate of 0 or below posts nothing.
    if (!playing_ || playCount_ <= 0 || rate_ <= 0) return;
    const double left = kDuration * playCount_ - PlayedSeconds();
    // ceil rounds up, so the clock reaches at least the moment at which Finished holds.
    loop_.Post(loop_.TickCount() + static_cast<int64_t>(std::ceil(left * 1000 / rate_)), [] {});
  }
  // A play count of 0 repeats without end.
  bool Finished(double played) const { return playCount_ > 0 && played >= kDuration * playCount_; }
  // Elapsed virtual ms scaled by the rate, added to the banked seconds; while not playing, only
  // the banked seconds count.
  double PlayedSeconds() const {
    if (!playing_) return playedBefore_;
    return playedBefore_ + static_cast<double>(loop_.TickCount() - playStart_) / 1000.0 * rate_;
  }
  VirtualEventLoop& loop_;
  std::string fileName_;
  double rate_ = 1;
  int32_t volume_ = 0;
  int32_t balance_ = 0;
  int32_t playCount_ = 1;
  bool playing_ = false;
  int32_t state_ = 0;
  int64_t playStart_ = 0;
  double playedBefore_ = 0;
};

class VirtualFlashPlayer : public FlashPlayer, public RecordedPlayerView {
 public:
  explicit VirtualFlashPlayer(EventRecorder& recorder) : RecordedPlayerView("flash", recorder) {}
  // Records only; it keeps no state and plays nothing.
  void SetMovie(const std::string& name) override { Record("file", name); }
  void SetQuality(int32_t quality) override { Record("quality", std::to_string(quality)); }
  void SetLoop(bool loop) override { Record("loop", loop ? "1" : "0"); }
  void Play() override { Record("play"); }
  void Stop() override { Record("stop"); }
};

// The system beep: `beep FREQUENCY MILLISECONDS`, sounding for its length of virtual time.
class VirtualTone : public TonePlayer {
 public:
  VirtualTone(EventRecorder& recorder, VirtualEventLoop& loop) : recorder_(recorder), loop_(loop) {}
  void PlayTone(int32_t frequency, int32_t milliseconds) override {
    recorder_.Record({"beep", std::to_string(frequency), std::to_string(milliseconds)});
    // The beep is recorded even when it cannot sound; only 37 to 32767 Hz with at least 1 ms sets
    // an end time.
    if (frequency < 37 || frequency > 32767 || milliseconds < 1) return;
    end_ = loop_.TickCount() + milliseconds;
    // An empty event at the end lets a wait advance the clock to it, so Sounding turns false
    // there.
    loop_.Post(end_, [] {});
  }
  // A new beep replaces the old end time; before any beep end_ is 0, so it reports silent.
  bool Sounding() const override { return loop_.TickCount() < end_; }

 private:
  EventRecorder& recorder_;
  VirtualEventLoop& loop_;
  int64_t end_ = 0;
};

// The popup picture: `image FILE GEOMETRY` when it is shown, `image hidden` when it goes. Any
// existing file is a picture of 100 x 100 pixels.
class VirtualPicture : public PictureView, public BasicView {
 public:
  explicit VirtualPicture(EventRecorder& recorder) : recorder_(recorder) {}
  // Accepts any existing regular file; a failed check reports through the error code and returns
  // false instead of throwing. Only the file name part is kept for the record, and both sides are
  // set to 1500 while the position is left as it was.
  bool LoadPicture(const std::string& path) override {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    file_ = std::filesystem::path(path).filename().string();
    bounds_.width = bounds_.height = 1500;
    return true;
  }
  void SetVisible(bool visible) override {
    // Showing records on every call with the current bounds, so geometry must be set first; hiding
    // records only when the picture was visible.
    if (visible) {
      recorder_.Record({"image", file_, BoundsText(bounds_)});
    } else if (visible_) {
      recorder_.Record({"image", "hidden"});
    }
    visible_ = visible;
  }

 private:
  EventRecorder& recorder_;
  std::string file_;
};

// The custom visuals box: `custombox GEOMETRY` when it is shown, `custombox hidden`.
class VirtualCustomBox : public BasicView {
 public:
  explicit VirtualCustomBox(EventRecorder& recorder) : recorder_(recorder) {}
  void SetVisible(bool visible) override {
    if (visible != visible_) {
      // The recorded geometry is the bounds at the moment of showing, so they must be set before.
      recorder_.Record({"custombox", visible ? BoundsText(bounds_) : "hidden"});
    }
    visible_ = visible;
  }

 private:
  EventRecorder& recorder_;
};

// The two flasher bars: `bars LEFT RIGHT` (1 shown, 0 hidden) when either changes, and
// `shape N` when the left one, which the right one always follows, takes a shape.
class VirtualBar : public ShapeView, public BasicView {
 public:
  // Shared by the two bars so that each event carries both bars' states.
  struct Pair {
    EventRecorder& recorder;
    bool shown[2] = {false, false};
  };
  VirtualBar(std::shared_ptr<Pair> pair, int index) : pair_(std::move(pair)), index_(index) {}
  void SetVisible(bool visible) override {
    if (visible != visible_) {
      pair_->shown[index_] = visible;
      // For example, showing the left bar while the right one is hidden records bars 1 0.
      pair_->recorder.Record({"bars", pair_->shown[0] ? "1" : "0", pair_->shown[1] ? "1" : "0"});
    }
    visible_ = visible;
  }
  void SetShape(int32_t shape) override {
    // Only the left bar records its shape, so setting both bars records one event.
    if (index_ == 0) pair_->recorder.Record({"shape", std::to_string(shape)});
  }

 private:
  std::shared_ptr<Pair> pair_;
  int index_;
};

class VirtualCover : public CoverView, public BasicView {
 public:
  explicit VirtualCover(EventRecorder& recorder) : recorder_(recorder) {}
  // Records on every call, as Close does.
  void ShowOnTop() override {
    visible_ = true;
    recorder_.Record({"cover", "shown"});
  }
  void Close() override {
    visible_ = false;
    recorder_.Record({"cover", "closed"});
  }

 private:
  EventRecorder& recorder_;
};

}  // namespace

class VirtualSessionViewFactory::Main : public MainWindowControl {
 public:
  explicit Main(EventRecorder& recorder) : recorder_(recorder) {}
  void RequestClose() override { recorder_.Record({"main", "close"}); }
  void Restore() override { recorder_.Record({"main", "shown"}); }
  // Sets the flag that the factory's ExitRequested reads.
  void ExitProgram() override {
    exitRequested_ = true;
    recorder_.Record({"exit"});
  }
  bool exitRequested_ = false;

 private:
  EventRecorder& recorder_;
};

// Each call makes a fresh set; the three media players differ only in the name they record under,
// and they share the loop's clock with the tone.
SessionPlayers MakeRecordingPlayers(EventRecorder& recorder, VirtualEventLoop& loop) {
  SessionPlayers players;
  players.video = std::make_unique<VirtualMediaPlayer>("video", recorder, loop);
  players.background = std::make_unique<VirtualMediaPlayer>("background", recorder, loop);
  players.custom = std::make_unique<VirtualMediaPlayer>("custom", recorder, loop);
  players.flash = std::make_unique<VirtualFlashPlayer>(recorder);
  players.tone = std::make_unique<VirtualTone>(recorder, loop);
  return players;
}

VirtualSessionViewFactory::VirtualSessionViewFactory(EventRecorder& recorder,
                                                     VirtualEventLoop& loop)
    : recorder_(recorder), loop_(loop), main_(std::make_unique<Main>(recorder)) {}

VirtualSessionViewFactory::~VirtualSessionViewFactory() = default;

SessionViews VirtualSessionViewFactory::CreateSessionViews() {
  SessionViews views;
  // Each call builds a new window, which takes over key delivery from any earlier one and writes
  // its state to windowState_.
  views.window = std::make_unique<VirtualSessionWindow>(recorder_, openWindowEvents_, windowState_);
  views.textForm = std::make_unique<VirtualTextForm>(recorder_);
  views.popup = std::make_unique<VirtualPopup>(recorder_);
  views.loadDialog = std::make_unique<VirtualLoadDialog>(recorder_);
  SessionPlayers players = MakeRecordingPlayers(recorder_, loop_);
  views.TakePlayers(std::move(players));
  views.popupPicture = std::make_unique<VirtualPicture>(recorder_);
  views.customBox = std::make_unique<VirtualCustomBox>(recorder_);
  // A fresh pair for each call, so a new session's bars both start hidden.
  auto bars = std::make_shared<VirtualBar::Pair>(VirtualBar::Pair{recorder_});
  views.shape1 = std::make_unique<VirtualBar>(bars, 0);
  views.shape2 = std::make_unique<VirtualBar>(bars, 1);
  return views;
}

std::unique_ptr<CoverView> VirtualSessionViewFactory::CreateCover() {
  return std::make_unique<VirtualCover>(recorder_);
}

std::unique_ptr<Narrator> VirtualSessionViewFactory::CreateNarrator(EventLoop& clock) {
  // No narrator until ReadAloud has supplied the lengths; its timer runs on the clock given here,
  // which need not be loop_.
  if (!narration_) return nullptr;
  return std::make_unique<VirtualNarrator>(recorder_, clock, narration_);
}

MainWindowControl& VirtualSessionViewFactory::MainWindow() {
  return *main_;
}

bool VirtualSessionViewFactory::Download(const std::string& /*url*/,
                                         const std::filesystem::path& /*file*/,
                                         const std::function<bool()>& /*stopRequested*/) {
  return false;
}

void VirtualSessionViewFactory::KeyDown(int code) {
  // Forwards only when a window is open and has set a handler; otherwise the key is dropped.
  if (openWindowEvents_ && openWindowEvents_->keyDown) openWindowEvents_->keyDown(code);
}

void VirtualSessionViewFactory::KeyUp(int code) {
  if (openWindowEvents_ && openWindowEvents_->keyUp) openWindowEvents_->keyUp(code);
}

bool VirtualSessionViewFactory::ExitRequested() const {
  // True once the main window's ExitProgram has run.
  return main_->exitRequested_;
}

}  // namespace sylvor
