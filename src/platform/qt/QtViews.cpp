/*
 * Adapts Qt widgets to the session's view interfaces, with all geometry in twips at 15 per pixel,
 * truncated. QtView holds its widget through a QPointer, so its operations do nothing once the
 * widget is deleted. QtLabel adds plain-text captions that resize the label to fit. ScreenPlaces
 * maps screen-relative twips to global pixels and back. QtLabelWindow combines them into a
 * top-level, click-through window with one label; it keeps a just-shown popup up for one frame and
 * can pass its text to screen readers through the owner's accessible name.
 */
#include "platform/qt/QtViews.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/qt/SessionLog.h"
#include "platform/qt/SessionSurface.h"

namespace sylvor {

namespace {
// About one frame at 60 Hz.
constexpr int kFrameMs = 16;
}

QColor ToQColor(int32_t rgb) {
  // Red is the low byte, then green, then blue: 0x0000FF is red and 0xFF0000 is blue. The top byte
  // is ignored.
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void QtView::SetVisible(bool visible) {
  if (widget_) widget_->setVisible(visible);
}

bool QtView::Visible() const {
  return widget_ && widget_->isVisible();
}

Bounds QtView::Geometry() const {
  if (!widget_) return {};
  const QRect r = widget_->geometry();
  return {ToTwips(r.x()), ToTwips(r.y()), ToTwips(r.width()), ToTwips(r.height())};
}

void QtView::SetGeometry(const Bounds& b) {
  if (widget_) {
    // Twips are truncated toward zero: 29 becomes 1 pixel and -29 becomes -1.
    widget_->setGeometry(ToPixels(b.left), ToPixels(b.top), ToPixels(b.width), ToPixels(b.height));
  }
}

QtLabel::QtLabel(QLabel* label) : QtView(label) {
  // Script text, list lines and phrases show as they are written: "<i>" and "&amp;" included.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
}

void QtLabel::SetCaption(const std::string& caption) {
  label()->setText(QString::fromStdString(caption));
  // Logged at info level under the window's object name, so the text appears only when the session
  // log rules enable it.
  qCInfo(sessionLog).noquote() << label()->window()->objectName() << "text:" << label()->text();
  label()->setAccessibleName(label()->text());
  FitToText();
}

void QtLabel::FitToText() {
  QLabel* l = label();
  if (!l->wordWrap()) {
    // An unwrapped label takes Qt's own size hint.
    l->adjustSize();
    return;
  }
  // One line as long as the text needs, wrapped only where it would pass the maximum width.
  const int margins = l->contentsMargins().left() + l->contentsMargins().right() + 2 * l->margin();
  // This is the one-line width plus margins plus one pixel. A 300 pixel text with no margins gives
  // 301 and stays on one line. A 2000 pixel text under a 1728 maximum is cut to 1728 wide, with
  // heightForWidth giving the wrapped height.
  const int natural = l->fontMetrics().horizontalAdvance(l->text()) + margins + 1;
  const int width = std::min(natural, l->maximumWidth());
  l->resize(width, l->heightForWidth(width));
}

void QtLabel::SetForeColor(int32_t rgb) {
  QPalette p = label()->palette();
  p.setColor(QPalette::WindowText, ToQColor(rgb));
  label()->setPalette(p);
}

void QtLabel::SetBackColor(int32_t rgb) {
  QPalette p = label()->palette();
  p.setColor(QPalette::Window, ToQColor(rgb));
  label()->setPalette(p);
}

void QtLabel::SetFont(const FontSpec& spec) {
  QFont font(QString::fromStdString(spec.name));
  // A size of zero or below becomes 12 points.
  font.setPointSizeF(spec.size > 0 ? spec.size : 12);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  label()->setFont(font);
  FitToText();
}

ScreenPlaces::ScreenPlaces(QScreen* screen)
    : screen_(screen != nullptr ? screen : QGuiApplication::primaryScreen()) {}

QRect ScreenPlaces::ToGlobal(const Bounds& b) const {
  const QRect relative(ToPixels(b.left), ToPixels(b.top), ToPixels(b.width), ToPixels(b.height));
  if (!screen_) return relative;
  const QRect screen = screen_->geometry();
  // A non-empty place wholly off the screen goes above and left of the whole virtual desktop, 100
  // pixels clear. A 200x50 window on a desktop starting at (0, 0) lands at (-300, -150).
  if (!relative.intersects(QRect(QPoint(0, 0), screen.size())) && !relative.isEmpty()) {
    const QRect desktop = screen_->virtualGeometry();
    return QRect(desktop.left() - relative.width() - 100, desktop.top() - relative.height() - 100,
                 relative.width(), relative.height());
  }
  // Bounds (0, 0) on a screen at (1920, 0) become global (1920, 0).
  return relative.translated(screen.topLeft());
}

Bounds ScreenPlaces::FromGlobal(const QRect& rect) const {
  // This undoes only the normal translation, so a window parked off the desktop by ToGlobal
  // reports that parked place.
  const QPoint origin = screen_ ? screen_->geometry().topLeft() : QPoint();
  return {ToTwips(rect.x() - origin.x()), ToTwips(rect.y() - origin.y()), ToTwips(rect.width()),
          ToTwips(rect.height())};
}

// The window is a new SessionSurface parented to `owner` and owned by window_. label_ wraps a
// QLabel child, and the flags set below make the widget a top-level tool window.
QtLabelWindow::QtLabelWindow(const char* name, int32_t backColor, bool wrapText, QWidget* owner,
                             QScreen* screen, std::function<bool()> announce)
    : QtView(new SessionSurface(owner)),
      window_(widget_.data()),
      label_(new QLabel(window_.get())),
      places_(screen),
      owner_(owner),
      announce_(std::move(announce)) {
  if (wrapText) {
    // The only QLabel in the window is the one label_ wraps.
    auto* label = window_->findChild<QLabel*>();
    label->setWordWrap(true);
    if (const QScreen* target = places_.Screen()) {
      // Caps the width at 90% of the screen: a 1920 pixel screen allows 1728.
      label->setMaximumWidth(target->geometry().width() * 9 / 10);
    }
  }
  if (screen != nullptr) window_->setScreen(screen);
  window_->setObjectName(name);
  window_->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                          Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  window_->setAttribute(Qt::WA_TransparentForMouseEvents);
  window_->setFocusPolicy(Qt::NoFocus);
  window_->setAutoFillBackground(true);
  SetBackColor(backColor);
  label_.SetBackColor(backColor);
}

void QtLabelWindow::SetBackColor(int32_t rgb) {
  QPalette p = window_->palette();
  p.setColor(QPalette::Window, ToQColor(rgb));
  window_->setPalette(p);
  label_.SetBackColor(rgb);
}

void QtLabelWindow::ShowOnTop() {
  window_->show();
  window_->raise();
  // shownFor_ times the current show. shows_ lets a move delayed from an earlier show see that it
  // is stale.
  shownFor_.start();
  ++shows_;
  // The announce callback is asked at each show, and the owner must still exist.
  if (announce_ && announce_() && owner_) {
    // A name change of the focused window is what screen readers speak.
    owner_->setAccessibleName(window_->findChild<QLabel*>()->text());
  }
}

Bounds QtLabelWindow::Geometry() const {
  return places_.FromGlobal(window_->geometry());
}

void QtLabelWindow::SetGeometry(const Bounds& bounds) {
  // A popup moved away within its first frame stays until that frame has been presented.
  const qint64 shown = shownFor_.isValid() ? shownFor_.elapsed() : kFrameMs;
  // Only a move to a negative left within the first frame of a visible window waits. Shown 6 ms
  // ago, it runs 10 ms later, and window_ as timer context drops it if the window is deleted.
  if (window_->isVisible() && shown < kFrameMs && bounds.left < 0) {
    QTimer::singleShot(static_cast<int>(kFrameMs - shown), window_.get(),
                       [this, bounds, show = shows_] {
                         // unless it was shown again meanwhile
                         if (show == shows_) window_->setGeometry(places_.ToGlobal(bounds));
                       });
    return;
  }
  window_->setGeometry(places_.ToGlobal(bounds));
}

void QtLabelWindow::SetVisible(bool visible) {
  if (!visible) {
    // Invalidating the timer means a later SetGeometry while hidden is never delayed.
    shownFor_.invalidate();
    // The same text shown again is announced again.
    if (announce_ && owner_) owner_->setAccessibleName(QString());
  }
  QtView::SetVisible(visible);
}

}  // namespace sylvor
