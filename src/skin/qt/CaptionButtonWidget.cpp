/*
 * Implements a caption button that paints one horizontal cell of its picture, chosen by its
 * pressed and hover state, and sends clicks to the engine's Act. SetKind must be called before
 * anything is drawn. Enter and leave events track the hover state and repaint.
 */
#include "skin/qt/CaptionButtonWidget.h"

#include <QEnterEvent>
#include <QPainter>

#include "skin/qt/cNeoClass.h"

namespace sylvor {

CaptionButtonWidget::CaptionButtonWidget(cNeoClass& engine, QWidget* parent)
    : QAbstractButton(parent), engine_(engine) {
  setFocusPolicy(Qt::NoFocus);
  // The lambda reads kind_ when the click happens, so a later SetKind changes the action without
  // reconnecting.
  connect(this, &QAbstractButton::clicked, this, [this] { engine_.Act(kind_); });
}

void CaptionButtonWidget::SetKind(CaptionButton kind, const QImage& picture) {
  kind_ = kind;
  // Only the address is kept, so the image must outlive this widget or the next SetKind call.
  picture_ = &picture;
  const std::string_view button = ButtonName(kind);
  const QString name = QString::fromUtf8(button.data(), static_cast<qsizetype>(button.size()));
  setAccessibleName(name);
  setToolTip(name);
  update();
}

void CaptionButtonWidget::paintEvent(QPaintEvent*) {
  if (picture_ == nullptr) return;
  const int cell = static_cast<int>(Look());
  QPainter painter(this);
  // Cells sit side by side, each as wide as the widget: a look of value 2 on an 18-wide button
  // reads x 36 to 53.
  painter.drawImage(rect(), *picture_, QRect(cell * width(), 0, width(), height()));
}

void CaptionButtonWidget::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void CaptionButtonWidget::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

}  // namespace sylvor
