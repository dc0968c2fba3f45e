// The Calendar at a fixed month: December 2026, in UTC.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <chrono>

#include "rituals/RitualStore.h"
#include "rituals/qt/CalendarWindow.h"
#include "rituals/qt/RitualPage.h"
#include "rituals/qt/RitualsFixture.h"

namespace sylvor {
namespace {

using namespace std::chrono;

class CalendarWindowTest : public test::RitualsFixture {
 protected:
  CalendarWindowTest() {
    context.now = [] { return Instant(sys_days(year(2026) / 12 / 12)) + hours(10); };
    context.zone = &utc;
    context.hemisphere = [this] { return side; };
  }
  QStringList Items(CalendarWindow& window, const char* list) {
    QStringList items;
    const auto* widget = window.findChild<QListWidget*>(list);
    for (int i = 0; i < widget->count(); ++i) items << widget->item(i)->text();
    return items;
  }
  QStringList Day(CalendarWindow& window, unsigned d) {
    window.ShowDay(year(2026) / 12 / day(d));
    return Items(window, "dayItems");
  }
  const FixedTimeZone utc{seconds(0)};
  Hemisphere side = Hemisphere::kNorthern;
};

TEST_F(CalendarWindowTest, AMonthOfPhasesSabbatsAndTheRitualsThatSuitEachDay) {
  RitualStore store(t.program.folder);
  ASSERT_TRUE(store.CreateIndexIfMissing());
  store.ReadRitualCount();
  ASSERT_TRUE(store
                  .AddRitual("Monday candle", {"<chant> Hail"}, "A white candle\r\nMatches",
                             "Cast it on a Monday.")
                  .Ok());

  CalendarWindow window(context);
  window.show();
  EXPECT_EQ(window.findChild<QCalendarWidget*>("month")->selectedDate(), QDate(2026, 12, 12));
  const QStringList month = Items(window, "monthEvents");
  ASSERT_EQ(month.size(), 6);
  EXPECT_TRUE(month[0].startsWith("Tuesday 1 December, 06:")) << month[0].toStdString();
  EXPECT_TRUE(month[0].endsWith(": last quarter"));
  EXPECT_TRUE(month[1].endsWith(": new moon"));
  EXPECT_EQ(month[3], "Monday 21 December, 20:50: Yule");
  EXPECT_TRUE(month[4].startsWith("Thursday 24 December, 01:")) << month[4].toStdString();

  EXPECT_EQ(Day(window, 18), (QStringList{"Suits: Attract love"}));
  EXPECT_EQ(Day(window, 14), (QStringList{"Suits: Monday candle (your ritual)"}));
  const QStringList fullMoon = Day(window, 24);
  EXPECT_TRUE(fullMoon.contains("01:28  full moon") || fullMoon.contains("01:29  full moon"))
      << fullMoon.join(" | ").toStdString();
  EXPECT_TRUE(fullMoon.contains("Suits: Weight loss"));
  EXPECT_TRUE(Day(window, 21).contains("Yule (sabbat)"));
  EXPECT_FALSE(Day(window, 21).contains("Suits: Yule"));  // its rite opens from its line, once
  EXPECT_EQ(Day(window, 22), (QStringList{"Suits: Weight loss"}).mid(0, 0)
                                 << "Nothing in particular");

  // A catalogue ritual opens from its day.
  Day(window, 18);
  window.findChild<QPushButton*>("openRitual")->click();
  const RitualPage* page = window.findChild<RitualPage*>("attractlove");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());

  // The user's own ritual opens as a page of its notes, its timing and its inventory, whose
  // start button loads it as the Book of Shadows does.
  Day(window, 14);
  auto* open = window.findChild<QPushButton*>("openRitual");
  EXPECT_TRUE(open->isEnabled());
  open->click();
  RitualPage* own = window.findChild<RitualPage*>("Monday candle");
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->isVisible());
  EXPECT_EQ(own->findChild<QLabel*>("note")->text(), "Cast it on a Monday.");
  EXPECT_EQ(own->findChild<QLabel*>("timing")->text(),
            "Next: Monday 14 December.");  // told at Saturday 12 December
  EXPECT_EQ(own->findChild<QLabel*>("inventory")->text(), "A white candle\nMatches");
  own->findChild<QPushButton*>("start")->click();
  EXPECT_EQ(t.program.config.SpellFile, "Monday candle.txt");
  EXPECT_EQ(t.program.config.VideoFile, "space.avi");
  EXPECT_EQ(t.program.config.SubliminalsFile, "defaultsub.txt");
  // Edited meanwhile, it opens as it reads now.
  store.ReadRitualCount();
  ASSERT_TRUE(store
                  .SaveRitualFiles("Monday candle", {"<chant> Hail"}, "A red candle",
                                   "Cast it on a Monday night.")
                  .Ok());
  open->click();
  own = window.findChild<RitualPage*>("Monday candle");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->findChild<QLabel*>("inventory")->text(), "A red candle");
  EXPECT_EQ(window.findChildren<RitualPage*>("Monday candle").size(), 1);

  // The sabbat's line opens its rite, and the esbat suits the full moon's day.
  EXPECT_TRUE(fullMoon.contains("Suits: Full moon esbat"));
  EXPECT_EQ(Day(window, 21).front(), "Yule (sabbat)");
  window.findChild<QPushButton*>("openRitual")->click();
  const RitualPage* rite = window.findChild<RitualPage*>("sabyule");
  ASSERT_NE(rite, nullptr);
  EXPECT_TRUE(rite->isVisible());
  EXPECT_EQ(rite->windowTitle(), "Yule");

  // The Wheel turns the other way in the south.
  side = Hemisphere::kSouthern;
  window.hide();
  window.show();
  EXPECT_TRUE(Day(window, 21).contains("Litha (sabbat)"));

  // A ritual written meanwhile in the Book of Shadows is there when the Calendar is active
  // again.
  EXPECT_EQ(Day(window, 15), QStringList{"Nothing in particular"});
  QApplication::setActiveWindow(nullptr);
  store.ReadRitualCount();
  ASSERT_TRUE(store.AddRitual("Tuesday charm", {"<chant> Hail"}, "", "On a Tuesday.").Ok());
  QApplication::setActiveWindow(&window);
  EXPECT_EQ(Items(window, "dayItems"), QStringList{"Suits: Tuesday charm (your ritual)"});
  EXPECT_TRUE(t.Events().empty());
}

}  // namespace
}  // namespace sylvor
