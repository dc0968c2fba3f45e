#include "skin/qt/FrameEdge.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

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

// The window manager moves or resizes the window from the press on, as long as the button is
// held.
void FrameEdge::mousePressEvent(QMouseEvent* event) {
  QWidget* window = engine_.Window();
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (event->button() != Qt::LeftButton || handle == nullptr) return;
  const FrameArea area = AreaAt(event->position());
  if (area == FrameArea::kClient) return;
  if (!window->isActiveWindow()) {
    window->raise();
    window->activateWindow();
  }
  if (IsResizeArea(area)) {
    handle->startSystemResize(EdgesOf(area));
  } else if (!window->isMaximized()) {
    handle->startSystemMove();
  }
}

void FrameEdge::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) setCursor(CursorOf(AreaAt(event->position())));
}

void FrameEdge::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) engine_.ToggleMaximized();
}

}  // namespace sylvor
