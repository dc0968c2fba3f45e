// The ritual windows in the program's skin.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "rituals/qt/ProfileWindow.h"
#include "rituals/qt/RitualEditor.h"
#include "rituals/qt/RitualPage.h"
#include "rituals/qt/RitualsFixture.h"
#include "skin/qt/CaptionButtonWidget.h"

namespace sylvor {
namespace {

using SkinnedRitualWindows = test::RitualsFixture;

// Collects the accessible names in the order findChildren returns the buttons, so each expected
// list in the test below must match that order, such as "Close" before "Minimize".
std::vector<std::string> CaptionButtons(const QWidget& window) {
  std::vector<std::string> names;
  for (auto* button : window.findChildren<CaptionButtonWidget*>()) {
    names.push_back(button->accessibleName().toStdString());
  }
  return names;
}

// Every control lies inside the frame.
void ExpectControlsInside(const QWidget& window) {
  // The client area is the window minus a 6-pixel border on the left, right and bottom and a
  // 32-pixel caption on top; an 800 x 600 window gives QRect(6, 32, 788, 562).
  const QRect client = window.rect().marginsRemoved(QMargins(6, 32, 6, 6));
  for (auto* button : window.findChildren<QPushButton*>()) {
    // A button that is not shown, or whose window is not shown, is skipped, so the window must be
    // shown before this check.
    if (!button->isVisible()) continue;
    // mapTo puts a nested button's origin into the window's own coordinates, the same frame as the
    // client area.
    const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
    EXPECT_TRUE(client.contains(place))
        << window.objectName().toStdString() << " " << button->text().toStdString();
  }
}

TEST_F(SkinnedRitualWindows, EachShowsTheButtonsOfItsKind) {
  const auto save = [](const RitualDraft&) { return StoreStatus{}; };
  RitualPage page(*FindRitualPage("cer3"), context);
  RitualEditor create(RitualEditor::Kind::kCreate, {}, save, context);
  RitualEditor edit(RitualEditor::Kind::kEdit, {"Moon", {}, "", ""}, save, context);
  ProfileWindow profile(t.program.store, t.program.state.user);
  // A window counts as resizable when its minimum and maximum sizes differ; equal sizes mean a
  // fixed window.
  struct Case {
    QWidget* window;
    std::vector<std::string> buttons;
    bool resizable;
  };
  const Case cases[] = {
      {&page, {"Close", "Minimize"}, true},
      {&create, {"Close"}, true},
      {&edit, {"Close"}, true},
      {&profile, {"Close"}, false},
  };
  for (const Case& c : cases) {
    // Showing comes first: until then no button is visible, and ExpectControlsInside would check
    // nothing.
    c.window->show();
    const std::string name = c.window->objectName().toStdString();
    EXPECT_EQ(CaptionButtons(*c.window), c.buttons) << name;
    EXPECT_TRUE(c.window->windowFlags() & Qt::FramelessWindowHint) << name;
    EXPECT_EQ(c.window->minimumSize() != c.window->maximumSize(), c.resizable) << name;
    ExpectControlsInside(*c.window);
  }
}

TEST_F(SkinnedRitualWindows, EditorMenuBarStaysBelowTheCaption) {
  RitualEditor editor(
      RitualEditor::Kind::kCreate, {}, [](const RitualDraft&) { return StoreStatus{}; }, context);
  editor.show();
  auto* menus = editor.findChild<QMenuBar*>();
  ASSERT_NE(menus, nullptr);
  // The pointer passes over the caption (y 10 lies inside its 32 pixels) and then onto the menu
  // bar; the bar must still be shown and start just below the caption, inside the left border.
  QTest::mouseMove(&editor, QPoint(100, 10));
  QTest::mouseMove(menus, QPoint(10, 5));
  EXPECT_TRUE(menus->isVisible());
  EXPECT_EQ(menus->mapTo(&editor, QPoint(0, 0)), QPoint(6, 32));
}

}  // namespace
}  // namespace sylvor
