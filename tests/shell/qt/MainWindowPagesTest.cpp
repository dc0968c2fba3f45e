// The main window with the real ritual pages, at its fixed size, as a user clicks through it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "platform/qt/QtEventLoop.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "rituals/Catalogue.h"
#include "rituals/RitualStore.h"
#include "rituals/qt/RitualsContext.h"
#include "rituals/qt/RitualsPages.h"
#include "session/Program.h"
#include "shell/qt/MainWindow.h"
#include "support/TempFolder.h"
#include "support/qt/PdfPrinters.h"

namespace sylvor {
namespace {

struct PagesFixture {
  // Writes the script, video and subliminals file each ritual page names, plus 22.mp3, so the
  // pages find their files.
  PagesFixture() {
    for (const RitualPageSpec& page : RitualPages()) {
      folder.Write("spells/" + page.script, "<chant> " + page.caption + "\r\n");
      folder.Write("videos/" + page.video, "");
      folder.Write("subliminals/" + page.subliminals, "word\r\n");
    }
    folder.Write("audio/22.mp3", "");
  }
  QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
  QWidget* Page(const char* name) { return window->findChild<QWidget*>(name); }

  test::TempFolder folder;
  QtEventLoop loop;
  VirtualPlatform recording;
  Program program{test::MakeProgramFolder(folder), loop, recording.dialogs};
  test::PdfPrinters printers;
  RitualsContext rituals{program.folder, recording.dialogs, program.reporter,
                         program.config, printers,          [] { return true; },
                         [] {}};
  // The page factory builds the real ritual pages through MakeRitualsPage, sharing the context
  // above.
  std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(
      program.ForSession(), recording.dialogs,
      [this](QWidget*) { return MakeRecordingPlayers(recording.recorder, recording.loop); },
      [this](const std::string& page, QWidget* parent) {
        return MakeRitualsPage(page, rituals, parent);
      });
};

// The labels of a page that are shown, with what each needs to show its whole text.
void ExpectEveryLabelShowsItsWholeText(QWidget& page, const std::string& name) {
  int labels = 0;
  for (const QLabel* label : page.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&page) || label->text().isEmpty()) continue;
    ++labels;
    const std::string text = label->text().toStdString();
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << name << ": " << text;
    const QSize needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                                   label->heightForWidth(label->width()))
                                           : label->sizeHint();
    EXPECT_LE(needed.height(), label->height()) << name << ": " << text;
    EXPECT_LE(needed.width(), label->width()) << name << ": " << text;
  }
  EXPECT_GT(labels, 0) << name;
}

// processEvents lets the newly shown page lay out before its labels are measured.
TEST(MainWindowPages, EveryLabelOnEveryPageShowsItsWholeTextLiterally) {
  PagesFixture f;
  f.window->Startup({"/notrayicon"});
  ASSERT_TRUE(f.window->isVisible());
  ExpectEveryLabelShowsItsWholeText(*f.Page("home"), "home");
  for (const char* button : {"UserButtonz3", "UseHealth", "UseRelationships", "UserButtonz1",
                             "UseMiscallenous", "UseBookOf"}) {
    f.Button(button)->click();
    QWidget* page = f.window->findChild<QStackedWidget*>()->currentWidget();
    QApplication::processEvents();
    ExpectEveryLabelShowsItsWholeText(*page, page->objectName().toStdString());
  }
}

TEST(MainWindowPages, TheLegendKeepsItsTextAsWritten) {
  PagesFixture f;
  f.window->Startup({"/notrayicon"});
  QStringList texts;
  for (const QLabel* label : f.Page("home")->findChildren<QLabel*>()) texts << label->text();
  // Texts must match exactly, including the double space and the trailing space.
  EXPECT_TRUE(texts.contains("- click  to learn Wicca and witchcraft"));
  EXPECT_TRUE(texts.contains("Sylvor - Wiccan's assistant "));
  EXPECT_TRUE(texts.contains("Health, Relationships, Prosperity, Miscellaneous:"));
  // No web address is shown until the project has one.
  EXPECT_EQ(f.window->findChild<QLabel*>("Label14"), nullptr);
}

TEST(MainWindowPages, MyRitualsShowsTheBookAgainAfterLoad) {
  PagesFixture f;
  {
    // The store is scoped so it is gone before the window starts and reads the ritual folder.
    RitualStore store(f.program.folder);
    ASSERT_TRUE(store.CreateIndexIfMissing());
    store.ReadRitualCount();
    ASSERT_TRUE(store.AddRitual("Moon", {"<chant> Hail"}, "Candle", "Full moon").Ok());
  }
  f.window->Startup({"/notrayicon"});
  f.Button("UseBookOf")->click();
  QWidget* book = f.Page("Form1");
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(book->isVisible());
  for (QPushButton* button : book->findChildren<QPushButton*>()) {
    // Clicks every button whose text is "Load".
    if (button->text() == "Load") button->click();
  }
  EXPECT_FALSE(book->isVisible());  // "Load" puts the book away
  // Loading "Moon" selects "Moon.txt" as the spell file.
  EXPECT_EQ(f.program.config.SpellFile, "Moon.txt");
  f.Button("UseBookOf")->click();
  EXPECT_TRUE(book->isVisible());
  // And the same after another page was shown in between.
  f.Button("UseHealth")->click();
  f.Button("UseBookOf")->click();
  EXPECT_TRUE(book->isVisible());
}

}  // namespace
}  // namespace sylvor
