#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/KeyNames.h"
#include "session/TextDisplay.h"
#include "support/LateEventLoop.h"
#include "support/TestSession.h"

namespace sylvor {
namespace {

using Pieces = std::vector<std::string>;

TEST(CutPieces, CutsAfterEllipsisFullStopAndCommaKeepingThePunctuation) {
  const std::pair<const char*, Pieces> cases[] = {
      {"Well... I see, you know. Fine", {"Well...", "I see,", "you know.", "Fine"}},
      // While a "... " lies ahead, ". " is no cut point.
      {"Yes. Well... ok", {"Yes. Well...", "ok"}},
      {"Blessed be. ", {"Blessed be."}},
      {"no cut at all", {"no cut at all"}},
      {"", {""}},
      {"a,b.c", {"a,b.c"}},
      {"One, , two", {"One,", ",", "two"}},
  };
  for (const auto& [text, pieces] : cases) EXPECT_EQ(CutPieces(text), pieces) << text;
}

// One piece takes its fade in (64 steps of 16 ms at fade speed 4), its hold (5000 ms) and its
// fade out (64 steps).
constexpr int64_t kPieceMs = 64 * kFadeStepMs + 5000 + 64 * kFadeStepMs;

TEST(ShowText, ShowsEachPieceWhenItsTurnComesAndClearsAtTheEnd) {
  test::TestSession t;
  t.UseScript("<chant> Well... I see, you know. Fine");
  t.Run();
  EXPECT_EQ(t.EventsOf("show"), (std::vector<std::string>{
                                    "0\tshow\tWell...", std::to_string(kPieceMs) + "\tshow\tI see,",
                                    std::to_string(2 * kPieceMs) + "\tshow\tyou know.",
                                    std::to_string(3 * kPieceMs) + "\tshow\tFine"}));
  EXPECT_EQ(t.EventsOf("clear").front(), std::to_string(4 * kPieceMs) + "\tclear");
}

TEST(ShowText, BlankPiecesShowNothingButTakeTheirTimeAndWithoutTextOnlyTextDoesNotHold) {
  test::TestSession t;
  t.UseScript("<chant>\r\n<chant> after");
  t.Run();
  EXPECT_EQ(t.EventsOf("show"),
            (std::vector<std::string>{std::to_string(kPieceMs) + "\tshow\tafter"}));

  // Text-only is never grayed: its rule turns any change into 1, so only a fresh 0 is not 1.
  test::TestSession plain;
  plain.UseScript("<chant> one\r\n<chant> two", false);
  plain.Run();
  EXPECT_EQ(plain.EventsOf("show").back(), std::to_string(2 * 64 * kFadeStepMs) + "\tshow\ttwo");
}

TEST(ShowText, TagsAreNotShown) {
  test::TestSession t;
  t.UseScript("<chant> \\PIT=120\\Breathe \\emp\\deeply \\spd=+20\\now");
  t.Run();
  EXPECT_EQ(t.EventsOf("show"), (std::vector<std::string>{"0\tshow\tBreathe deeply now"}));
}

TEST(ShowText, EscapeDuringAFadeEndsTheTextAtOnceAndTheSession) {
  test::TestSession t;
  t.UseScript("<chant> first, second\r\n<chant> never");
  t.PressKeyAt(500, kEscapeKey);
  t.Run();
  EXPECT_EQ(t.EventsOf("show"), (std::vector<std::string>{"0\tshow\tfirst,"}));
  EXPECT_EQ(t.EventsOf("clear"), (std::vector<std::string>{"500\tclear"}));
  EXPECT_EQ(t.EventsOf("main"), (std::vector<std::string>{"500\tmain\tshown"}));
}

// A text window that notes when each caption and each gray level was set.
class NotingTextForm : public LabelWindowView, public LabelView {
 public:
  explicit NotingTextForm(EventLoop& loop) : loop_(loop) {}
  struct Level {
    int64_t at;
    int32_t level;
  };
  std::vector<int64_t> captions;
  std::vector<Level> levels;
  int64_t hiddenAt = -1;

  LabelView& Label() override { return *this; }
  void SetCaption(const std::string& /*caption*/) override {
    captions.push_back(loop_.TickCount());
  }
  void SetForeColor(int32_t rgb) override { levels.push_back({loop_.TickCount(), rgb & 0xFF}); }
  void SetBackColor(int32_t /*rgb*/) override {}
  void SetFont(const FontSpec& /*font*/) override {}
  void ShowOnTop() override { visible_ = true; }
  void SetVisible(bool visible) override {
    if (visible_ && !visible) hiddenAt = loop_.TickCount();
    visible_ = visible;
  }
  bool Visible() const override { return visible_; }
  Bounds Geometry() const override { return {}; }
  void SetGeometry(const Bounds& /*bounds*/) override {}

 private:
  EventLoop& loop_;
  bool visible_ = false;
};

TEST(ShowText, KeepsItsScheduleWhenEveryStepComesLateShowingTheLevelDueThen) {
  constexpr int64_t kFadeMs = 64 * kFadeStepMs;
  for (const int64_t late : {0, 5, 20, 300}) {
    SCOPED_TRACE(late);
    test::TestSession t;
    t.UseScript("");
    test::LateEventLoop loop(t.platform.loop, late);
    NotingTextForm form(loop);
    const bool stop = false;
    TextDisplay display(form, form, t.program.config, loop, stop);

    display.ShowText("one, two");

    // Each piece starts when the one before ends on schedule, whatever came late; the last
    // wait of a piece may itself end late.
    ASSERT_EQ(form.captions.size(), 2u);
    EXPECT_EQ(form.captions[0], 0);
    EXPECT_GE(form.captions[1], kPieceMs);
    EXPECT_LE(form.captions[1], kPieceMs + late);
    EXPECT_GE(form.hiddenAt, 2 * kPieceMs);
    EXPECT_LE(form.hiddenAt, 2 * kPieceMs + late);

    // Every level shown is the one due at that moment, at most one a frame.
    int fadeLevels = 0;
    int64_t lastAt = -kFadeStepMs;
    for (const NotingTextForm::Level& level : form.levels) {
      if (level.level == 0) continue;  // a piece starts dark
      const int64_t inPiece = level.at % kPieceMs;
      const int32_t due =
          inPiece < kFadeMs
              ? 1 + 4 * static_cast<int32_t>(inPiece / kFadeStepMs)
              : 255 - 4 * static_cast<int32_t>((inPiece - kPieceMs + kFadeMs) / kFadeStepMs);
      EXPECT_EQ(level.level, due) << "at " << level.at;
      EXPECT_GE(level.at - lastAt, kFadeStepMs);
      lastAt = level.at;
      ++fadeLevels;
    }
    // On time every level is shown (64 a fade, four fades); a frame late, at most every other.
    if (late == 0) {
      EXPECT_EQ(fadeLevels, 4 * 64);
    } else if (late >= kFadeStepMs) {
      EXPECT_LE(fadeLevels, 4 * 64 / 2);
    }
  }
}

TEST(PieceFade, GivesTheLevelTheSessionShowsAtEachMoment) {
  // The Settings window's sample plays this schedule: it must be the session's own.
  test::TestSession t;
  t.UseScript("");
  test::LateEventLoop loop(t.platform.loop, 0);
  NotingTextForm form(loop);
  const bool stop = false;
  TextDisplay display(form, form, t.program.config, loop, stop);
  display.ShowText("one");

  const PieceFade fade = PieceFade::Of(t.program.config);
  EXPECT_EQ(fade.LengthMs(), kPieceMs);
  ASSERT_FALSE(form.levels.empty());
  for (const NotingTextForm::Level& level : form.levels) {
    if (level.level == 0) continue;  // a piece starts dark
    EXPECT_EQ(fade.LevelAt(level.at), level.level) << "at " << level.at;
  }
  EXPECT_EQ(fade.LevelAt(kPieceMs / 2), 253);  // held at the last level of the fade in
  EXPECT_EQ(fade.LevelAt(kPieceMs), 0);

  EXPECT_EQ(FadedColor(0x0080FF, 255), 0x0080FF);
  EXPECT_EQ(FadedColor(0xFFFFFF, 0), 0);
  EXPECT_EQ(FadedColor(0xFFFFFF, 128), 128 * 0x010101);
}

// A virtual loop that counts the waits and pumps asked of it once a stop has been requested.
class StopWatchingLoop : public test::LateEventLoop {
 public:
  StopWatchingLoop(VirtualEventLoop& loop, const bool& stop)
      : LateEventLoop(loop, 0), stop_(stop) {}
  int callsAfterStop = 0;
  void PumpEvents() override {
    if (stop_) ++callsAfterStop;
    LateEventLoop::PumpEvents();
  }
  void WaitForEvents(int64_t deadline) override {
    if (stop_) ++callsAfterStop;
    LateEventLoop::WaitForEvents(deadline);
  }

 private:
  const bool& stop_;
};

TEST(ShowText, AStopEndsTheTextAtOnceWithoutAnotherStepOrPiece) {
  test::TestSession t;
  t.UseScript("");
  bool stop = false;
  StopWatchingLoop loop(t.platform.loop, stop);
  NotingTextForm form(loop);
  TextDisplay display(form, form, t.program.config, loop, stop);
  t.platform.loop.Post(500, [&] { stop = true; });

  display.ShowText("first, second");

  EXPECT_EQ(form.captions.size(), 1u);
  EXPECT_EQ(form.levels.back().at, 496);  // the last level set before the stop
  EXPECT_EQ(form.hiddenAt, 500);
  EXPECT_EQ(loop.callsAfterStop, 0);
}

}  // namespace
}  // namespace sylvor
