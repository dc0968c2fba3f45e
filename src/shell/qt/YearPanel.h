#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

#include "year/LocalTime.h"
#include "year/Wheel.h"

namespace sylvor {

// The moon drawn as it looks: lit on the right while it waxes in the Northern hemisphere, on
// the left in the Southern.
class MoonPicture : public QWidget {
 public:
  explicit MoonPicture(QWidget* parent = nullptr);
  void SetMoon(double elongation, Hemisphere hemisphere);
  QSize sizeHint() const override { return {44, 44}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double elongation_ = 0;
  Hemisphere hemisphere_ = Hemisphere::kNorthern;
};

// The main window's line of the year: today's moon with its name and day, and the next
// sabbat with its date, which opens the sabbat's rite on its day and the calendar before.
class YearPanel : public QWidget {
  Q_OBJECT

 public:
  explicit YearPanel(QWidget* parent = nullptr);

  // Set by the program's assembly; by default the Northern hemisphere, the system's clock and
  // zone, and no rite.
  std::function<Hemisphere()> hemisphere;
  std::function<Instant()> now;
  const TimeZone* zone = nullptr;
  std::function<void(Sabbat)> openRite;
  std::function<void()> openCalendar;

  // Tells the moon and the sabbat again: when shown, when the program's preferences change,
  // every quarter of an hour, and just after each local midnight, so that a panel left open
  // overnight names the new day's moon and sabbat.
  void Refresh();
  // How long until the panel tells them again on its own.
  std::chrono::milliseconds UntilNextRefresh() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  MoonPicture* moon_;
  QLabel* moonName_;
  QPushButton* sabbat_;
  QTimer timer_;
  std::optional<Sabbat> today_;
};

}  // namespace sylvor
