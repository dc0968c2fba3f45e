/*
 * Tests the catalogue pages, the ritual pages they open, and how a ritual page prints. Each test
 * builds a CategoryPage or RitualPage over the inherited context. It finds buttons by caption and
 * widgets by object name, and clicks them. It then checks the widgets, the configuration in
 * t.program, the message events the fixture records, and the PDF files written at
 * printers.printerFile or printers.savedFile. Tests that depend on the time set context.now and
 * context.zone before the page is built, because the page reads them when it is shown.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/qt/QtDialogs.h"
#include "rituals/qt/CategoryPage.h"
#include "rituals/qt/RitualsFixture.h"
#include "rituals/qt/RitualsPages.h"
#include "skin/qt/cNeoClass.h"

namespace sylvor {
namespace {

// Adds nothing to RitualsFixture; it only gives these tests their own suite name while they share
// context, t and printers.
class CategoryPageTest : public test::RitualsFixture {};

// Passes the view's byte length explicitly, so the view need not end in a null byte; the bytes are
// read as UTF-8.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// findChildren searches all descendants, so labels inside group boxes count too; the match is on
// the exact text, with no trimming.
bool HasLabel(QWidget& page, std::string_view text) {
  for (const QLabel* label : page.findChildren<QLabel*>()) {
    if (label->text() == Text(text)) return true;
  }
  return false;
}

TEST_F(CategoryPageTest, EveryButtonOpensItsRitualPageBesideItsDescription) {
  for (CategoryPageId id : kCategoryPageIds) {
    const CategoryPageSpec& spec = CategorySpec(id);
    CategoryPage page(id, context);
    EXPECT_EQ(page.windowTitle(), Text(spec.caption));
    // Flattens the prayers first and then each row in order, giving one entry per button the page
    // should hold.
    std::vector<CatalogueButton> buttons(spec.prayers.begin(), spec.prayers.end());
    for (const auto& row : spec.rows) buttons.insert(buttons.end(), row.begin(), row.end());
    // The count is taken before any click, while no RitualPage exists yet; opened pages become
    // children of the catalogue and bring their own buttons.
    EXPECT_EQ(page.findChildren<QPushButton*>().size(), static_cast<qsizetype>(buttons.size()));
    for (const CatalogueButton& button : buttons) {
      if (!button.description.empty()) {
        EXPECT_TRUE(HasLabel(page, button.description)) << button.caption;
      }
      QPushButton* widget = Button(page, Text(button.caption));
      ASSERT_NE(widget, nullptr);
      widget->click();
      // The opened page is looked up as a child whose objectName is the button's page name.
      const RitualPage* opened = page.findChild<RitualPage*>(Text(button.page));
      ASSERT_NE(opened, nullptr) << button.caption;
      EXPECT_TRUE(opened->isVisible());
      EXPECT_EQ(opened->windowTitle(), Text(FindRitualPage(button.page)->caption));
    }
    for (const SharedDescription& shared : spec.shared) EXPECT_TRUE(HasLabel(page, shared.text));
    // A group box is present exactly when the spec has prayers, and absent when it has none.
    EXPECT_EQ(page.findChild<QGroupBox*>() != nullptr, !spec.prayers.empty());
  }
}

// Each name gives a page that is a plain child widget of parent, not a top-level window.
TEST_F(CategoryPageTest, TheMainWindowsPagesAreMadeByName) {
  QWidget parent;
  for (const char* name :
       {"frmceremony", "frmhealth", "frmsesslove", "frmprosperity", "frmperson", "Form1"}) {
    QWidget* page = MakeRitualsPage(name, context, &parent);
    ASSERT_NE(page, nullptr) << name;
    EXPECT_EQ(page->objectName(), name);
    EXPECT_EQ(page->parent(), &parent);
    EXPECT_FALSE(page->isWindow());
  }
  // "cersleep" is a ritual page name, not one of the main window's pages, so MakeRitualsPage
  // returns nullptr for it.
  EXPECT_EQ(MakeRitualsPage("cersleep", context, &parent), nullptr);
}

TEST_F(CategoryPageTest, BeforeSleepLoadsItsRitualAndHides) {
  CategoryPage catalogue(CategoryPageId::kCeremonies, context);
  Button(catalogue, "Before sleep")->click();
  RitualPage* page = catalogue.findChild<RitualPage*>("cersleep");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->isVisible());
  // The page is a child of the catalogue for findChild, yet it shows as a window of its own.
  EXPECT_TRUE(page->isWindow());
  // The page's button with the same caption loads its four files into the configuration and hides
  // the page, without showing any message.
  Button(*page, "Before sleep")->click();
  EXPECT_FALSE(page->isVisible());
  const Configuration& config = t.program.config;
  EXPECT_EQ(config.SpellFile, "evening.txt");
  EXPECT_EQ(config.AudioFile, "22.mp3");
  EXPECT_EQ(config.VideoFile, "visualization.avi");
  EXPECT_EQ(config.SubliminalsFile, "defaultsub.txt");
  EXPECT_TRUE(t.Events().empty());

  // The same page comes back; the catalogue stays where it is.
  Button(catalogue, "Before sleep")->click();
  // The second click reuses the existing page object rather than building another one.
  EXPECT_EQ(catalogue.findChild<RitualPage*>("cersleep"), page);
  EXPECT_TRUE(page->isVisible());
}

TEST_F(CategoryPageTest, GamblingOpensTheLotteryPage) {
  CategoryPage prosperity(CategoryPageId::kProsperity, context);
  Button(prosperity, "Gambling")->click();
  RitualPage* page = prosperity.findChild<RitualPage*>("proga");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->windowTitle(), "To win lottery or bet");
  EXPECT_EQ(page->findChild<QLabel*>("inventory")->text(),
            "Gold candle with sandalwood oil\nRed pen\nA piece of green paper");
  Button(*page, "Gambling")->click();
  EXPECT_EQ(t.program.config.SpellFile, "gambling.txt");
}

TEST_F(CategoryPageTest, APageShowsItsNoteAndInventory) {
  RitualPage page(*FindRitualPage("cerded"), context);
  EXPECT_EQ(page.findChild<QLabel*>("note")->text(), "Cast after cleansing bath");
  // The twelve inventory items are joined with '\n' in one label.
  EXPECT_EQ(page.findChild<QLabel*>("inventory")->text().split('\n').size(), 12);
  RitualPage prayer(*FindRitualPage("cerrede"), context);
  // A page without a note has no "note" label at all, rather than an empty one.
  EXPECT_EQ(prayer.findChild<QLabel*>("note"), nullptr);
  EXPECT_EQ(prayer.findChild<QPushButton*>("UsePrint")->accessibleName(), "Print");
}

TEST_F(CategoryPageTest, APageWhoseNoteNamesAMoonSaysWhenItSuits) {
  // Saturday 12 December 2026: the moon waxes from the new moon of the 9th.
  Instant now =
      Instant(std::chrono::sys_days(std::chrono::year(2026) / 12 / 12)) + std::chrono::hours(10);
  const FixedTimeZone utc{std::chrono::seconds(0)};
  // The lambda reads now by reference, so moving now forward later changes what the page sees on
  // its next show.
  context.now = [&now] { return now; };
  context.zone = &utc;
  RitualPage page(*FindRitualPage("attractlove"), context);
  page.show();
  // The note as written, and the timing under it.
  EXPECT_EQ(page.findChild<QLabel*>("note")->text(), "Best on a Friday, while the moon is waxing.");
  QLabel* timing = page.findChild<QLabel*>("timing");
  ASSERT_NE(timing, nullptr);
  // Counting from Saturday 12 December, the next Friday is the 18th.
  EXPECT_EQ(timing->text(), "Next: Friday 18 December, waxing moon.");
  EXPECT_EQ(timing->accessibleName(), timing->text());
  // Told again each time the page is shown.
  page.hide();
  // Six days after Saturday 12 December at 10:00 is Friday 18 December at 10:00, so the Friday is
  // today.
  now += std::chrono::days(6);
  page.show();
  EXPECT_EQ(timing->text(), "It is Friday, and the moon is waxing now.");

  RitualPage untimed(*FindRitualPage("cerded"), context);
  // A note that names no moon gives no timing label.
  EXPECT_EQ(untimed.findChild<QLabel*>("timing"), nullptr);
}

TEST_F(CategoryPageTest, PrintPutsThePagesClientAreaOnOnePageOfTheDefaultPrinter) {
  RitualPage page(*FindRitualPage("cer3"), context);
  page.show();
  page.findChild<QPushButton*>("UsePrint")->click();
  EXPECT_EQ(test::PdfPages(printers.printerFile), 1);
  EXPECT_TRUE(t.Events().empty());
  // The picture printed is the client area: without the skin's caption bar and frame.
  const cNeoClass* skin = page.findChild<cNeoClass*>();
  ASSERT_NE(skin, nullptr);
  ASSERT_EQ(skin->Window(), &page);
  const FrameMetrics& frame = skin->Metrics();
  // The expected image is the page less the skin's frame, in device pixels. For example, a 400×300
  // page with left and right sides of 4, a top of 20 and a bottom of 4, at ratio 2, gives (392,
  // 276) × 2 = 784×552.
  EXPECT_EQ(
      test::PdfImageSize(printers.printerFile),
      QSize(page.width() - frame.left - frame.right, page.height() - frame.top - frame.bottom) *
          page.devicePixelRatio());
}

TEST_F(CategoryPageTest, TheNoPrinterQuestionBelongsToThePageWhichStaysInFront) {
  // With no printer installed, Print asks whether to save as PDF instead.
  printers.installed = false;
  QtDialogs boxes;
  QWidget mainWindow;
  boxes.SetParent(&mainWindow);
  // Uses real QtDialogs parented to mainWindow instead of the recorded dialogs, so the parent of
  // the question can be checked.
  RitualsContext withBoxes{
      t.program.folder,    boxes, t.program.reporter, t.program.config, printers,
      [] { return true; }, [] {}};
  CategoryPage catalogue(CategoryPageId::kCeremonies, withBoxes, &mainWindow);
  // A page counts as active while its main window is (it belongs to it): wait for the page.
  const auto activeIs = [](QWidget* window) {
    // qWaitFor keeps processing events until the condition holds or the wait times out, and it
    // returns whether the condition held.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
  };
  mainWindow.show();
  ASSERT_TRUE(activeIs(&mainWindow));
  RitualPage* page = catalogue.OpenRitualPage("cermind");
  ASSERT_TRUE(activeIs(page));

  QWidget* owner = nullptr;
  // The zero timer fires inside the modal box's event loop, once the question is up. It records
  // the box's parent and answers No, so the click below returns.
  QTimer::singleShot(0, [&owner] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (question == nullptr) return;
    owner = question->parentWidget();
    question->button(QMessageBox::No)->click();
  });
  page->findChild<QPushButton*>("UsePrint")->click();
  // The question is parented to the page even though the dialogs were given mainWindow as their
  // parent.
  EXPECT_EQ(owner, page);
  EXPECT_TRUE(page->isVisible());
  EXPECT_TRUE(activeIs(page));
}

TEST_F(CategoryPageTest, WithoutAPrinterThePageCanBeSavedAsPdf) {
  printers.installed = false;
  RitualPage page(*FindRitualPage("cermind"), context);
  page.show();
  // The queued No is used up by the first question only.
  t.platform.dialogs.QueueAnswer(box::kAnswerNo);
  page.findChild<QPushButton*>("UsePrint")->click();
  EXPECT_FALSE(std::filesystem::exists(printers.savedFile));
  page.findChild<QPushButton*>("UsePrint")->click();  // answered Yes
  EXPECT_EQ(test::PdfPages(printers.savedFile), 1);
  const std::string offer =
      "message\t36\tNo printer is installed.\\r\\nSave the page as a PDF file instead?";
  // Each click shows the same offer, so two identical events are recorded.
  EXPECT_EQ(t.Events(), (std::vector<std::string>{offer, offer}));
  EXPECT_TRUE(page.isVisible());
}

TEST_F(CategoryPageTest, AFailingPrinterIsReportedAndTheOfferToo) {
  // Both files point into folders that do not exist. Printing fails, the offer follows, and
  // writing the PDF fails too, giving two messages in that order.
  printers.printerFile = t.folder.Path() / "no such folder" / "out.pdf";
  printers.savedFile = t.folder.Path() / "also missing" / "saved.pdf";
  RitualPage page(*FindRitualPage("cerfi"), context);
  page.show();
  page.findChild<QPushButton*>("UsePrint")->click();
  EXPECT_EQ(t.Events(),
            (std::vector<std::string>{
                "message\t36\tThe page could not be printed.\\r\\nSave it as a PDF file instead?",
                "message\t48\tThe PDF file could not be written."}));
  EXPECT_TRUE(page.isVisible());
}

}  // namespace
}  // namespace sylvor
