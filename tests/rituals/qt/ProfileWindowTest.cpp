/*
 * Tests ProfileWindow, which reads name, trigger and gender from notes/sy.ini through the program
 * store when it is built. It writes those values into the user state it is given, and draws a
 * skinned caption. On save, it writes the fields back to the file and the state and then deletes
 * itself. Each test builds its own TestProgram.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "rituals/qt/ProfileWindow.h"
#include "skin/FrameLayout.h"
#include "skin/qt/CaptionButtonWidget.h"
#include "skin/qt/FramePainter.h"
#include "skin/qt/cNeoClass.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

// Finds a radio button by its exact text, or returns nullptr if none has it.
QRadioButton* Option(QWidget& window, const QString& text) {
  for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
    if (option->text() == text) return option;
  }
  return nullptr;
}

TEST(ProfileWindow, CreatingItReadsTheSettingsIntoTheRunTimeValues) {
  test::TestProgram t;
  t.folder.Write("notes/sy.ini", "");
  // These values are overwritten: construction replaces them with the settings, or with defaults
  // when the file is empty.
  t.program.state.user = {"Changed by a script", "", "", 0};
  ProfileWindow window(t.program.store, t.program.state.user);
  EXPECT_EQ(window.windowTitle(), "Sylvor: Magick Name");
  EXPECT_EQ(window.findChild<QLineEdit*>("name")->text(), "User");
  EXPECT_EQ(window.findChild<QLineEdit*>("name")->toolTip(), "Enter your name here");
  EXPECT_EQ(window.findChild<QLineEdit*>("trigger")->text(), "Sleep");
  EXPECT_TRUE(Option(window, "Male")->isChecked());
  EXPECT_EQ(t.program.state.user.name, "User");
  EXPECT_EQ(t.program.state.user.trigger, "Sleep");
  EXPECT_EQ(t.program.state.user.gender, "Male");
}

TEST(ProfileWindow, AnyGenderButMaleSelectsFemale) {
  test::TestProgram t;
  // Only the exact value "Male" selects Male; the lowercase "male" here selects Female.
  t.folder.Write("notes/sy.ini", "[settings]\r\ngender=male\r\n");
  ProfileWindow window(t.program.store, t.program.state.user);
  EXPECT_TRUE(Option(window, "Female")->isChecked());
  EXPECT_EQ(t.program.state.user.gender, "Female");
}

TEST(ProfileWindow, ItsCaptionIsWholeAndUncut) {
  test::TestProgram t;
  ProfileWindow window(t.program.store, t.program.state.user);
  window.show();
  const cNeoClass* skin = window.findChild<cNeoClass*>();
  ASSERT_NE(skin, nullptr);
  ASSERT_EQ(skin->Window(), &window);
  // The pieces of the caption picture lie side by side: none is drawn over another (a seam).
  int end = 0;
  for (const FrameBlit& blit : FrameBlits(skin->Metrics(), skin->Settings(), window.width(),
                                          window.height(), skin->Resizable())) {
    if (blit.picture != FramePicture::kCaption) continue;
    EXPECT_GE(blit.target.x, end);
    end = blit.target.x + blit.target.width;
  }
  EXPECT_EQ(end, window.width());
  // The leftmost caption button marks where the text band must stop.
  int buttonsLeft = window.width();
  for (const auto* button : window.findChildren<CaptionButtonWidget*>()) {
    buttonsLeft = std::min(buttonsLeft, button->x());
  }
  const QFontMetrics caption(CaptionFont(window.font()));
  const FrameRect band =
      CaptionTextBand(skin->Metrics(), window.width(), buttonsLeft, caption.height());
  EXPECT_GE(band.width, caption.horizontalAdvance("Sylvor: Magick Name"));
}

TEST(ProfileWindow, SaveStoresTheFieldsAndCloses) {
  test::TestProgram t;
  // The window deletes itself when closed, so a QPointer is used to see it become null.
  QPointer<ProfileWindow> window = new ProfileWindow(t.program.store, t.program.state.user);
  window->show();
  window->findChild<QLineEdit*>("name")->setText("Raven");
  window->findChild<QLineEdit*>("trigger")->setText("Deep now");
  Option(*window, "Female")->click();
  // The first QPushButton found is the one that saves.
  window->findChild<QPushButton*>()->click();
  EXPECT_EQ(t.folder.Read("notes/sy.ini"),
            "[settings]\r\nname=Raven\r\ntrigger=Deep now\r\ngender=Female\r\n");
  EXPECT_EQ(t.program.state.user.name, "Raven");
  EXPECT_EQ(t.program.state.user.trigger, "Deep now");
  EXPECT_EQ(t.program.state.user.gender, "Female");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());  // closing discards it
}

}  // namespace
}  // namespace sylvor
