// What a ritual page and the editors do beyond the load itself: the user's preferences on top,
// the estimate on the page and in the main window's status line, and the editors' Preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "platform/qt/QtEventLoop.h"
#include "platform/virtual/VirtualNarrator.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "rituals/qt/BackgroundRun.h"
#include "rituals/qt/CategoryPage.h"
#include "rituals/qt/RitualEditor.h"
#include "rituals/qt/RitualLoading.h"
#include "rituals/qt/RitualsFixture.h"

namespace sylvor {
namespace {

class RitualLoadingTest : public test::RitualsFixture {
 protected:
  RitualLoadingTest() {
    // "Before sleep": a piece of text and a minute and a half of quiet.
    t.folder.Write("spells/evening.txt", "<chant> Good evening\r\n<pause> 90000\r\n");
    context.applyPreferences = [this](Configuration& config) {
      config.SetValue(Setting::sliderTextSpeed, hold);
    };
    context.ritualLoaded = [this](const std::string& ritual, int32_t minutes) {
      loaded.emplace_back(ritual, minutes);
    };
  }

  int32_t hold = 5000;
  std::vector<std::pair<std::string, int32_t>> loaded;
};

TEST_F(RitualLoadingTest, APageShowsHowLongItTakesAndTheLoadSaysSoWithThePreferencesOnTop) {
  CategoryPage catalogue(CategoryPageId::kCeremonies, context);
  Button(catalogue, "Before sleep")->click();
  RitualPage* page = catalogue.findChild<RitualPage*>("cersleep");
  ASSERT_NE(page, nullptr);
  WaitForBackgroundRuns();  // the estimate runs on a thread of its own
  EXPECT_EQ(page->findChild<QLabel*>("estimate")->text(), "about 2 min");

  hold = 20000;
  Button(*page, "Before sleep")->click();
  EXPECT_EQ(t.program.config.Value(Setting::sliderTextSpeed), 20000);
  WaitForBackgroundRuns();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0], (std::pair<std::string, int32_t>{"Before sleep", 2}));
  EXPECT_EQ(page->findChild<QLabel*>("estimate")->text(), "about 2 min");
}

TEST_F(RitualLoadingTest, EstimatesFollowTheReadingPace) {
  const RitualChoice ritual{"Before sleep", "evening.txt", "visualization.avi", "defaultsub.txt"};
  t.folder.Write("spells/evening.txt",
                 "<chant> One, two, three, four, five, six, seven, eight\r\n<pause> 60000\r\n");
  hold = 100;
  const int32_t quick = EstimateMinutes(context, ritual);
  hold = 20000;
  EXPECT_EQ(EstimateMinutes(context, ritual) - quick, 3);  // eight pieces of 20 s more
}

// A ritual whose estimate would take days (a loop that crawls) is cut at the budget: the length
// is unknown, the page says so, and the window answered all along.
TEST_F(RitualLoadingTest, AnEstimatePastItsBudgetSaysTheLengthIsUnknown) {
  t.folder.Write("spells/evening.txt", "top:\r\n<pause> 1\r\n<gotolabel> top\r\n");
  // A budget this loop always outlasts, however fast the machine.
  context.estimateBudget = std::chrono::milliseconds(20);
  CategoryPage catalogue(CategoryPageId::kCeremonies, context);
  Button(catalogue, "Before sleep")->click();
  RitualPage* page = catalogue.findChild<RitualPage*>("cersleep");
  ASSERT_NE(page, nullptr);
  Button(*page, "Before sleep")->click();
  // The load itself is done before the estimate ends.
  EXPECT_EQ(t.program.config.Value(Setting::sliderTextSpeed), 5000);
  EXPECT_TRUE(loaded.empty());
  WaitForBackgroundRuns();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0], (std::pair<std::string, int32_t>{"Before sleep", 0}));
  EXPECT_EQ(page->findChild<QLabel*>("estimate")->text(), "length unknown");
}

TEST_F(RitualLoadingTest, PreviewRunsTheRowsUnsavedUntilEscape) {
  QtEventLoop loop;
  VirtualPlatform players;
  context.loop = &loop;
  context.user = &t.program.state.user;
  context.players = [&players](QWidget*) {
    return MakeRecordingPlayers(players.recorder, players.loop);
  };
  int saves = 0;
  RitualEditor editor(
      RitualEditor::Kind::kCreate, {},
      [&saves](const RitualDraft&) {
        ++saves;
        return StoreStatus{};
      },
      context);
  editor.findChild<QListWidget*>("rows")->addItem("<chant> Hail and welcome");
  editor.findChild<QListWidget*>("rows")->addItem("<pause> 20000");
  // As the Book of Shadows runs it: modal, so that only the preview's own window gets keys.
  editor.setModal(true);
  editor.show();

  std::vector<std::string> seen;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&seen] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "TextForm" && w->isVisible()) {
        const std::string text = w->findChild<QLabel*>()->text().toStdString();
        if (seen.empty() || seen.back() != text) seen.push_back(text);
      }
    }
  });
  watcher.start(5);
  // Escape pressed on the session window, through the window system as a user's key comes,
  // ends the preview long before its pause would.
  QTimer::singleShot(1500, [] {
    for (QWidget* w : QApplication::allWidgets()) {
      if (w->objectName() == "frmHypno" && w->isVisible()) {
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
      }
    }
  });
  const auto started = std::chrono::steady_clock::now();
  Button(editor, "Preview")->click();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
  EXPECT_EQ(seen, std::vector<std::string>{"Hail and welcome"});
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(std::filesystem::exists(t.folder.Path() / "spells" / ".txt"));
  // The program's own configuration is not the preview's.
  EXPECT_EQ(t.program.config.InductionFile, "");
}

TEST_F(RitualLoadingTest, PreviewReadsAloudWhenTheUserReadsRitualsAloud) {
  QtEventLoop loop;
  VirtualPlatform players;
  context.loop = &loop;
  context.players = [&players](QWidget*) {
    return MakeRecordingPlayers(players.recorder, players.loop);
  };
  std::vector<std::string> said;
  context.narrators = [&said, &players](EventLoop& clock) {
    return std::make_unique<VirtualNarrator>(players.recorder, clock, [&said](const Utterance& u) {
      said.push_back(u.Words());
      return 500;
    });
  };
  hold = 300;
  Preferences preferences;
  context.preferences = &preferences;
  RitualEditor editor(
      RitualEditor::Kind::kCreate, {}, [](const RitualDraft&) { return StoreStatus{}; }, context);
  editor.findChild<QListWidget*>("rows")->addItem("<chant> Hail and welcome");
  editor.setModal(true);
  editor.show();

  Button(editor, "Preview")->click();  // the session ends by itself
  EXPECT_TRUE(said.empty());
  preferences.Set(kReadAloudPreference, "1");
  Button(editor, "Preview")->click();
  EXPECT_EQ(said, std::vector<std::string>{"Hail and welcome"});
}

}  // namespace
}  // namespace sylvor
