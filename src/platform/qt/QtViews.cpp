#include "platform/qt/QtViews.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "platform/qt/SessionLog.h"

namespace sylvor {

namespace {
constexpr int kFrameMs = 16;
}

QColor ToQColor(int32_t rgb) {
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
    widget_->setGeometry(ToPixels(b.left), ToPixels(b.top), ToPixels(b.width), ToPixels(b.height));
  }
}

QtLabel::QtLabel(QLabel* label) : QtView(label) {
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
}

void QtLabel::SetCaption(const std::string& caption) {
  label()->setText(QString::fromStdString(caption));
  qCInfo(sessionLog).noquote() << label()->window()->objectName() << "text:" << label()->text();
  label()->setAccessibleName(label()->text());
  FitToText();
}

void QtLabel::FitToText() {
  QLabel* l = label();
  if (!l->wordWrap()) {
    l->adjustSize();
    return;
  }
  // One line as long as the text needs, wrapped only where it would pass the maximum width.
  const int margins = l->contentsMargins().left() + l->contentsMargins().right() + 2 * l->margin();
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
  font.setPointSizeF(spec.size > 0 ? spec.size : 12);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  label()->setFont(font);
  FitToText();
}

QtLabelWindow::QtLabelWindow(const char* name, int32_t backColor, bool wrapText, QWidget* owner)
    : QtView(new QWidget(owner)), window_(*widget_), label_(new QLabel(&window_)) {
  if (wrapText) {
    auto* label = window_.findChild<QLabel*>();
    label->setWordWrap(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      label->setMaximumWidth(screen->geometry().width() * 9 / 10);
    }
  }
  window_.setObjectName(name);
  window_.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                         Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
  window_.setAttribute(Qt::WA_ShowWithoutActivating);
  window_.setAttribute(Qt::WA_TransparentForMouseEvents);
  window_.setFocusPolicy(Qt::NoFocus);
  window_.setAutoFillBackground(true);
  SetBackColor(backColor);
  label_.SetBackColor(backColor);
}

QtLabelWindow::~QtLabelWindow() {
  delete widget_.data();
}

void QtLabelWindow::SetBackColor(int32_t rgb) {
  QPalette p = window_.palette();
  p.setColor(QPalette::Window, ToQColor(rgb));
  window_.setPalette(p);
  label_.SetBackColor(rgb);
}

void QtLabelWindow::ShowOnTop() {
  window_.show();
  window_.raise();
  shownFor_.start();
  ++shows_;
}

void QtLabelWindow::SetGeometry(const Bounds& bounds) {
  // A popup moved away within its first frame stays until that frame has been presented.
  const qint64 shown = shownFor_.isValid() ? shownFor_.elapsed() : kFrameMs;
  if (window_.isVisible() && shown < kFrameMs && bounds.left < 0) {
    QTimer::singleShot(static_cast<int>(kFrameMs - shown), &window_, [this, bounds, show = shows_] {
      if (show == shows_) QtView::SetGeometry(bounds);  // unless it was shown again meanwhile
    });
    return;
  }
  QtView::SetGeometry(bounds);
}

void QtLabelWindow::SetVisible(bool visible) {
  if (!visible) shownFor_.invalidate();
  QtView::SetVisible(visible);
}

}  // namespace sylvor
