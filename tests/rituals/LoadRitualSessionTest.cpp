/*
 * Checks how LoadRitualSession fills a Configuration from a page's script, video and subliminals
 * names: which file names it stores, which settings it resets and keeps, and what it reports. The
 * fixture gives each test a program folder that holds every catalogue page's files plus
 * audio/22.mp3. Load looks a page up by name and passes its three files on. Events record what the
 * user would have been shown, and most tests expect none.
 */
#include <gtest/gtest.h>

#include "rituals/Catalogue.h"
#include "rituals/LoadRitualSession.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

// A program folder holding every file the catalogue names.
class LoadRitualSessionTest : public testing::Test {
 protected:
  // With every named file present, any report a test sees comes from a file that the test removed
  // itself.
  LoadRitualSessionTest() {
    for (const RitualPageSpec& page : RitualPages()) {
      t.folder.Write("spells/" + page.script, "<chant> x\r\n");
      t.folder.Write("videos/" + page.video, "");
      t.folder.Write("subliminals/" + page.subliminals, "word\r\n");
    }
    t.folder.Write("audio/22.mp3", "");
  }
  void Load(std::string_view pageName) {
    const RitualPageSpec* page = FindRitualPage(pageName);
    ASSERT_NE(page, nullptr);
    LoadRitualSession(config(), page->script, page->video, page->subliminals);
  }
  Configuration& config() { return t.program.config; }

  test::TestProgram t;
};

TEST_F(LoadRitualSessionTest, ChoosesThePagesFilesAndLaterPagesReplaceThem) {
  Load("cermind");
  EXPECT_EQ(config().SpellFile, "mind.txt");
  // The audio file is set even though LoadRitualSession is given no audio name.
  EXPECT_EQ(config().AudioFile, "22.mp3");
  EXPECT_EQ(config().VideoFile, "space.avi");
  EXPECT_EQ(config().SubliminalsFile, "power.txt");
  Load("cersleep");
  EXPECT_EQ(config().SpellFile, "evening.txt");
  EXPECT_EQ(config().VideoFile, "visualization.avi");
  EXPECT_EQ(config().SubliminalsFile, "defaultsub.txt");
  EXPECT_TRUE(t.Events().empty());
}

TEST_F(LoadRitualSessionTest, ARitualHasNoEdgePhrasesButKeepsItsSubliminals) {
  config().SetValue(Setting::chkFlash2, 1);
  config().SetValue(Setting::chkFlash7, 1);
  config().SetValue(Setting::chkEnableSubliminals, 1);
  Load("cersleep");
  // chkFlash1 to chkFlash8 are consecutive Setting values. All eight are cleared, not only the two
  // that were set.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(config().Value(static_cast<Setting>(static_cast<int>(Setting::chkFlash1) + i)), 0)
        << "chkFlash" << i + 1;
  }
  EXPECT_EQ(config().Value(Setting::chkEnableSubliminals), 1);
  EXPECT_EQ(config().SubliminalsFile, "defaultsub.txt");
}

TEST_F(LoadRitualSessionTest, LoadingTwiceLeavesWhatLoadingOnceLeaves) {
  config().SetValue(Setting::chkEnableCustom, 1);
  Load("cersol");
  // This snapshots every setting from 0 to kCount - 1, so that the second load can be compared
  // setting by setting.
  std::vector<int32_t> once;
  for (int i = 0; i < static_cast<int>(Setting::kCount); ++i) {
    once.push_back(config().Value(static_cast<Setting>(i)));
  }
  EXPECT_EQ(config().Value(Setting::chkEnableCustom), 0);  // the preset's defaults apply
  Load("cersol");
  for (int i = 0; i < static_cast<int>(Setting::kCount); ++i) {
    EXPECT_EQ(config().Value(static_cast<Setting>(i)), once[i]) << i;
  }
  EXPECT_EQ(config().SpellFile, "help.txt");
}

TEST_F(LoadRitualSessionTest, ClearedSpellBoxStillSelectsTheScript) {
  // Suggestions are off, yet the script is still chosen and the setting is left as it was.
  config().SetValue(Setting::chkEnableSuggestions, 0);
  Load("cerrede");
  EXPECT_EQ(config().SpellFile, "rede.txt");
  EXPECT_EQ(config().Value(Setting::chkEnableSuggestions), 0);
}

TEST_F(LoadRitualSessionTest, AMissingScriptIsReportedOnceAndTheRestIsStillChosen) {
  Load("cermind");
  // The script is removed after the first load, so SpellFile still holds the earlier mind.txt.
  std::filesystem::remove(t.folder.Path() / "spells/evening.txt");
  Load("cersleep");
  const std::vector<std::string> events = t.Events();
  ASSERT_EQ(events.size(), 1u);
  // rfind with position 0 tests only whether the event begins with this text.
  EXPECT_EQ(
      events[0].rfind("message\t48\tSpell file \"evening.txt\" not found. Please reload Sylvor", 0),
      0u)
      << events[0];
  EXPECT_EQ(config().SpellFile, "mind.txt");
  EXPECT_EQ(config().VideoFile, "visualization.avi");
  EXPECT_EQ(config().SubliminalsFile, "defaultsub.txt");
}

TEST_F(LoadRitualSessionTest, AScriptSavedDuringTheRunIsFound) {
  Load("cermind");
  t.folder.Write("spells/Saved just now.txt", "<chant> hi\r\n");
  // Files are looked up on disk at load time, so a script written after the folder was set up is
  // accepted.
  LoadRitualSession(config(), "Saved just now.txt", "space.avi", "defaultsub.txt");
  EXPECT_EQ(config().SpellFile, "Saved just now.txt");
  EXPECT_TRUE(t.Events().empty());
}

}  // namespace
}  // namespace sylvor
