/*
 * Drives the Book of Shadows window over a ritual store kept in a temporary folder. Rituals are
 * stored on disk first through RitualStore, and then Open builds the window, which reads the index
 * notes/Settings.ini together with each ritual's spells/<name>.txt rows, notes/<name>.rec
 * inventory and notes/<name>.not notes. The helpers look up widgets by object name, so a renamed
 * widget breaks them. Editor actions are queued on a zero-delay timer before the opening button is
 * clicked, because the click does not return until the editor is closed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sstream>

#include "rituals/qt/BookOfShadows.h"
#include "rituals/qt/RitualEditor.h"
#include "rituals/qt/RitualsFixture.h"

namespace sylvor {
namespace {

// The Book of Shadows over a store, with what it shows.
class BookOfShadowsTest : public test::RitualsFixture {
 protected:
  // Open must come after any Store calls, because the window reads the store once when it is
  // built.
  void Open() { book = std::make_unique<BookOfShadows>(context); }

  // Stores a ritual as the editor would.
  void Store(const std::string& name, std::vector<std::string> rows, const std::string& inventory,
             const std::string& notes) {
    // Each call opens its own store on the program folder, so repeated calls build on the index
    // already on disk.
    RitualStore store(t.program.folder);
    ASSERT_TRUE(store.CreateIndexIfMissing());
    store.ReadRitualCount();
    ASSERT_TRUE(store.AddRitual(name, rows, inventory, notes).Ok());
  }

  // Runs `act` on the editor window as soon as `button` has opened it.
  void WithEditor(const QString& button, const std::function<void(RitualEditor&)>& act) {
    // The book is the timer's context, and the lambda runs once events are processed, which
    // happens inside the editor's event loop.
    QTimer::singleShot(0, book.get(), [this, act] {
      RitualEditor* editor = book->findChild<RitualEditor*>();
      // A button that opened no editor is reported as a test failure rather than dereferencing
      // null.
      if (editor == nullptr) {
        ADD_FAILURE() << "no editor open";
        return;
      }
      act(*editor);
    });
    Button(*book, button)->click();
  }

  QComboBox& Box() { return *book->findChild<QComboBox*>("ritualBox"); }
  QStringList Names() {
    QStringList names;
    for (int i = 0; i < Box().count(); ++i) names << Box().itemText(i);
    return names;
  }
  QStringList Rows() {
    QStringList rows;
    const auto* list = book->findChild<QListWidget*>("rows");
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }
  QString Notes() { return book->findChild<QPlainTextEdit*>("notes")->toPlainText(); }
  QString Inventory() { return book->findChild<QPlainTextEdit*>("inventory")->toPlainText(); }
  QString Count() { return book->findChild<QLabel*>("ritualCount")->text(); }
  // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to act like a
  // user's choice.
  void Choose(int index) {
    Box().setCurrentIndex(index);
    emit Box().activated(index);
  }

  std::unique_ptr<BookOfShadows> book;
};

// A fresh store writes an index with "Spells = 0", spaced around the sign, and an empty list
// section.
TEST_F(BookOfShadowsTest, ANewStoreOpensEmptyWithItsIndexCreated) {
  Open();
  EXPECT_EQ(t.folder.Read("notes/Settings.ini"), "[data]\r\nSpells = 0\r\n[List]\r\n");
  EXPECT_EQ(book->windowTitle(), "Sylvor: Books of Shadows");
  EXPECT_EQ(Box().currentText(), "");
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_EQ(Notes(), "");
  EXPECT_EQ(Inventory(), "");
  EXPECT_EQ(Count(), "0");
}

// The first ritual is shown on opening, and its CRLF inventory is displayed with plain line feeds.
TEST_F(BookOfShadowsTest, OpensWithTheFirstRitualShownAndTypingChangesNothing) {
  Store("Moon", {"A", "B"}, "Candle\r\nSalt", "Full moon");
  Store("Mars", {"C"}, "Sword", "Tuesday");
  Open();
  EXPECT_EQ(Names(), (QStringList{"Moon", "Mars"}));
  EXPECT_EQ(Box().currentText(), "Moon");
  EXPECT_EQ(Rows(), (QStringList{"A", "B"}));
  EXPECT_EQ(Notes(), "Full moon");
  EXPECT_EQ(Inventory(), "Candle\nSalt");
  EXPECT_EQ(Count(), "2");

  // Typed letters do not change the choice, but arrow keys still move it and refresh the rows.
  QTest::keyClicks(&Box(), "Ma");
  EXPECT_EQ(Box().currentText(), "Moon");
  EXPECT_EQ(Rows(), (QStringList{"A", "B"}));
  QTest::keyClick(&Box(), Qt::Key_Down);  // the arrow keys still choose
  EXPECT_EQ(Box().currentText(), "Mars");
  EXPECT_EQ(Rows(), (QStringList{"C"}));
}

// When Sun.rec is deleted, the rows and notes switch to Sun while the inventory keeps showing
// Moon's "Candle".
TEST_F(BookOfShadowsTest, AMissingInventoryFileKeepsThePreviousInventoryShown) {
  Store("Moon", {"A"}, "Candle", "Full moon");
  Store("Sun", {"B"}, "Gold", "Noon");
  std::filesystem::remove(t.folder.Path() / "notes/Sun.rec");
  Open();
  Choose(1);
  EXPECT_EQ(Rows(), (QStringList{"B"}));
  EXPECT_EQ(Notes(), "Noon");
  EXPECT_EQ(Inventory(), "Candle");
}

// Replacing Odd.not with a directory makes the read fail, and then the whole view is cleared,
// including the box text.
TEST_F(BookOfShadowsTest, AnUnreadableRitualShowsNone) {
  Store("Moon", {"A"}, "Candle", "Full moon");
  Store("Odd", {"B"}, "x", "y");
  std::filesystem::remove(t.folder.Path() / "notes/Odd.not");
  std::filesystem::create_directory(t.folder.Path() / "notes/Odd.not");
  Open();
  Choose(1);
  EXPECT_EQ(Box().currentText(), "");
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_EQ(Notes(), "");
  EXPECT_EQ(Inventory(), "");
}

TEST_F(BookOfShadowsTest, AddNewRitualStoresWhatTheEditorHolds) {
  Open();
  WithEditor("Add New Ritual", [](RitualEditor& editor) {
    EXPECT_EQ(editor.windowTitle(), "Sylvor: Create New Ritual");
    editor.findChild<QLineEdit*>("name")->setText("Moon");
    // This button adds a chant row that quotes the phrase and appends " !", as the script file
    // below shows.
    Button(editor, "So mot it be")->click();
    editor.findChild<QPlainTextEdit*>("inventory")->setPlainText("Candle\nSalt");
    editor.findChild<QPlainTextEdit*>("notes")->setPlainText("Full moon");
    Button(editor, "Save Ritual")->click();
  });
  // An index written after adding uses "Spells=1" with no spaces, unlike the freshly created one.
  EXPECT_EQ(t.folder.Read("notes/Settings.ini"), "[data]\r\nSpells=1\r\n[List]\r\nlist0=Moon\r\n");
  EXPECT_EQ(t.folder.Read("spells/Moon.txt"), "<chant> 'So mot it be !' \r\n");
  EXPECT_EQ(t.folder.Read("notes/Moon.rec"), "Candle\r\nSalt\r\n");
  EXPECT_EQ(t.folder.Read("notes/Moon.not"), "Full moon\r\n");
  EXPECT_EQ(Names(), QStringList{"Moon"});
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(Box().currentText(), "");  // no ritual shown after adding
  EXPECT_TRUE(Rows().isEmpty());
}

// A name with "../" is refused with a "cannot contain" message, and the editor keeps its draft
// open so the name can be corrected and saved.
TEST_F(BookOfShadowsTest, ARefusedNameKeepsTheEditorOpenWithWhatWasTyped) {
  Open();
  WithEditor("Add New Ritual", [this](RitualEditor& editor) {
    editor.findChild<QLineEdit*>("name")->setText("../x");
    Button(editor, "Bless my ritual")->click();
    Button(editor, "Save Ritual")->click();
    EXPECT_TRUE(editor.isVisible());
    ASSERT_EQ(t.Events().size(), 1u);
    EXPECT_NE(t.Events()[0].find("cannot contain"), std::string::npos) << t.Events()[0];
    EXPECT_EQ(editor.Draft().rows, std::vector<std::string>{"<chant> 'Bless my ritual' "});
    editor.findChild<QLineEdit*>("name")->setText("x");
    Button(editor, "Save Ritual")->click();
  });
  // The refused path created no file at the folder root.
  EXPECT_FALSE(std::filesystem::exists(t.folder.Path() / "x.txt"));
  EXPECT_EQ(Names(), QStringList{"x"});
}

// Rejecting the editor discards both the added row and the changed notes, and every file keeps its
// old content.
TEST_F(BookOfShadowsTest, EditNotSavedChangesNothing) {
  Store("Moon", {"A", "B"}, "Candle", "Full moon");
  Open();
  const std::string script = t.folder.Read("spells/Moon.txt");
  WithEditor("Edit Ritual", [](RitualEditor& editor) {
    EXPECT_EQ(editor.windowTitle(), "Sylvor: Edit Ritual");
    EXPECT_TRUE(editor.findChild<QLineEdit*>("name")->isReadOnly());
    Button(editor, "And blessed be")->click();
    editor.findChild<QPlainTextEdit*>("notes")->setPlainText("changed");
    editor.reject();  // the close box or "Exit"
  });
  EXPECT_EQ(Rows(), (QStringList{"A", "B"}));
  EXPECT_EQ(Notes(), "Full moon");
  EXPECT_EQ(t.folder.Read("spells/Moon.txt"), script);
  EXPECT_EQ(t.folder.Read("notes/Moon.not"), "Full moon\r\n");
}

TEST_F(BookOfShadowsTest, EditSavedRewritesTheFilesAndShowsThem) {
  Store("Moon", {"A", "B"}, "Candle", "Full moon");
  Store("Sun", {"C"}, "Gold", "Noon");
  Open();
  const std::string index = t.folder.Read("notes/Settings.ini");
  WithEditor("Edit Ritual", [](RitualEditor& editor) {
    EXPECT_EQ(editor.findChild<QLineEdit*>("name")->text(), "Moon");
    EXPECT_EQ(editor.Draft().rows, (std::vector<std::string>{"A", "B"}));
    editor.findChild<QLineEdit*>("phrase")->setText("Blessed be");
    // Add Row appends the phrase as "<chant>" followed by the text, with no space between them.
    Button(editor, "Add Row")->click();
    editor.findChild<QPlainTextEdit*>("inventory")->setPlainText("Candle\nChalice");
    Button(editor, "Save")->click();
  });
  EXPECT_EQ(t.folder.Read("spells/Moon.txt"), "A\r\nB\r\n<chant>Blessed be\r\n");
  EXPECT_EQ(t.folder.Read("notes/Moon.rec"), "Candle\r\nChalice\r\n");
  // Unchanged notes are written back with a single CRLF and gain no extra line break.
  EXPECT_EQ(t.folder.Read("notes/Moon.not"), "Full moon\r\n");  // no line break added
  // Editing a ritual that is already listed leaves the index unchanged.
  EXPECT_EQ(t.folder.Read("notes/Settings.ini"), index);
  EXPECT_EQ(Rows(), (QStringList{"A", "B", "<chant>Blessed be"}));
  EXPECT_EQ(Inventory(), "Candle\nChalice");
  EXPECT_EQ(Names(), (QStringList{"Moon", "Sun"}));
  EXPECT_EQ(Count(), "2");

  // Saved again without changes: the same files, the same list.
  WithEditor("Edit Ritual", [](RitualEditor& editor) { Button(editor, "Save")->click(); });
  EXPECT_EQ(t.folder.Read("spells/Moon.txt"), "A\r\nB\r\n<chant>Blessed be\r\n");
  EXPECT_EQ(t.folder.Read("notes/Moon.rec"), "Candle\r\nChalice\r\n");
  EXPECT_EQ(t.folder.Read("notes/Settings.ini"), index);
}

// With nothing chosen, Save is disabled and a label gives the reason. Clicking it anyway records
// no event and writes no file named only by its extension.
TEST_F(BookOfShadowsTest, EditWithNoRitualChosenSaysWhyAndWritesNoNamelessFiles) {
  Open();
  WithEditor("Edit Ritual", [this](RitualEditor& editor) {
    EXPECT_EQ(editor.findChild<QLineEdit*>("name")->text(), "");
    EXPECT_FALSE(Button(editor, "Save")->isEnabled());
    const QLabel* reason = editor.findChild<QLabel*>("noRitual");
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->isVisible());
    EXPECT_TRUE(reason->text().contains("No ritual is chosen"));
    Button(editor, "Save")->click();
    EXPECT_TRUE(t.Events().empty());
    editor.reject();
  });
  EXPECT_TRUE(t.Events().empty());
  EXPECT_FALSE(std::filesystem::exists(t.folder.Path() / "spells/.txt"));
  EXPECT_FALSE(std::filesystem::exists(t.folder.Path() / "notes/.not"));
  EXPECT_EQ(t.folder.Read("notes/Settings.ini"), "[data]\r\nSpells = 0\r\n[List]\r\n");
}

// The first question is answered No from the queue and the list stays as it was. The second click
// finds no queued answer and is answered Yes.
TEST_F(BookOfShadowsTest, DeleteAsksAndRemovesTheChosenEntry) {
  for (const char* name : {"Moon", "Sun", "Star"}) Store(name, {"A"}, "x", "y");
  Open();
  Choose(1);
  t.platform.dialogs.QueueAnswer(box::kAnswerNo);
  Button(*book, "Delete Ritual")->click();
  EXPECT_EQ(Names(), (QStringList{"Moon", "Sun", "Star"}));
  EXPECT_EQ(Box().currentText(), "Sun");

  Button(*book, "Delete Ritual")->click();  // answered Yes
  // Both questions log the same event line, one for each click.
  const std::string question = "message\t4\tAre you sure you want to delete this spell ?";
  EXPECT_EQ(t.Events(), (std::vector<std::string>{question, question}));
  EXPECT_EQ(Names(), (QStringList{"Moon", "Star"}));
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(Box().currentText(), "");
  EXPECT_TRUE(Rows().isEmpty());
  // A deletion rewrites the index with "[Data]" and "[LIST]" headers and a spaced count,
  // renumbering the remaining entries from list0.
  EXPECT_EQ(t.folder.Read("notes/Settings.ini"),
            "[Data]\r\nSpells = 2\r\n[LIST]\r\nlist0=Moon\r\nlist1=Star\r\n");

  // Nothing chosen: on Yes the same entries are written again.
  Button(*book, "Delete Ritual")->click();
  EXPECT_EQ(Names(), (QStringList{"Moon", "Star"}));
  EXPECT_EQ(Count(), "2");
}

TEST_F(BookOfShadowsTest, PrintLaysOutNameNotesRowsAndInventory) {
  Store("Moon", {"A", "B"}, "Candle", "Full moon");
  Open();
  printers.copies = 2;
  Button(*book, "Print Ritual")->click();
  EXPECT_EQ(printers.dialogsShown, 1);
  std::vector<std::string> lines;
  std::istringstream text(test::PdfText(printers.printerFile));
  for (std::string line; std::getline(text, line);) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\f')) line.pop_back();
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  EXPECT_EQ(lines, (std::vector<std::string>{"Spell: Moon", "", "", "", "", "Notes: Full moon", "",
                                             "A", "B", "", "What I need:", "Candle"}));

  // Cancelling the dialog prints nothing and says nothing.
  std::filesystem::remove(printers.printerFile);
  // Cancelling the dialog produces no file and no event.
  printers.cancelDialog = true;
  Button(*book, "Print Ritual")->click();
  EXPECT_FALSE(std::filesystem::exists(printers.printerFile));
  EXPECT_TRUE(t.Events().empty());
}

// 150 rows must run over at least three pages, with every row printed once and in order.
TEST_F(BookOfShadowsTest, ALongRitualGoesOnOverFurtherPagesWithEveryRow) {
  std::vector<std::string> rows;
  for (int i = 1; i <= 150; ++i) rows.push_back("<chant> row " + std::to_string(i));
  Store("Long", rows, "Candle", "Notes");
  Open();
  Button(*book, "Print Ritual")->click();
  EXPECT_GE(test::PdfPages(printers.printerFile), 3);
  const std::string text = test::PdfText(printers.printerFile);
  size_t at = 0;
  for (const std::string& row : rows) {
    // Each search starts where the last one ended and includes the line feed, so "row 1" cannot
    // match the start of "row 10".
    at = text.find(row + "\n", at);
    ASSERT_NE(at, std::string::npos) << row;  // each row once, in order
  }
  EXPECT_NE(text.find("What I need:", at), std::string::npos);
}

// A name containing a space still loads. The script becomes "Full moon.txt", the other files take
// the defaults checked below, and the book hides.
TEST_F(BookOfShadowsTest, LoadPreparesTheRitualFoundInTheSameRun) {
  Open();
  WithEditor("Add New Ritual", [](RitualEditor& editor) {
    editor.findChild<QLineEdit*>("name")->setText("Full moon");
    Button(editor, "Save Ritual")->click();
  });
  book->show();
  Choose(0);
  Button(*book, "Load")->click();
  EXPECT_EQ(t.program.config.SpellFile, "Full moon.txt");
  EXPECT_EQ(t.program.config.VideoFile, "space.avi");
  EXPECT_EQ(t.program.config.SubliminalsFile, "defaultsub.txt");
  EXPECT_EQ(t.program.config.AudioFile, "22.mp3");
  EXPECT_FALSE(book->isVisible());
  EXPECT_TRUE(t.Events().empty());
}

TEST_F(BookOfShadowsTest, LoadWithNoRitualChosenReportsTheMissingScript) {
  Open();
  book->show();
  Button(*book, "Load")->click();
  ASSERT_EQ(t.Events().size(), 1u);
  // With nothing chosen, the script name is just ".txt". rfind at position 0 checks that the
  // reported message begins with this prefix, and the book hides anyway.
  EXPECT_EQ(t.Events()[0].rfind("message\t48\tSpell file \".txt\" not found.", 0), 0u);
  EXPECT_FALSE(book->isVisible());
}

}  // namespace
}  // namespace sylvor
