// The desktop program as its main() assembles it (offscreen platform).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include "app/qt/DesktopProgram.h"
#include "platform/ErrorReporter.h"
#include "platform/virtual/VirtualPlatform.h"
#include "rituals/qt/BookOfShadows.h"
#include "rituals/qt/CalendarWindow.h"
#include "rituals/qt/RitualPage.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"
#include "support/SessionFixtures.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

// Returns the first visible top-level widget of this type, or null; windows that are hidden but
// still exist are skipped.
template <typename Window>
Window* OpenWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<Window*>(widget); window != nullptr && window->isVisible()) {
      return window;
    }
  }
  return nullptr;
}

// Counts only visible windows, so the test can check that a second open reuses the first window.
template <typename Window>
int OpenWindowsOf() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (dynamic_cast<Window*>(widget) != nullptr && widget->isVisible()) ++count;
  }
  return count;
}

TEST(DesktopProgram, WiresThePagesAndWindowsAndSavesAWaitingSettingWhenItEnds) {
  test::TempFolder folder;
  const ProgramFolder home = test::MakeProgramFolder(folder);
  {
    DesktopProgram program(home, {});
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(program.Window().isVisible());

    // The button is found by its object name; clicking it should make the Book of Shadows the
    // current page of the stack.
    program.Window().findChild<QPushButton*>("UseBookOf")->click();
    EXPECT_NE(dynamic_cast<BookOfShadows*>(
                  program.Window().findChild<QStackedWidget*>()->currentWidget()),
              nullptr);

    program.OpenSettings();
    program.OpenSettings();
    // Two calls to OpenSettings must leave a single visible settings window.
    EXPECT_EQ(OpenWindowsOf<SettingsWindow>(), 1);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* settings = dynamic_cast<SettingsWindow*>(widget)) {
        // The checkbox's object name is the preference key. The test expects ReduceFlashing to be
        // true after one click, so it starts off in a fresh folder.
        settings->findChild<QCheckBox*>(QString(kReduceFlashingPreference.data()))->click();
      }
    }
    EXPECT_TRUE(program.Parts().config.ReduceFlashing);
  }
  // The change was still waiting to be saved when the program ended.
  VirtualPlatform platform;
  ErrorReporter reporter(platform.dialogs);
  // A fresh store on the same folder reads what the ended program wrote; its errors go through the
  // virtual platform's dialogs.
  const SettingsStore store(home, reporter);
  EXPECT_TRUE(ReadPreferences(store).ReduceFlashing());
}

// The main window's sabbat line and an open Calendar follow the hemisphere the moment the
// Practice page changes it.
TEST(DesktopProgram, TheHemisphereTurnsTheWheelAtOnce) {
  using namespace std::chrono;
  test::TempFolder folder;
  const ProgramFolder home = test::MakeProgramFolder(folder);
  DesktopProgram program(home, {});
  ASSERT_TRUE(program.Start());
  const FixedTimeZone utc{seconds(0)};
  YearPanel& year = program.Window().Year();
  // The panel's zone and clock are replaced with UTC and 15 January 2024 at noon, so its text is
  // fixed; Refresh applies them.
  year.zone = &utc;
  year.now = [] { return Instant(sys_days(std::chrono::year(2024) / 1 / 15) + hours(12)); };
  year.Refresh();
  const auto* line = year.findChild<QPushButton*>("nextSabbat");
  // In the north, the next sabbat after 15 January is Imbolc on 1 February, which is a Thursday in
  // 2024.
  EXPECT_EQ(line->text(), "Next sabbat: Imbolc, Thursday 1 February");

  program.OpenCalendar();
  CalendarWindow* calendar = OpenWindow<CalendarWindow>();
  ASSERT_NE(calendar, nullptr);
  calendar->ShowDay(std::chrono::year(2024) / 2 / 1);
  const auto* day = calendar->findChild<QListWidget*>("dayItems");
  EXPECT_EQ(day->item(0)->text(), "Imbolc (sabbat)");

  program.OpenSettings();
  SettingsWindow* settings = OpenWindow<SettingsWindow>();
  ASSERT_NE(settings, nullptr);
  auto* south = settings->findChild<QCheckBox*>(QString(kSouthernHemispherePreference.data()));
  ASSERT_NE(south, nullptr);
  // In the south each sabbat takes the northern date half a Wheel away, so Lughnasadh falls on 1
  // February.
  south->click();
  // The same line and list widgets are read again with no Refresh call, showing that both update
  // in place when the setting changes.
  EXPECT_EQ(line->text(), "Next sabbat: Lughnasadh, Thursday 1 February");
  EXPECT_EQ(day->item(0)->text(), "Lughnasadh (sabbat)");

  south->click();
  EXPECT_EQ(line->text(), "Next sabbat: Imbolc, Thursday 1 February");
}

// On a sabbat's day the main window's line opens its rite, whose start button loads it for
// "Start Ritual".
TEST(DesktopProgram, OnItsDayTheSabbatLineOpensTheRite) {
  using namespace std::chrono;
  test::TempFolder folder;
  const ProgramFolder home = test::MakeProgramFolder(folder);
  for (const char* file :
       {"spells/yule.txt", "videos/candle.avi", "subliminals/defaultsub.txt", "audio/22.mp3"}) {
    // The files are left empty; the test checks only the spell and video file names after start.
    folder.Write(file, "");
  }
  DesktopProgram program(home, {});
  ASSERT_TRUE(program.Start());
  const FixedTimeZone utc{seconds(0)};
  YearPanel& year = program.Window().Year();
  year.zone = &utc;
  // The test expects this morning, in UTC, to be on Yule's day, so the line offers the rite
  // instead of naming a date.
  year.now = [] { return Instant(sys_days(std::chrono::year(2026) / 12 / 21) + hours(9)); };
  year.Refresh();
  auto* line = year.findChild<QPushButton*>("nextSabbat");
  ASSERT_EQ(line->text(), "Today is Yule: begin its rite");
  line->click();
  RitualPage* rite = nullptr;
  // Several pages may carry this object name, so the visible one is taken.
  for (RitualPage* page : OpenWindow<CalendarWindow>()->findChildren<RitualPage*>("sabyule")) {
    if (page->isVisible()) rite = page;
  }
  ASSERT_NE(rite, nullptr);
  rite->findChild<QPushButton*>("start")->click();
  // The configuration holds the bare file names, without their folder.
  EXPECT_EQ(program.Parts().config.SpellFile, "yule.txt");
  EXPECT_EQ(program.Parts().config.VideoFile, "candle.avi");
}

}  // namespace
}  // namespace sylvor
