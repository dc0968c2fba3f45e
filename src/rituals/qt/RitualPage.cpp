/*
 * Builds the small window of one ritual from its RitualPageSpec: an optional note with a timing
 * line, the inventory, a print button, the start button and a length label under it. Each time the
 * window is shown it starts a background length estimate that fills the label and refreshes the
 * timing line. Start loads the ritual through LoadRitual, which also sets the label, and hides the
 * page. Print prints an image of the window or offers a PDF instead.
 */
#include "rituals/qt/RitualPage.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>
#include <chrono>

#include "rituals/qt/Printing.h"
#include "rituals/qt/RitualLoading.h"
#include "skin/qt/SetSkin.h"
#include "year/RitualTiming.h"

namespace sylvor {

namespace {
QString Text(const std::string& text) {
  return QString::fromStdString(text);
}
}  // namespace

RitualPage::RitualPage(const RitualPageSpec& spec, RitualsContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      spec_(spec),
      context_(context) {
  setObjectName(Text(spec.page));
  setWindowTitle(Text(spec.caption));
  setAccessibleName(Text(spec.caption));

  auto* layout = new QGridLayout(this);
  if (!spec.note.empty()) {
    auto* notes = new QVBoxLayout;
    auto* note = new QLabel(Text(spec.note), this);
    note->setObjectName(QStringLiteral("note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    notes->addWidget(note);
    // The timing label is made only when the note's timing matters; otherwise timing_ stays null
    // and ShowTiming does nothing.
    if (ReadRitualTiming(spec.note).Matters()) {
      timing_ = new QLabel(this);
      timing_->setObjectName(QStringLiteral("timing"));
      timing_->setTextFormat(Qt::PlainText);
      timing_->setWordWrap(true);
      QFont font = timing_->font();
      font.setItalic(true);
      timing_->setFont(font);
      notes->addWidget(timing_);
    }
    layout->addLayout(notes, 0, 0);
  }
  QStringList items;
  // Each inventory item becomes one line of a single plain-text label.
  for (const std::string& item : spec.inventory) items << Text(item);
  auto* inventory = new QLabel(items.join(QLatin1Char('\n')), this);
  inventory->setObjectName(QStringLiteral("inventory"));
  inventory->setTextFormat(Qt::PlainText);
  inventory->setAccessibleName(QStringLiteral("Inventory"));
  inventory->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  inventory->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(inventory, 1, 0);

  auto* print = new QPushButton(this);
  print->setObjectName(QStringLiteral("UsePrint"));
  print->setIcon(QIcon::fromTheme(QStringLiteral("document-print"),
                                  style()->standardIcon(QStyle::SP_FileIcon)));
  print->setToolTip(QStringLiteral("Print"));
  print->setAccessibleName(QStringLiteral("Print"));
  layout->addWidget(print, 0, 1, Qt::AlignRight | Qt::AlignTop);

  auto* start = new QPushButton(Text(spec.startCaption), this);
  start->setObjectName(QStringLiteral("start"));
  start->setMinimumWidth(140);
  layout->addWidget(start, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
  estimate_ = new QLabel(this);
  estimate_->setObjectName(QStringLiteral("estimate"));
  estimate_->setAlignment(Qt::AlignRight);
  layout->addWidget(estimate_, 2, 1);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(1, 1);

  connect(start, &QPushButton::clicked, this, &RitualPage::Start);
  connect(print, &QPushButton::clicked, this, &RitualPage::Print);
  Set_Skin(this);
  resize(420, 260);
}

void RitualPage::showEvent(QShowEvent* event) {
  // Centred on the screen the first time; afterwards it comes back where it was left.
  if (const QScreen* screen = this->screen(); screen && !placed_) {
    // Subtracting the window's own centre puts its centre on the screen's; for example, an area of
    // 1920x1040 and a 420x260 window give a top-left corner near (750, 390).
    move(screen->availableGeometry().center() - rect().center());
    placed_ = true;
  }
  // Every showing starts a fresh estimate with the page as receiver, so the result is dropped if
  // the page is gone before it arrives.
  EstimateMinutesLater(context_, Choice(), this,
                       [this](int32_t minutes) { ShowEstimate(minutes); });
  ShowTiming();
  QWidget::showEvent(event);
}

RitualChoice RitualPage::Choice() const {
  // The caption also serves as the ritual's name that ritualLoaded reports.
  return {spec_.caption, spec_.script, spec_.video, spec_.subliminals};
}

void RitualPage::ShowEstimate(int32_t minutes) {
  estimate_->setText(AboutText(minutes));
  estimate_->setAccessibleName(QStringLiteral("Length: ") + AboutText(minutes));
}

void RitualPage::ShowTiming() {
  if (timing_ == nullptr) return;
  // Without a clock in the context, the system time is cut down to whole seconds.
  const Instant now =
      context_.now ? context_.now()
                   : std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const SystemTimeZone systemZone;
  const TimeZone& zone = context_.zone ? *context_.zone : systemZone;
  const QString line = Text(TimingLine(ReadRitualTiming(spec_.note), now, zone));
  timing_->setText(line);
  timing_->setAccessibleName(line);
}

void RitualPage::Start() {
  // The page hides at once; the estimate arrives later and is ignored if another ritual has been
  // loaded in the meantime.
  LoadRitual(context_, Choice(), this, [this](int32_t minutes) { ShowEstimate(minutes); });
  hide();
}

void RitualPage::Print() {
  PrintOrOfferPdf(context_.printers.DefaultPrinter(), context_.printers, context_.dialogs, this,
                  [this](QPrinter& printer) { return PrintWidgetImage(*this, printer); });
}

}  // namespace sylvor
