// The journal's windows: "How was it?" after a session, and the journal of the Book of Shadows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>

#include "rituals/qt/BookOfShadows.h"
#include "rituals/qt/JournalKeeper.h"
#include "rituals/qt/JournalWindow.h"
#include "rituals/qt/RitualsFixture.h"

namespace sylvor {
namespace {

using namespace std::chrono;

// Builds a UTC instant from a calendar date plus hours and minutes; for example, Utc(2026, 12, 11,
// 20, 5) is 20:05 on 11 December 2026.
Instant Utc(int y, unsigned m, unsigned d, int h, int min) {
  return Instant(sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min));
}

class JournalWindowTest : public test::RitualsFixture {
 protected:
  // utc is a member, so it is built before this body runs. The zone pointer stays valid for the
  // life of the fixture, and listed times match the UTC times given.
  JournalWindowTest() { context.zone = &utc; }
  std::vector<JournalEntry> Entries() const {
    // Reads the journal file again on every call; a failed read gives an empty list.
    return RitualJournal(t.program.folder).Read().value_or(std::vector<JournalEntry>{});
  }
  const FixedTimeZone utc{seconds(0)};
};

TEST_F(JournalWindowTest, EachSessionIsWrittenAndHowItWasAsked) {
  bool ask = true;
  // ask is captured by reference, so setting it to false later changes whether later sessions ask.
  JournalKeeper keeper(context, [&ask] { return ask; });
  keeper.RitualLoaded("Attract love");
  keeper.SessionEnded(Utc(2026, 12, 11, 20, 5), 754, SessionEnding::kEnd);
  // The entry is written when the session ends, before any reflection is given.
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_EQ(Entries()[0].ritual, "Attract love");
  ReflectionWindow* question = keeper.Question();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->isVisible());
  EXPECT_EQ(question->windowTitle(), "How was it?");
  question->findChild<QLineEdit*>("reflection")->setText("  Calm and warm.  ");
  question->findChild<QPushButton*>("save")->click();
  // The reflection is stored with its surrounding spaces trimmed.
  EXPECT_EQ(Entries()[0].reflection, "Calm and warm.");

  // Skipped after Escape: the entry stays without a reflection.
  keeper.SessionEnded(Utc(2026, 12, 12, 21, 30), 95, SessionEnding::kEscape);
  ASSERT_NE(keeper.Question(), nullptr);
  EXPECT_NE(keeper.Question()->findChild<QLabel*>("session")->text().indexOf("with Escape"), -1);
  keeper.Question()->findChild<QPushButton*>("skip")->click();
  // Skip deletes the window through a deferred delete, and Question() returns null only after
  // those deletions are processed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(keeper.Question(), nullptr);  // closed and gone
  ASSERT_EQ(Entries().size(), 2u);
  EXPECT_EQ(Entries()[1].ending, SessionEnding::kEscape);
  EXPECT_EQ(Entries()[1].reflection, "");

  // Not asked when the program quits, nor when the preference says not to ask.
  keeper.SessionEnded(Utc(2026, 12, 13, 7, 0), 60, SessionEnding::kQuit);
  EXPECT_EQ(keeper.Question(), nullptr);
  ask = false;
  keeper.SessionEnded(Utc(2026, 12, 13, 8, 0), 60, SessionEnding::kEnd);
  EXPECT_EQ(keeper.Question(), nullptr);
  // All four sessions are written, including the two that were not asked about.
  EXPECT_EQ(Entries().size(), 4u);
  EXPECT_TRUE(t.Events().empty());
}

TEST_F(JournalWindowTest, AJournalThatCannotBeWrittenIsSaid) {
  JournalKeeper keeper(context, [] { return true; });
  // A directory at the journal file's path makes the append fail; then no question opens and
  // exactly one message is recorded.
  std::filesystem::create_directories(t.folder.Path() / "notes" / "journal.txt");  // not a file
  keeper.SessionEnded(Utc(2026, 12, 11, 20, 5), 754, SessionEnding::kEnd);
  EXPECT_EQ(keeper.Question(), nullptr);
  ASSERT_EQ(t.Events().size(), 1u);
  EXPECT_NE(t.Events()[0].find("could not be written into the journal"), std::string::npos);
}

class JournalListTest : public JournalWindowTest {
 protected:
  JournalListTest() {
    RitualJournal journal(t.program.folder);
    // The entries are appended oldest first; the window must reverse them.
    journal.Append({Utc(2026, 12, 11, 20, 5), "Attract love", 754, SessionEnding::kEnd, "Calm."});
    journal.Append({Utc(2026, 12, 12, 21, 30), "Weight loss", 95, SessionEnding::kEscape, ""});
    journal.Append({Utc(2026, 12, 13, 7, 0), "Morning prayer", 300, SessionEnding::kEnd, ""});
  }
  QStringList Listed(JournalWindow& window) {
    QStringList items;
    const auto* list = window.findChild<QListWidget*>("entries");
    // Reads the list's current items, so it sees only what the search leaves: filtering removes
    // items rather than hiding them.
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
};

TEST_F(JournalListTest, TheBookOfShadowsShowsItNewestFirstSearchableAndEditable) {
  BookOfShadows book(context);
  book.show();
  Button(book, "Journal")->click();
  auto* window = book.findChild<JournalWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Durations are rounded to the nearest minute: 754 s shows as 13 min and 95 s as 2 min, where
  // truncating would give 12 and 1.
  EXPECT_EQ(Listed(*window),
            (QStringList{"Sunday 13 December 2026, 07:00: Morning prayer, 5 min, to the end",
                         "Saturday 12 December 2026, 21:30: Weight loss, 2 min, with Escape",
                         "Friday 11 December 2026, 20:05: Attract love, 13 min, to the end"}));

  // The search ignores case: "LOSS" finds "Weight loss".
  window->findChild<QLineEdit*>("search")->setText("LOSS");
  ASSERT_EQ(Listed(*window).size(), 1);
  auto* reflection = window->findChild<QPlainTextEdit*>("reflection");
  reflection->setPlainText("Stopped early: the phone rang.");
  window->findChild<QPushButton*>("saveReflection")->click();
  // The save goes to the matching entry, which is second in file order, and leaves the others
  // unchanged.
  EXPECT_EQ(Entries()[1].reflection, "Stopped early: the phone rang.");
  EXPECT_EQ(Entries()[0].reflection, "Calm.");

  // The search also covers reflections: "calm" matches only the reflection "Calm.", and the sole
  // match is shown in the editor.
  window->findChild<QLineEdit*>("search")->setText("calm");
  EXPECT_EQ(Listed(*window).size(), 1);
  EXPECT_EQ(reflection->toPlainText(), "Calm.");
  window->findChild<QLineEdit*>("search")->setText("nothing of the kind");
  EXPECT_TRUE(Listed(*window).empty());
  // With nothing listed there is no entry to save to, so the save button is disabled.
  EXPECT_FALSE(window->findChild<QPushButton*>("saveReflection")->isEnabled());
  EXPECT_TRUE(t.Events().empty());
}

TEST_F(JournalListTest, PrintsAndExportsAsText) {
  JournalWindow window(context);
  window.show();
  window.findChild<QPushButton*>("print")->click();
  EXPECT_EQ(test::PdfPages(printers.printerFile), 1);
  const std::string printed = test::PdfText(printers.printerFile);
  EXPECT_NE(printed.find("Morning prayer"), std::string::npos);
  // The printed text is newest first, like the list.
  EXPECT_LT(printed.find("Morning prayer"), printed.find("Attract love"));

  const std::filesystem::path exported = t.folder.Path() / "exported.txt";
  // Replaces the file chooser; a path makes the export write JournalText of all entries.
  window.chooseExportFile = [&exported](QWidget*) {
    return QString::fromStdString(exported.string());
  };
  window.findChild<QPushButton*>("export")->click();
  EXPECT_EQ(ReadFileBytes(exported), JournalText(Entries(), utc));
  struct stat info {};
  ASSERT_EQ(::stat(exported.c_str(), &info), 0);
  // The exported file is readable and writable by its owner only.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // An empty path means the choice was cancelled, and nothing is written.
  window.chooseExportFile = [](QWidget*) { return QString(); };  // cancelled
  std::filesystem::remove(exported);
  window.findChild<QPushButton*>("export")->click();
  EXPECT_FALSE(std::filesystem::exists(exported));
  EXPECT_TRUE(t.Events().empty());
}

}  // namespace
}  // namespace sylvor
