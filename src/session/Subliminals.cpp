/*
 * Drives the session's subliminals on four timers. Popup cycles show a random line of the
 * subliminals section at a random place on the screen, and a second timer hides each popup. Edge
 * flashers show two checked phrases at the top and bottom of the session window, and a one-shot
 * timer hides the popup picture. Each tick reads the timing and the configuration as they are
 * then, and reseeds the engine's random numbers from the loop's tick count before drawing.
 */
#include "session/Subliminals.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/TextUtil.h"

namespace sylvor {

namespace {

// Popups are hidden by moving them this far off screen, not by hiding the window.
constexpr int32_t kOffScreen = -1000;
// Twips between each flasher and the window's top or bottom edge.
constexpr int32_t kFlasherMargin = 120;
// With "Reduce flashing" a popup cycle is at least this long: three popups a second at most.
constexpr int32_t kCalmCycleMs = 334;
// The popup cycle's first tick, whether the session or <subon> starts it; each tick then sets
// the cycle time.
constexpr int32_t kFirstPopupTick = 100;

// The two tables run in step: check i enables text i.
constexpr Setting kFlashChecks[] = {Setting::chkFlash1, Setting::chkFlash2, Setting::chkFlash3,
                                    Setting::chkFlash4, Setting::chkFlash5, Setting::chkFlash6,
                                    Setting::chkFlash7, Setting::chkFlash8};
constexpr TextSetting kFlashTexts[] = {
    TextSetting::txtFlash1, TextSetting::txtFlash2, TextSetting::txtFlash3, TextSetting::txtFlash4,
    TextSetting::txtFlash5, TextSetting::txtFlash6, TextSetting::txtFlash7, TextSetting::txtFlash8};

FontSpec FontOf(const TextStyle& style) {
  return {style.fontName, style.fontSize, style.fontBold, style.fontItalic};
}

}  // namespace

Subliminals::Subliminals(SessionViews& views, const Configuration& config, EngineState& state,
                         const ScreenSize& screen, EventLoop& loop)
    : views_(views), config_(config), state_(state), screen_(screen), loop_(loop) {
  popupTimer_ = loop.CreateTimer([this] { PopupTick(); });
  popupTimer_->SetInterval(kFirstPopupTick);
  popupEndTimer_ = loop.CreateTimer([this] { PopupEnd(); });
  flasherTimer_ = loop.CreateTimer([this] { FlasherTick(); });
  // Hides the picture once and switches itself off; ShowPicture arms it again.
  pictureTimer_ = loop.CreateTimer([this] {
    views_.popupPicture->SetVisible(false);
    pictureTimer_->SetEnabled(false);
  });
}

// Truncates count times the next random number: 5 times 0.73 gives 3.
int32_t Subliminals::RandomBelow(int32_t count) {
  return static_cast<int32_t>(count * state_.NextRandom());
}

void Subliminals::StyleWindows() {
  const TextStyle& popup = config_.Style(SampleLabel::lblPopupSample);
  LabelView& popupLabel = views_.popup->Label();
  popupLabel.SetForeColor(popup.foreColor);
  popupLabel.SetFont(FontOf(popup));
  views_.popup->SetBackColor(popup.backColor);

  const TextStyle& flasher = config_.Style(SampleLabel::lblFlasherSample);
  // Both flasher labels share one style, and their captions start empty.
  for (LabelView* label : {&views_.window->Subliminal(), &views_.window->Subliminal2()}) {
    label->SetForeColor(flasher.foreColor);
    label->SetBackColor(flasher.backColor);
    label->SetFont(FontOf(flasher));
    label->SetCaption("");
  }
}

void Subliminals::PlaceFlashers() {
  const Bounds window = views_.window->Geometry();
  LabelView& top = views_.window->Subliminal();
  LabelView& bottom = views_.window->Subliminal2();
  const Bounds t = top.Geometry();
  const Bounds b = bottom.Geometry();
  // Centres each label across the window: a 4000-twip label in a 15360-twip window gets left 5680.
  top.Move((window.width - t.width) / 2, kFlasherMargin);
  bottom.Move((window.width - b.width) / 2, window.height - b.height - kFlasherMargin);
}

void Subliminals::PopupTick() {
  // With ReduceFlashing, a positive cycle time is raised to at least 334 ms; a cycle time of 0 is
  // used as it is.
  const bool calm = config_.ReduceFlashing && timing.cycleTime > 0;
  popupTimer_->SetInterval(calm ? std::max(timing.cycleTime, kCalmCycleMs) : timing.cycleTime);
  // Each tick first hides the previous popup.
  views_.popup->Move(kOffScreen, kOffScreen);
  // In a subliminals-only session the session window is hidden on every tick.
  if (config_.Checked(Setting::optSessionSubliminal)) views_.window->SetVisible(false);

  state_.Reseed(loop_.TickCount());
  // A message shows only when cyclesPerMessage times the random number truncates to 0: with 4, a
  // draw of 0.2 gives 0.8 and shows, while 0.3 gives 1.2 and skips.
  if (static_cast<int64_t>(timing.cyclesPerMessage * state_.NextRandom()) != 0) return;
  // The line is drawn among the lines the subliminals section holds now.
  const SectionTables& sections = state_.sections;
  const int32_t lines = sections.lineCount[section::kSubliminals];
  if (lines <= 0) return;
  // Lines are numbered from 1, so RandomBelow's 0-based draw is shifted by one.
  const std::string text(sections.Line(section::kSubliminals, RandomBelow(lines) + 1));
  if (TrimBlanks(text).empty()) return;

  LabelView& label = views_.popup->Label();
  label.SetCaption(text);
  // The label is placed at the window's corner and its size read back to size the popup window.
  label.Move(0, 0);
  const Bounds size = label.Geometry();
  Bounds window{0, 0, size.width, size.height};
  // Picks a random place on the screen: a screen 15360 wide, a label 3000 wide and a draw of 0.5
  // give left 6181.
  window.left = static_cast<int32_t>((screen_.width - size.width) * state_.NextRandom()) + 1;
  window.top = static_cast<int32_t>((screen_.height - size.height) * state_.NextRandom()) + 1;
  views_.popup->SetGeometry(window);
  views_.popup->ShowOnTop();
  // PopupEnd hides the popup after the show time and stops its own timer.
  popupEndTimer_->SetInterval(timing.showTime);
  popupEndTimer_->SetEnabled(true);
}

void Subliminals::PopupEnd() {
  views_.popup->Move(kOffScreen, kOffScreen);
  popupEndTimer_->SetEnabled(false);
}

void Subliminals::FlasherTick() {
  if (config_.ReduceFlashing) return;  // no edge phrases at all
  std::vector<const std::string*> phrases;
  // Keeps pointers into the configuration's texts, so no phrase is copied.
  for (size_t i = 0; i < std::size(kFlashChecks); ++i) {
    if (config_.Checked(kFlashChecks[i])) phrases.push_back(&config_.Text(kFlashTexts[i]));
  }
  if (phrases.empty()) return;
  state_.Reseed(loop_.TickCount());
  // Top and bottom each draw from the same checked phrases, so they can match.
  const std::string& top = *phrases[RandomBelow(static_cast<int32_t>(phrases.size()))];
  state_.Reseed(loop_.TickCount());
  const std::string& bottom = *phrases[RandomBelow(static_cast<int32_t>(phrases.size()))];
  views_.window->Subliminal().SetCaption(top);
  views_.window->Subliminal2().SetCaption(bottom);
  // The labels size themselves to the new phrases; keep them centred.
  PlaceFlashers();
}

}  // namespace sylvor
