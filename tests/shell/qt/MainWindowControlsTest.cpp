// The main window's part in the user's control of sessions: "Settings" under "Name", the quiet
// status line, and the first-session notice before the first session ever.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/qt/QtEventLoop.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/Program.h"
#include "shell/FlashNotice.h"
#include "shell/qt/MainWindow.h"
#include "support/SessionFixtures.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

// Members are built in order, so folder, loop and recording exist before program and window use
// them.
struct Fixture {
  test::TempFolder folder;
  QtEventLoop loop;
  VirtualPlatform recording;
  Program program{test::MakeProgramFolder(folder), loop, recording.dialogs};
  // Media players made for the window record into the same recorder as the dialogs, so notices and
  // media appear in one event list.
  MainWindow window{
      program.ForSession(), recording.dialogs,
      [this](QWidget*) { return MakeRecordingPlayers(recording.recorder, recording.loop); },
      nullptr};

  // A session of one short line and nothing else.
  void UseARiteOfOneLine() {
    // Sets a full path to the rite, leaves only the induction on, and uses a fade speed of 30.
    folder.Write("spells/rite.txt", "<chant> Hail\r\n");
    Configuration& config = program.config;
    config.InductionFile = (folder.Path() / "spells" / "rite.txt").string();
    test::OnlyTheInduction(config);
    config.SetValue(Setting::sliderTextFadeSpeed, 30);
  }
};

TEST(MainWindowControls, SettingsSitsUnderNameAndOpensTheSettingsWindow) {
  Fixture f;
  int opened = 0;
  f.window.openSettings = [&opened] { ++opened; };
  f.window.Startup({});
  auto* name = f.window.findChild<QPushButton*>("cmdSetup");
  auto* settings = f.window.findChild<QPushButton*>("cmdSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->accessibleName(), "Settings");
  // Same left edge as Name, and placed below its bottom.
  EXPECT_EQ(settings->geometry().left(), name->geometry().left());
  EXPECT_GT(settings->geometry().top(), name->geometry().bottom());
  // The keyboard reaches it right after "Name".
  EXPECT_EQ(name->nextInFocusChain(), settings);
  settings->click();
  EXPECT_EQ(opened, 1);
}

TEST(MainWindowControls, TheStatusLineIsQuietAndHiddenWhenEmpty) {
  Fixture f;
  f.window.Startup({});
  auto* status = f.window.findChild<QLabel*>("status");
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->isVisible());
  f.window.ShowStatus("Loaded: Before sleep (about 2 min)");
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->text(), "Loaded: Before sleep (about 2 min)");
  EXPECT_EQ(status->accessibleName(), status->text());
  f.window.ShowStatus("");
  EXPECT_FALSE(status->isVisible());
}

TEST(MainWindowControls, TheFirstSessionEverIsPrecededByTheFlashNoticeOnce) {
  Fixture f;
  f.UseARiteOfOneLine();
  // The hook runs before each session started from the window. ShowFlashNoticeOnce remembers the
  // notice, so two starts still show it once.
  f.window.SetBeforeSession([&f] { ShowFlashNoticeOnce(f.program.store, f.recording.dialogs); });
  f.window.Startup({});
  f.window.StartRitual();
  f.window.StartRitual();
  int notices = 0;
  for (const std::string& line : f.recording.recorder.Lines()) {
    if (line.find("Reduce flashing") != std::string::npos) ++notices;
  }
  EXPECT_EQ(notices, 1);
}

TEST(MainWindowControls, ARitualTheCommandLineStartsIsNotHeldUpByTheNotice) {
  Fixture f;
  f.UseARiteOfOneLine();
  int notices = 0;
  f.window.SetBeforeSession([&notices] { ++notices; });
  // /go and /exit start the ritual without calling the hook and leave the window asking to quit.
  f.window.Startup({"/go", "/exit"});
  EXPECT_EQ(notices, 0);
  EXPECT_TRUE(f.window.QuitRequested());
}

}  // namespace
}  // namespace sylvor
