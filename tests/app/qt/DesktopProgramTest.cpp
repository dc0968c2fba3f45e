// The desktop program as its main() assembles it (offscreen platform).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>

#include "app/qt/DesktopProgram.h"
#include "platform/ErrorReporter.h"
#include "platform/virtual/VirtualPlatform.h"
#include "rituals/qt/BookOfShadows.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"
#include "support/SessionFixtures.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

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

    program.Window().findChild<QPushButton*>("UseBookOf")->click();
    EXPECT_NE(dynamic_cast<BookOfShadows*>(
                  program.Window().findChild<QStackedWidget*>()->currentWidget()),
              nullptr);

    program.OpenSettings();
    program.OpenSettings();
    EXPECT_EQ(OpenWindowsOf<SettingsWindow>(), 1);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* settings = dynamic_cast<SettingsWindow*>(widget)) {
        settings->findChild<QCheckBox*>(QString(kReduceFlashingPreference.data()))->click();
      }
    }
    EXPECT_TRUE(program.Parts().config.ReduceFlashing);
  }
  // The change was still waiting to be saved when the program ended.
  VirtualPlatform platform;
  ErrorReporter reporter(platform.dialogs);
  const SettingsStore store(home, reporter);
  EXPECT_TRUE(ReadPreferences(store).ReduceFlashing());
}

}  // namespace
}  // namespace sylvor
