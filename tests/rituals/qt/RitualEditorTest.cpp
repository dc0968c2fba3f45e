/*
 * Tests RitualEditor in its create and edit kinds. The fixture owns one create editor whose save
 * callback records each draft in saved and returns a default StoreStatus. Tests drive the editor
 * through the phrase field, the row list, the buttons and the menu actions, then check Draft(),
 * saved, result() and the recorded message events. Check runs in the background, so
 * WaitForBackgroundRuns must come before its dialog is looked for.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "rituals/PhraseButtons.h"
#include "rituals/qt/BackgroundRun.h"
#include "rituals/qt/RitualEditor.h"
#include "rituals/qt/RitualsFixture.h"

namespace sylvor {
namespace {

// A create window whose saving is recorded.
class RitualEditorTest : public test::RitualsFixture {
 protected:
  // saved is declared before editor, so it already exists when the editor is built with a callback
  // that writes to it.
  RitualEditorTest()
      : editor(
            RitualEditor::Kind::kCreate, {},
            [this](const RitualDraft& draft) {
              saved.push_back(draft);
              return StoreStatus{};
            },
            context) {}

  QLineEdit& Phrase() { return *editor.findChild<QLineEdit*>("phrase"); }
  QListWidget& RowList() { return *editor.findChild<QListWidget*>("rows"); }
  std::vector<std::string> Rows() { return editor.Draft().rows; }
  // Looks only in menus with the given title. If no item matches, it records a non-fatal failure
  // and returns nullptr.
  QAction* MenuAction(const QString& menu, const QString& text) {
    for (QMenu* m : editor.findChild<QMenuBar*>()->findChildren<QMenu*>()) {
      if (m->title() != menu) continue;
      for (QAction* action : m->actions()) {
        if (action->text() == text) return action;
      }
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
  }

  std::vector<RitualDraft> saved;
  RitualEditor editor;
};

TEST_F(RitualEditorTest, PhraseButtonsAddTheirRowsAndEmptyThePhrase) {
  // These buttons add a row whose text differs from the caption (spelling, case, spacing or
  // punctuation).
  const std::pair<const char*, const char*> differing[] = {
      {"O Goddess within", "<chant> 'O Goddes within' "},
      {"And I am the Power incarnate", "<chant> 'And I am the Power Incarnate' "},
      {"Hail and welcome !", "<chant> 'Hail and welcome!' "},
      {"So it will be and so it shall be", "<chant> 'So it will be and so it shall be ' "},
      {"So mot it be", "<chant> 'So mot it be !' "},
  };
  std::vector<std::string> expected;
  for (const auto& [caption, row] : differing) {
    // The typed text is replaced by the button's row, not added to it, and the field is emptied.
    Phrase().setText("typed");
    Button(editor, caption)->click();
    expected.push_back(row);
    EXPECT_EQ(Phrase().text(), "");
  }
  EXPECT_EQ(Rows(), expected);
  // Every phrase button is there, in order, and adds its row.
  for (const PhraseButton& phrase : kPhraseButtons) {
    Button(editor, QString::fromUtf8(phrase.caption.data(), phrase.caption.size()))->click();
    EXPECT_EQ(Rows().back(), phrase.row);
  }
  // Five rows from the loop above plus one for each phrase button.
  EXPECT_EQ(Rows().size(), expected.size() + kPhraseButtons.size());
}

TEST_F(RitualEditorTest, AddRowChantsThePhraseAndEnterTakesItAsTyped) {
  Phrase().setText("Blessed be");
  Button(editor, "Add Row")->click();
  EXPECT_EQ(Phrase().text(), "");
  Button(editor, "Add Row")->click();  // empty: nothing added
  QTest::keyClicks(&Phrase(), "Blessed be");
  QTest::keyClick(&Phrase(), Qt::Key_Return);
  EXPECT_EQ(Phrase().text(), "");
  QTest::keyClick(&Phrase(), Qt::Key_Return);  // empty: nothing added
  // Add Row prefixes "<chant>" with no space, while Enter adds the phrase as typed; an empty
  // phrase adds nothing either way.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"<chant>Blessed be", "Blessed be"}));
  EXPECT_TRUE(saved.empty());  // Enter does not save the ritual
  EXPECT_TRUE(t.Events().empty());
}

TEST_F(RitualEditorTest, DeleteRowTakesTheClickedRowAndKeepsItsText) {
  Button(editor, "Bless my ritual")->click();
  Button(editor, "And blessed be")->click();
  Button(editor, "For the good of all")->click();
  QListWidgetItem* row = RowList().item(1);
  // Clicking a row copies its text into the phrase field.
  QTest::mouseClick(RowList().viewport(), Qt::LeftButton, {},
                    RowList().visualItemRect(row).center());
  EXPECT_EQ(Phrase().text(), "<chant> 'And blessed be' ");
  Button(editor, "Delete Row")->click();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"<chant> 'Bless my ritual' ",
                                              "<chant> 'For the good of all' "}));
  // Deleting leaves the deleted row's text in the phrase field.
  EXPECT_EQ(Phrase().text(), "<chant> 'And blessed be' ");
  EXPECT_TRUE(t.Events().empty());

  Button(editor, "Delete Row")->click();  // no row selected any more
  EXPECT_EQ(t.Events(), std::vector<std::string>{"message\t0\tSelect row to delete ! "});
  EXPECT_EQ(Rows().size(), 2u);

  // A selected row with an empty phrase field is not deleted either.
  RowList().setCurrentRow(0);
  Phrase().clear();
  // An empty phrase blocks the delete and records a second message.
  Button(editor, "Delete Row")->click();
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(t.Events().size(), 2u);
}

TEST_F(RitualEditorTest, SaveButtonAndMenuSaveTheDraft) {
  editor.findChild<QLineEdit*>("name")->setText("Moon");
  Button(editor, "So mot it be")->click();
  editor.findChild<QPlainTextEdit*>("inventory")->setPlainText("Candle\nSalt");
  editor.findChild<QPlainTextEdit*>("notes")->setPlainText("Full moon");
  MenuAction("Ritual", "Save")->trigger();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].name, "Moon");
  EXPECT_EQ(saved[0].rows, std::vector<std::string>{"<chant> 'So mot it be !' "});
  // Line breaks in the inventory become CRLF in the draft: "Candle\nSalt" becomes
  // "Candle\r\nSalt".
  EXPECT_EQ(saved[0].inventory, "Candle\r\nSalt");
  EXPECT_EQ(saved[0].notes, "Full moon");
  EXPECT_TRUE(editor.Saved());
  // Saving accepts the dialog.
  EXPECT_EQ(editor.result(), QDialog::Accepted);
}

TEST_F(RitualEditorTest, HelpMenuOpensTheManualAndTheAboutBox) {
  MenuAction("Help", "About")->trigger();
  // aboutShown, manualOpened and manualStarts come from the fixture; setting manualStarts to false
  // makes opening the manual fail.
  EXPECT_EQ(aboutShown, 1);
  MenuAction("Help", "Manual")->trigger();
  EXPECT_EQ(manualOpened, 1);
  EXPECT_TRUE(t.Events().empty());
  manualStarts = false;
  MenuAction("Help", "Manual")->trigger();
  ASSERT_EQ(t.Events().size(), 1u);
  // rfind with a start of 0 returns 0 only when the event begins with this text.
  EXPECT_EQ(t.Events()[0].rfind(
                "message\t48\tAn error occurred while loading Windows HTML Help.\\r\\n\\r\\n"
                "Error source: Main Screen - Command27",
                0),
            0u)
      << t.Events()[0];
  // Exit rejects the dialog without calling the save callback.
  MenuAction("Ritual", "Exit")->trigger();
  EXPECT_FALSE(editor.Saved());
  EXPECT_EQ(editor.result(), QDialog::Rejected);
  EXPECT_TRUE(saved.empty());
}

TEST_F(RitualEditorTest, CheckListsTheRowsThatWouldFail) {
  // Rows are entered with Enter, so they are kept as typed; rows are numbered from 1, and rows 2
  // and 3 fail.
  for (const char* row : {"<chant> Blessed be", "<pause> 0", "a plain line", "<chant> fine"}) {
    Phrase().setText(row);
    QTest::keyClick(&Phrase(), Qt::Key_Return);
  }
  QTest::mouseClick(Button(editor, "Check"), Qt::LeftButton);
  WaitForBackgroundRuns();  // the check runs on a thread of its own
  const auto* results = editor.findChild<QDialog*>("checkResults");
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->isVisible());
  EXPECT_EQ(results->findChild<QPlainTextEdit*>("findings")->toPlainText().toStdString(),
            "Row 2: error 1006: Invalid value (Script Processor - Pause)\n"
            "Row 3: error 1000: Syntax error (Script Processor)");
}

TEST_F(RitualEditorTest, ClosingAChangedDraftAsksFirst) {
  const std::string question =
      "message\t36\tClose without saving? What you changed in this ritual will be lost.";
  struct Case {
    const char* name;
    std::function<void(RitualEditor&)> close;
  };
  const Case closes[] = {
      {"Escape", [](RitualEditor& e) { QTest::keyClick(&e, Qt::Key_Escape); }},
      {"close box", [](RitualEditor& e) { e.close(); }},
  };
  for (const Case& c : closes) {
    RitualEditor create(
        RitualEditor::Kind::kCreate, {}, [](const RitualDraft&) { return StoreStatus{}; }, context);
    create.show();
    create.findChild<QLineEdit*>("name")->setText("Moon");
    Button(create, "Bless my ritual")->click();
    // Copies the events so far, so only the question added by closing is compared.
    std::vector<std::string> asked = t.Events();
    // The queued No keeps the editor open with its draft intact; the next close, with no answer
    // queued, closes it as rejected.
    t.platform.dialogs.QueueAnswer(box::kAnswerNo);
    c.close(create);
    EXPECT_TRUE(create.isVisible()) << c.name;
    EXPECT_EQ(create.Draft().name, "Moon") << c.name;
    asked.push_back(question);
    EXPECT_EQ(t.Events(), asked) << c.name;
    c.close(create);  // answered Yes
    EXPECT_FALSE(create.isVisible()) << c.name;
    EXPECT_EQ(create.result(), QDialog::Rejected) << c.name;
    asked.push_back(question);
    EXPECT_EQ(t.Events(), asked) << c.name;
  }
  const size_t asked = t.Events().size();
  // Nothing typed, nothing asked; the same for an edit window opened and left as it was.
  editor.show();
  QTest::keyClick(&editor, Qt::Key_Escape);
  EXPECT_FALSE(editor.isVisible());
  // The edit draft is given as name, rows, inventory and notes; closing it unchanged asks nothing.
  RitualEditor edit(
      RitualEditor::Kind::kEdit, {"Moon", {"A"}, "Candle\r\nSalt", "Full moon\r\n"},
      [](const RitualDraft&) { return StoreStatus{}; }, context);
  edit.show();
  edit.close();
  EXPECT_FALSE(edit.isVisible());
  EXPECT_EQ(t.Events().size(), asked);
}

TEST_F(RitualEditorTest, TheEditWindowLocksTheNameAndStartsWithTheRitual) {
  RitualEditor edit(
      RitualEditor::Kind::kEdit, {"Moon", {"A", "B"}, "Candle\r\nSalt", "Notes"},
      [](const RitualDraft&) { return StoreStatus{}; }, context);
  EXPECT_EQ(edit.windowTitle(), "Sylvor: Edit Ritual");
  QLineEdit* name = edit.findChild<QLineEdit*>("name");
  EXPECT_TRUE(name->isReadOnly());
  // The name is read-only, so typed keys leave it as it was.
  QTest::keyClicks(name, "x");
  EXPECT_EQ(name->text(), "Moon");
  // The CRLF inventory shows with plain line breaks in the editor, and Draft() gives CRLF again.
  EXPECT_EQ(edit.findChild<QPlainTextEdit*>("inventory")->toPlainText(), "Candle\nSalt");
  const RitualDraft draft = edit.Draft();
  EXPECT_EQ(draft.rows, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(draft.inventory, "Candle\r\nSalt");
  EXPECT_EQ(edit.findChild<QLineEdit*>("phrase")->text(), "");
  EXPECT_NE(Button(edit, "Save"), nullptr);
  EXPECT_NE(Button(edit, "Check"), nullptr);
}

}  // namespace
}  // namespace sylvor
