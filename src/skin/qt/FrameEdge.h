#pragma once

#include <QPoint>
#include <QWidget>

#include "skin/HitTest.h"

namespace sylvor {

class cNeoClass;

// One side of a skinned window's frame (the caption bar, a side or the bottom strip): shows its
// part of the frame, and moves, resizes or maximises the window as the hit test says.
class FrameEdge : public QWidget {
  Q_OBJECT

 public:
  FrameEdge(cNeoClass& engine, QWidget* window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  FrameArea AreaAt(QPointF pos) const;

  cNeoClass& engine_;
  FrameArea pressed_ = FrameArea::kClient;  // until the held button moves
  ulong lastPress_ = 0;                     // time of a first press that may begin a double click
  QPoint pressedAt_;
};

}  // namespace sylvor
