/*
 * Draws the current moon phase and names the next sabbat, and updates both on a timer.
 * `MoonPicture` only paints what `SetMoon` last gave it. `YearPanel::Refresh` reads the clock,
 * zone and hemisphere hooks, or their defaults when unset, and pushes the moon's elongation into
 * the picture. It sets the moon label and the sabbat button's text, then restarts a single-shot
 * timer that calls `Refresh` again. `today_` records whether the next sabbat falls on the current
 * local day, and that decides what a click on the button does.
 */
#include "shell/qt/YearPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace sylvor {

namespace {

// The timer never waits longer than this, even when midnight is hours away.
constexpr std::chrono::milliseconds kRefreshEvery = std::chrono::minutes(15);
// Past midnight by a little, so that the timer never fires a moment before the new day.
constexpr std::chrono::milliseconds kAfterMidnight = std::chrono::seconds(1);

}  // namespace

MoonPicture::MoonPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("moonPicture"));
  setFixedSize(sizeHint());
}

void MoonPicture::SetMoon(double elongation, Hemisphere hemisphere) {
  elongation_ = elongation;
  hemisphere_ = hemisphere;
  update();
}

void MoonPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Inset by 2 pixels on each side so the 1-pixel outline is not clipped at the widget's edge.
  const QRectF disc = QRectF(rect()).adjusted(2, 2, -2, -2);
  const double r = disc.width() / 2;
  const QPointF centre = disc.center();
  painter.setPen(QPen(QColor(120, 120, 140), 1));
  painter.setBrush(QColor(40, 40, 60));
  painter.drawEllipse(disc);

  // The lit side: a half disc, with the terminator an ellipse across it, cut out for a
  // crescent and added for a gibbous moon.
  const bool waxing = elongation_ < 180.0;
  // Waxing in the north, or waning in the south, lights the right side; the other two cases light
  // the left.
  const bool litRight = waxing == (hemisphere_ == Hemisphere::kNorthern);
  // The terminator's half-width follows |c|. At 90 degrees c is 0 and the lit part is exactly the
  // half disc. At 60 degrees c is 0.5, so an ellipse r/2 wide is cut out of the half, leaving a
  // crescent. At 120 degrees c is -0.5, so the same ellipse is added, giving a gibbous moon.
  const double c = std::cos(elongation_ * std::numbers::pi / 180.0);  // 1 new, -1 full
  QPainterPath half;
  half.moveTo(centre.x(), disc.top());
  // The path starts at the top of the disc, at 90 degrees; a sweep of -180 runs clockwise over the
  // right half, and +180 runs over the left.
  half.arcTo(disc, 90, litRight ? -180 : 180);
  half.closeSubpath();
  QPainterPath terminator;
  const double w = r * std::abs(c);
  terminator.addEllipse(QRectF(centre.x() - w, disc.top(), 2 * w, disc.height()));
  // At c = 1 (new moon) the subtracted ellipse covers the whole disc and nothing is lit. At c = -1
  // (full moon) the united ellipse is the whole disc.
  const QPainterPath lit = c > 0 ? half.subtracted(terminator) : half.united(terminator);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(245, 240, 215));
  painter.drawPath(lit);
}

YearPanel::YearPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("yearPanel"));
  moon_ = new MoonPicture(this);
  moonName_ = new QLabel(this);
  moonName_->setObjectName(QStringLiteral("moonName"));
  moonName_->setTextFormat(Qt::PlainText);
  sabbat_ = new QPushButton(this);
  sabbat_->setObjectName(QStringLiteral("nextSabbat"));
  sabbat_->setFlat(true);
  sabbat_->setCursor(Qt::PointingHandCursor);
  // Room for the longest texts from the start: they are told only when the panel shows.
  moonName_->setMinimumWidth(
      moonName_->fontMetrics().horizontalAdvance(QStringLiteral("Waning crescent, day 30")) + 4);
  sabbat_->setMinimumWidth(sabbat_->fontMetrics().horizontalAdvance(
                               QStringLiteral("Next sabbat: Lughnasadh, Wednesday 30 September")) +
                           24);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(moon_);
  layout->addWidget(moonName_);
  layout->addSpacing(16);
  layout->addWidget(sabbat_);
  layout->addStretch(1);
  // On a sabbat day the button opens that sabbat's rite; on other days it opens the calendar. If
  // today is a sabbat but `openRite` is unset, the click does nothing.
  connect(sabbat_, &QPushButton::clicked, this, [this] {
    if (today_ && openRite) {
      openRite(*today_);
    } else if (!today_ && openCalendar) {
      openCalendar();
    }
  });
  // The timer is single-shot, and each `Refresh` starts it again with a fresh interval; that
  // interval is what `UntilNextRefresh` reports.
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, &YearPanel::Refresh);
}

void YearPanel::showEvent(QShowEvent* event) {
  Refresh();
  QWidget::showEvent(event);
}

std::chrono::milliseconds YearPanel::UntilNextRefresh() const {
  return std::chrono::milliseconds(timer_.interval());
}

void YearPanel::Refresh() {
  // The system clock is floored to whole seconds, matching the `Instant` used elsewhere.
  const Instant at =
      now ? now() : std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  // This zone object lives only during this call, which is why `local` is used only inside
  // `Refresh`.
  const SystemTimeZone systemZone;
  const TimeZone& local = zone ? *zone : systemZone;
  const Hemisphere side = hemisphere ? hemisphere() : Hemisphere::kNorthern;

  const MoonState moon = MoonAt(at);
  moon_->SetMoon(moon.elongation, side);
  const QString described = QString::fromStdString(DescribeMoon(moon));
  moonName_->setText(described);
  moon_->setAccessibleName(QStringLiteral("The moon: ") + described);
  moon_->setToolTip(described);

  const YearEvent next = NextSabbat(at, side, local);
  const std::chrono::year_month_day day = LocalDate(next.when, local);
  const std::string_view sabbat = next.Name();
  const QString name = QString::fromUtf8(sabbat.data(), static_cast<qsizetype>(sabbat.size()));
  // The sabbat and the current moment are compared as local calendar dates, not as instants.
  if (day == LocalDate(at, local)) {
    today_ = next.sabbat;
    sabbat_->setText(QStringLiteral("Today is %1: begin its rite").arg(name));
  } else {
    today_.reset();
    sabbat_->setText(
        QStringLiteral("Next sabbat: %1, %2").arg(name, QString::fromStdString(LongDayName(day))));
  }
  sabbat_->setAccessibleName(sabbat_->text());

  // The start of the next local day: the current local date plus one day, converted back to an
  // instant in the same zone.
  const Instant midnight =
      StartOfLocalDay(std::chrono::year_month_day{std::chrono::sys_days(LocalDate(at, local)) +
                                                  std::chrono::days(1)},
                      local);
  const auto untilMidnight =
      std::chrono::duration_cast<std::chrono::milliseconds>(midnight - at) + kAfterMidnight;
  // Example: at 23:50:00, midnight is 600000 ms away, plus 1000 ms gives 601000. That is below the
  // 900000 of a quarter hour, so the timer is set to 601000. The result never exceeds 900000, so
  // it fits in an `int`.
  timer_.start(static_cast<int>(std::min(kRefreshEvery, untilMidnight).count()));
}

}  // namespace sylvor
