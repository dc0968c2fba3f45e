// The main window's moon and next sabbat, at fixed instants.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <chrono>

#include "shell/qt/YearPanel.h"

namespace sylvor {
namespace {

using namespace std::chrono;

Instant Utc(int y, unsigned m, unsigned d, int h, int min) {
  return Instant(sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min));
}

struct PanelFixture {
  PanelFixture() {
    panel.now = [this] { return now; };
    panel.zone = &utc;
    panel.hemisphere = [this] { return side; };
    panel.openRite = [this](Sabbat s) { opened.push_back(s); };
    panel.openCalendar = [this] { ++calendars; };
  }
  QString Moon() { return panel.findChild<QLabel*>("moonName")->text(); }
  QPushButton* Line() { return panel.findChild<QPushButton*>("nextSabbat"); }

  Instant now = Utc(2024, 1, 15, 12, 0);  // four days after the new moon of 11 January
  Hemisphere side = Hemisphere::kNorthern;
  const FixedTimeZone utc{seconds(0)};
  std::vector<sylvor::Sabbat> opened;
  int calendars = 0;
  YearPanel panel;
};

TEST(YearPanel, ShowsTheMoonAndTheNextSabbatForTheHemisphere) {
  PanelFixture f;
  f.panel.show();
  EXPECT_EQ(f.Moon(), "Waxing crescent, day 5");
  EXPECT_EQ(f.Line()->text(), "Next sabbat: Imbolc, Thursday 1 February");
  f.Line()->click();  // before its day: the calendar
  EXPECT_EQ(f.calendars, 1);
  EXPECT_TRUE(f.opened.empty());

  f.side = Hemisphere::kSouthern;
  f.panel.Refresh();
  EXPECT_EQ(f.Line()->text(), "Next sabbat: Lughnasadh, Thursday 1 February");

  // On its day the line opens the sabbat's rite.
  f.now = Utc(2024, 2, 1, 18, 0);
  f.panel.Refresh();
  EXPECT_EQ(f.Line()->text(), "Today is Lughnasadh: begin its rite");
  EXPECT_EQ(f.Line()->accessibleName(), f.Line()->text());
  f.Line()->click();
  EXPECT_EQ(f.opened, std::vector<Sabbat>{Sabbat::kLughnasadh});
}

TEST(YearPanel, TellsTheDayAgainJustAfterLocalMidnight) {
  PanelFixture f;
  f.now = Utc(2024, 1, 31, 23, 59) + seconds(30);
  f.panel.show();
  EXPECT_EQ(f.Line()->text(), "Next sabbat: Imbolc, Thursday 1 February");
  EXPECT_EQ(f.panel.UntilNextRefresh(), seconds(31));  // half a minute, and a second after

  // The timer fires after midnight: the sabbat is today's, and the next refresh is a quarter
  // of an hour on.
  f.now = Utc(2024, 2, 1, 0, 0) + seconds(1);
  f.panel.Refresh();
  EXPECT_EQ(f.Line()->text(), "Today is Imbolc: begin its rite");
  EXPECT_EQ(f.panel.UntilNextRefresh(), minutes(15));

  // Midnight is local: two hours ahead of UTC it came at 22:00 UTC.
  const FixedTimeZone east{hours(2)};
  f.panel.zone = &east;
  f.now = Utc(2024, 1, 31, 21, 50);
  f.panel.Refresh();
  EXPECT_EQ(f.panel.UntilNextRefresh(), minutes(10) + seconds(1));
}

// The share of the disc's light pixels on its right half.
double LitOnTheRight(const QImage& image) {
  int left = 0;
  int right = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The moon's light is a warm white; the window behind it is grey.
      const QRgb p = image.pixel(x, y);
      if (qRed(p) < 180 || qRed(p) - qBlue(p) < 15) continue;
      (x < image.width() / 2 ? left : right) += 1;
    }
  }
  return left + right == 0 ? 0.5 : static_cast<double>(right) / (left + right);
}

TEST(MoonPicture, IsLitOnTheSideTheSunIsOn) {
  MoonPicture moon;
  moon.resize(moon.sizeHint());
  const auto lit = [&moon](double elongation, Hemisphere side) {
    moon.SetMoon(elongation, side);
    return LitOnTheRight(moon.grab().toImage());
  };
  EXPECT_GT(lit(50, Hemisphere::kNorthern), 0.95);          // a waxing crescent, right in the north
  EXPECT_LT(lit(50, Hemisphere::kSouthern), 0.05);          // and left in the south
  EXPECT_LT(lit(300, Hemisphere::kNorthern), 0.05);         // waning
  EXPECT_NEAR(lit(180, Hemisphere::kNorthern), 0.5, 0.05);  // full
  moon.SetMoon(0, Hemisphere::kNorthern);
  const QImage dark = moon.grab().toImage();
  int light = 0;
  for (int y = 0; y < dark.height(); ++y) {
    for (int x = 0; x < dark.width(); ++x) {
      const QRgb p = dark.pixel(x, y);
      light += qRed(p) >= 180 && qRed(p) - qBlue(p) >= 15;
    }
  }
  EXPECT_LT(light, 10);  // new: dark
}

}  // namespace
}  // namespace sylvor
