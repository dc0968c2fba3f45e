#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "shell/qt/EscapeCloses.h"

namespace sylvor {
namespace {

TEST(EscapeCloses, SmallWindowsCloseTheMainWindowAndTheSessionKeepEscape) {
  QWidget mainWindow;
  mainWindow.setObjectName("frmskinned");
  EscapeCloses closer(&mainWindow);
  qApp->installEventFilter(&closer);

  QWidget page(&mainWindow, Qt::Window);
  page.setObjectName("cersleep");
  auto* field = new QLineEdit(&page);
  QWidget session;
  session.setObjectName("frmHypno");
  for (QWidget* w : {&mainWindow, &page, &session}) w->show();

  QTest::keyClick(field, Qt::Key_Escape);  // from a control inside the page
  EXPECT_FALSE(page.isVisible());
  QTest::keyClick(&mainWindow, Qt::Key_Escape);
  EXPECT_TRUE(mainWindow.isVisible());
  QTest::keyClick(&session, Qt::Key_Escape);
  EXPECT_TRUE(session.isVisible());
  page.show();
  QTest::keyClick(field, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_TRUE(page.isVisible());

  qApp->removeEventFilter(&closer);
}

}  // namespace
}  // namespace sylvor
