#pragma once

#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rituals/Catalogue.h"
#include "rituals/qt/RitualsContext.h"
#include "year/RitualTiming.h"
#include "year/Wheel.h"

namespace sylvor {

class RitualPage;

// The Calendar: a month with the moon's principal phases at their local times, the sabbats,
// and on each day the rituals that suit it, the catalogue's and the user's own. Each opens from
// the chosen day in a ritual page whose start button loads it for "Start Ritual": a catalogue
// ritual (a sabbat's rite among them) as its own page, one of the user's from the Book of
// Shadows with its notes and inventory.
class CalendarWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CalendarWindow(RitualsContext& context, QWidget* parent = nullptr);

  // Shows the month of a local date, that day chosen.
  void ShowDay(std::chrono::year_month_day day);
  // Tells the month shown and the chosen day again (the hemisphere or the user's rituals may
  // have changed).
  void Refresh();
  // Opens a ritual page of the catalogue (a sabbat's rite from its line, for one).
  RitualPage* OpenRitual(const std::string& page);
  // Opens a page for one of the user's own rituals, as its files read now; nullptr when they
  // cannot be read.
  RitualPage* OpenOwnRitual(const std::string& name);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct TimedRitual {
    std::string caption;
    std::string page;  // empty for the user's own rituals
    RitualTiming timing;
  };
  struct DayItem {
    QString text;
    std::string page;  // a catalogue ritual's page
    std::string own;   // or the name of one of the user's rituals
  };
  void ComputeMonth(int year, int month);
  void ShowChosenDay();
  void OpenChosen();
  std::vector<TimedRitual> TimedRituals() const;
  const TimeZone& Zone() const;
  Hemisphere Side() const;

  RitualsContext& context_;
  QCalendarWidget* month_;
  QListWidget* monthEvents_;
  QLabel* dayTitle_;
  QListWidget* dayItems_;
  QPushButton* open_;
  std::map<std::chrono::sys_days, std::vector<DayItem>> days_;
  std::map<std::string, QPointer<RitualPage>> pages_;
  // The user's rituals' pages and what they show, made again at each opening (the ritual may
  // have been edited since).
  std::map<std::string, QPointer<RitualPage>> ownPages_;
  std::map<std::string, std::unique_ptr<RitualPageSpec>> ownSpecs_;
};

}  // namespace sylvor
