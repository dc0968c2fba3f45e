#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "platform/qt/SessionSurface.h"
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
  SessionSurface session;  // the session's windows are known by their type
  // A window that only has a session window's name is a small window like any other.
  QWidget namedLikeASession;
  namedLikeASession.setObjectName("frmHypno");
  for (QWidget* w :
       std::initializer_list<QWidget*>{&mainWindow, &page, &session, &namedLikeASession}) {
    w->show();
  }

  QTest::keyClick(field, Qt::Key_Escape);  // from a control inside the page
  EXPECT_FALSE(page.isVisible());
  QTest::keyClick(&mainWindow, Qt::Key_Escape);
  EXPECT_TRUE(mainWindow.isVisible());
  QTest::keyClick(&session, Qt::Key_Escape);
  EXPECT_TRUE(session.isVisible());
  QTest::keyClick(&namedLikeASession, Qt::Key_Escape);
  EXPECT_FALSE(namedLikeASession.isVisible());
  page.show();
  QTest::keyClick(field, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_TRUE(page.isVisible());

  qApp->removeEventFilter(&closer);
}

}  // namespace
}  // namespace sylvor
