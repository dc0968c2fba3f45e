#include "skin/qt/FrameEdge.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QWindow>
#include <utility>

#include "skin/qt/cNeoClass.h"

namespace sylvor {

namespace {

Qt::Edges EdgesOf(FrameArea area) {
  switch (area) {
    case FrameArea::kLeft:
      return Qt::LeftEdge;
    case FrameArea::kRight:
      return Qt::RightEdge;
    case FrameArea::kTop:
      return Qt::TopEdge;
    case FrameArea::kBottom:
      return Qt::BottomEdge;
    case FrameArea::kTopLeft:
      return Qt::TopEdge | Qt::LeftEdge;
    case FrameArea::kTopRight:
      return Qt::TopEdge | Qt::RightEdge;
    case FrameArea::kBottomLeft:
      return Qt::BottomEdge | Qt::LeftEdge;
    case FrameArea::kBottomRight:
      return Qt::BottomEdge | Qt::RightEdge;
    default:
      return {};
  }
}

Qt::CursorShape CursorOf(FrameArea area) {
  switch (area) {
    case FrameArea::kLeft:
    case FrameArea::kRight:
      return Qt::SizeHorCursor;
    case FrameArea::kTop:
    case FrameArea::kBottom:
      return Qt::SizeVerCursor;
    case FrameArea::kTopLeft:
    case FrameArea::kBottomRight:
      return Qt::SizeFDiagCursor;
    case FrameArea::kTopRight:
    case FrameArea::kBottomLeft:
      return Qt::SizeBDiagCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

FrameEdge::FrameEdge(cNeoClass& engine, QWidget* window) : QWidget(window), engine_(engine) {
  setMouseTracking(true);  // the cursor follows the resize areas
  setAttribute(Qt::WA_OpaquePaintEvent);
}

FrameArea FrameEdge::AreaAt(QPointF pos) const {
  return engine_.AreaAt(mapToParent(pos.toPoint()));
}

void FrameEdge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(-pos(), engine_.FrameBuffer());
}

// A second press soon after the first and near it is a double click. Qt sees it as one too,
// but only when the first press started nothing that took the pointer away.
void FrameEdge::mousePressEvent(QMouseEvent* event) {
  QWidget* window = engine_.Window();
  pressed_ = FrameArea::kClient;
  if (event->button() != Qt::LeftButton || window == nullptr) return;
  const FrameArea area = AreaAt(event->position());
  if (area == FrameArea::kClient) return;
  const QStyleHints* hints = QGuiApplication::styleHints();
  const QPoint at = event->globalPosition().toPoint();
  const bool second = lastPress_ != 0 &&
                      event->timestamp() - lastPress_ < ulong(hints->mouseDoubleClickInterval()) &&
                      (at - pressedAt_).manhattanLength() <= hints->mouseDoubleClickDistance();
  lastPress_ = second ? 0 : event->timestamp();
  pressedAt_ = at;
  if (second) {
    engine_.ToggleMaximized();
    return;
  }
  pressed_ = area;
  if (!window->isActiveWindow()) {
    window->raise();
    window->activateWindow();
  }
}

// The window manager moves or resizes the window from the first movement of the held button on
// (started at the press, a quick click or tap would leave it moving until the next click).
void FrameEdge::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) {
    setCursor(CursorOf(AreaAt(event->position())));
    return;
  }
  QWidget* window = engine_.Window();
  QWindow* handle = window ? window->windowHandle() : nullptr;
  const FrameArea area = std::exchange(pressed_, FrameArea::kClient);
  if (handle == nullptr || area == FrameArea::kClient) return;
  if (IsResizeArea(area)) {
    handle->startSystemResize(EdgesOf(area));
  } else if (!window->isMaximized()) {
    handle->startSystemMove();
  }
}

void FrameEdge::mouseReleaseEvent(QMouseEvent*) {
  pressed_ = FrameArea::kClient;
}

}  // namespace sylvor
