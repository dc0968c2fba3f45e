/*
 * Shows a month in a calendar widget with the moon's phases and the sabbats from
 * YearEventsBetween, and on each day the rituals whose timing suits it. ComputeMonth rebuilds
 * days_, a map from each day to its list items, along with the month's event list and its bold
 * dates. ShowChosenDay copies the chosen day's items into the day list, each carrying either a
 * catalogue page or an own ritual's name in item data. OpenChosen passes that to OpenRitual or
 * OpenOwnRitual. Zone, hemisphere and clock come from the context, with fallbacks to the system
 * zone, the north and the system clock.
 */
#include "rituals/qt/CalendarWindow.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "rituals/Catalogue.h"
#include "rituals/RitualStore.h"
#include "rituals/WheelRites.h"
#include "rituals/qt/FieldLabel.h"
#include "rituals/qt/RitualPage.h"
#include "rituals/qt/StoreText.h"
#include "skin/qt/SetSkin.h"

namespace sylvor {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Used when the context supplies no zone; because it is a namespace-scope object, Zone() can
// return a reference to it.
const SystemTimeZone kSystemZone;

// What a day's line opens: a catalogue page, or one of the user's rituals by name.
constexpr int kPageRole = Qt::UserRole;
// A day row carries at most one of these two; a row with both empty, such as a moon phase or the
// placeholder, opens nothing.
constexpr int kOwnRole = Qt::UserRole + 1;

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

year_month_day DateOf(const QDate& date) {
  return year_month_day{std::chrono::year(date.year()),
                        std::chrono::month(static_cast<unsigned>(date.month())),
                        std::chrono::day(static_cast<unsigned>(date.day()))};
}

QDate QDateOf(year_month_day date) {
  return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())));
}

}  // namespace

CalendarWindow::CalendarWindow(RitualsContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context) {
  setObjectName(QStringLiteral("frmCalendar"));
  setWindowTitle(QStringLiteral("Sylvor: Calendar"));
  setAccessibleName(windowTitle());

  month_ = new QCalendarWidget(this);
  month_->setObjectName(QStringLiteral("month"));
  month_->setAccessibleName(QStringLiteral("Month"));
  month_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  month_->setGridVisible(true);
  monthEvents_ = new QListWidget(this);
  monthEvents_->setObjectName(QStringLiteral("monthEvents"));
  monthEvents_->setAccessibleName(QStringLiteral("The moon and the sabbats this month"));
  dayTitle_ = new QLabel(this);
  dayTitle_->setObjectName(QStringLiteral("dayTitle"));
  dayTitle_->setTextFormat(Qt::PlainText);
  QFont bold = dayTitle_->font();
  bold.setBold(true);
  dayTitle_->setFont(bold);
  dayItems_ = new QListWidget(this);
  dayItems_->setObjectName(QStringLiteral("dayItems"));
  dayItems_->setAccessibleName(QStringLiteral("The chosen day"));
  open_ = new QPushButton(QStringLiteral("Open Ritual"), this);
  open_->setObjectName(QStringLiteral("openRitual"));

  auto* left = new QVBoxLayout;
  left->addWidget(month_, 1);
  left->addWidget(MakeFieldLabel(QStringLiteral("This month"), monthEvents_, this));
  left->addWidget(monthEvents_);
  auto* right = new QVBoxLayout;
  right->addWidget(dayTitle_);
  right->addWidget(dayItems_, 1);
  right->addWidget(open_, 0, Qt::AlignRight);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 3);
  layout->addLayout(right, 2);

  // Turning to another month rebuilds that month's items, while choosing a day only redraws the
  // day list from them.
  connect(month_, &QCalendarWidget::currentPageChanged, this, &CalendarWindow::ComputeMonth);
  connect(month_, &QCalendarWidget::selectionChanged, this, &CalendarWindow::ShowChosenDay);
  // Open is enabled only for a row carrying a page or an own ritual's name; row -1, after the list
  // is cleared, disables it.
  connect(dayItems_, &QListWidget::currentRowChanged, this, [this](int row) {
    const QListWidgetItem* item = row >= 0 ? dayItems_->item(row) : nullptr;
    open_->setEnabled(item != nullptr && (!item->data(kPageRole).toString().isEmpty() ||
                                          !item->data(kOwnRole).toString().isEmpty()));
  });
  connect(dayItems_, &QListWidget::itemActivated, this, &CalendarWindow::OpenChosen);
  connect(open_, &QPushButton::clicked, this, &CalendarWindow::OpenChosen);
  // Framed as the program's other windows.
  Set_Skin(this);
  resize(760, 480);
}

const TimeZone& CalendarWindow::Zone() const {
  return context_.zone ? *context_.zone : kSystemZone;
}

Hemisphere CalendarWindow::Side() const {
  return context_.hemisphere ? context_.hemisphere() : Hemisphere::kNorthern;
}

void CalendarWindow::showEvent(QShowEvent* event) {
  // Each showing returns to today's local date, from the context's clock when set, or else the
  // system clock floored to whole seconds.
  const Instant now =
      context_.now ? context_.now()
                   : std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  ShowDay(LocalDate(now, Zone()));
  QWidget::showEvent(event);
}

void CalendarWindow::ShowDay(year_month_day day) {
  const QDate date = QDateOf(day);
  // The hemisphere may have changed since the month was last told.
  ComputeMonth(date.year(), date.month());
  month_->setSelectedDate(date);
  month_->setCurrentPage(date.year(), date.month());
  // Called directly so the day list is rebuilt from the new items even when the selected date did
  // not change.
  ShowChosenDay();
}

void CalendarWindow::Refresh() {
  // The chosen row is kept by index and restored only when the rebuilt list is long enough; row 2
  // with only two rows left stays on row 0.
  const int row = dayItems_->currentRow();
  ComputeMonth(month_->yearShown(), month_->monthShown());
  ShowChosenDay();
  if (row >= 0 && row < dayItems_->count()) dayItems_->setCurrentRow(row);
}

void CalendarWindow::changeEvent(QEvent* event) {
  // Back from the Book of Shadows, the user's rituals may have changed.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Refresh();
  QWidget::changeEvent(event);
}

// Gathers the catalogue's and the Wheel's pages whose notes give a timing that matters, then the
// user's rituals from their notes files; an own ritual gets an empty page, which ComputeMonth
// takes as its mark.
std::vector<CalendarWindow::TimedRitual> CalendarWindow::TimedRituals() const {
  std::vector<TimedRitual> rituals;
  std::vector<const RitualPageSpec*> pages;
  for (const RitualPageSpec& page : RitualPages()) pages.push_back(&page);
  for (const RitualPageSpec& page : WheelRitePages()) pages.push_back(&page);
  for (const RitualPageSpec* spec : pages) {
    const RitualPageSpec& page = *spec;
    // A sabbat's rite opens from the sabbat's own line on its day, not a second time.
    bool rite = false;
    // Checks the page against all eight sabbat keys; the esbat's key is not among them, so it can
    // be listed here by its timing.
    for (int i = 0; i < 8; ++i) rite = rite || SabbatRitePage(static_cast<Sabbat>(i)) == page.page;
    const RitualTiming timing = ReadRitualTiming(page.note);
    if (timing.Matters() && !rite) rituals.push_back({page.caption, page.page, timing});
  }
  RitualStore store(context_.folder);
  store.ReadRitualCount();
  for (const std::string& name : store.ReadRitualNames()) {
    const std::optional<RitualFiles> files = store.ReadRitual(name);
    // A ritual whose files cannot be read, or which has no notes file, has no timing and is
    // skipped.
    if (!files || !files->notes) continue;
    const RitualTiming timing = ReadRitualTiming(*files->notes);
    if (timing.Matters()) rituals.push_back({name, "", timing});
  }
  return rituals;
}

void CalendarWindow::ComputeMonth(int year, int month) {
  const TimeZone& zone = Zone();
  // The month runs from the local start of its first day up to the local start of the next month's
  // first day; for month 12, next is day 1 of month 1 of the following year.
  const year_month_day first{std::chrono::year(year),
                             std::chrono::month(static_cast<unsigned>(month)), std::chrono::day(1)};
  const year_month_day next{sys_days(first + std::chrono::months(1))};
  const Instant from = StartOfLocalDay(first, zone);
  const Instant to = StartOfLocalDay(next, zone);
  const Hemisphere side = Side();

  days_.clear();
  monthEvents_->clear();
  // Bold marks stay on the widget across pages, so each marked date is reset before this month's
  // dates are marked.
  for (const QDate& marked : month_->dateTextFormat().keys()) {
    month_->setDateTextFormat(marked, QTextCharFormat());
  }
  QTextCharFormat eventDay;
  eventDay.setFontWeight(QFont::Bold);
  eventDay.setForeground(QColor(90, 30, 120));

  const std::vector<YearEvent> events = YearEventsBetween(from, to, side, zone);
  for (const YearEvent& event : events) {
    const year_month_day day = LocalDate(event.when, zone);
    const QString time = Q(LocalClockTime(event.when, zone));
    std::string rite;
    // Only a sabbat gets a rite to open, and only when its page is found in the catalogue or the
    // Wheel.
    if (!event.phase) {
      const std::string_view page = SabbatRitePage(event.sabbat);
      if (FindAnyRitualPage(page)) rite = page;
    }
    const QString text = event.phase ? time + QStringLiteral("  ") + Q(event.Name())
                                     : Q(event.Name()) + QStringLiteral(" (sabbat)");
    days_[sys_days(day)].push_back({text, rite, {}});
    monthEvents_->addItem(Q(LongDayName(day)) + QStringLiteral(", ") + time + QStringLiteral(": ") +
                          Q(event.Name()));
    month_->setDateTextFormat(QDateOf(day), eventDay);
  }

  // The phase list reaches two days past each end of the month, so the SuitsDay checks for the
  // first and last days also see phases just outside it.
  const std::vector<YearEvent> phases = PrincipalPhasesBetween(from - days(2), to + days(2));
  const std::vector<TimedRitual> rituals = TimedRituals();
  for (year_month_day day = first; sys_days(day) < sys_days(next);
       day = year_month_day{sys_days(day) + days(1)}) {
    // Every day of the month gets an entry in days_, possibly empty, after any events already
    // placed there.
    std::vector<DayItem>& items = days_[sys_days(day)];
    for (const TimedRitual& ritual : rituals) {
      const bool suits = SuitsDay(ritual.timing, day, phases, zone);
      if (!suits) continue;
      const bool mine = ritual.page.empty();
      items.push_back({QStringLiteral("Suits: ") + Q(ritual.caption) +
                           (mine ? QStringLiteral(" (your ritual)") : QString()),
                       ritual.page, mine ? ritual.caption : std::string()});
    }
  }
}

void CalendarWindow::ShowChosenDay() {
  const year_month_day day = DateOf(month_->selectedDate());
  dayTitle_->setText(Q(LongDayName(day)) + QStringLiteral(" ") +
                     QString::number(static_cast<int>(day.year())));
  dayItems_->clear();
  const auto found = days_.find(sys_days(day));
  if (found != days_.end()) {
    for (const DayItem& item : found->second) {
      auto* row = new QListWidgetItem(item.text, dayItems_);
      row->setData(kPageRole, Q(item.page));
      row->setData(kOwnRole, Q(item.own));
    }
  }
  // An empty day shows a placeholder with no data, which leaves Open disabled once it becomes
  // current.
  if (dayItems_->count() == 0) dayItems_->addItem(QStringLiteral("Nothing in particular"));
  dayItems_->setCurrentRow(0);
}

void CalendarWindow::OpenChosen() {
  const QListWidgetItem* item = dayItems_->currentItem();
  if (item == nullptr) return;
  const QString page = item->data(kPageRole).toString();
  const QString own = item->data(kOwnRole).toString();
  if (!page.isEmpty()) {
    OpenRitual(page.toStdString());
  } else if (!own.isEmpty()) {
    OpenOwnRitual(own.toStdString());
  }
}

RitualPage* CalendarWindow::OpenRitual(const std::string& page) {
  const RitualPageSpec* spec = FindAnyRitualPage(page);
  if (spec == nullptr) return nullptr;
  // One window per page key, made on first opening and reused; after the window is destroyed, the
  // QPointer is null and the next opening makes a new one.
  QPointer<RitualPage>& window = pages_[page];
  if (!window) window = new RitualPage(*spec, context_, this);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

RitualPage* CalendarWindow::OpenOwnRitual(const std::string& name) {
  RitualStore store(context_.folder);
  store.ReadRitualCount();
  const std::optional<RitualFiles> files = store.ReadRitual(name);
  if (!files) return nullptr;
  // As the Book of Shadows loads it.
  auto spec = std::make_unique<RitualPageSpec>();
  spec->page = name;
  spec->caption = name;
  spec->startCaption = name;
  spec->note = FromStoreText(files->notes.value_or("")).toStdString();
  // Inventory text splits on newlines with empty lines dropped, so lines Salt, blank and Candle
  // give two items.
  for (const QString& line :
       FromStoreText(files->inventory.value_or("")).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    spec->inventory.push_back(line.toStdString());
  }
  spec->script = name + ".txt";
  spec->video = "space.avi";
  spec->subliminals = "defaultsub.txt";

  // The page shows its spec for as long as it lives: the old one goes before its spec does.
  QPointer<RitualPage>& window = ownPages_[name];
  // Deleting the data of a null QPointer does nothing, which covers the first opening.
  delete window.data();
  ownSpecs_[name] = std::move(spec);
  // The page gets the spec owned by the map, which keeps its address for as long as the entry
  // holds it.
  window = new RitualPage(*ownSpecs_[name], context_, this);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace sylvor
