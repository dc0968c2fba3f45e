/*
 * Paints the program's pentacle with QPainter: a one-stroke star inside a ring, with an optional
 * radial halo behind. The icon's pixmaps and the main window's picture both use it.
 */
#include "shell/qt/Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>

namespace sylvor {

namespace {

// A five-pointed star drawn in one stroke within a circle of `radius` around `centre`.
QPainterPath Pentagram(QPointF centre, double radius) {
  QPainterPath path;
  for (int i = 0; i <= 5; ++i) {
    // Each step turns 144°, visiting every second corner, so six points starting and ending at the
    // top close the star; -π/2 is the top because y grows downward.
    const double angle = -M_PI / 2 + i * 4 * M_PI / 5;
    const QPointF point(centre.x() + radius * std::cos(angle),
                        centre.y() + radius * std::sin(angle));
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  return path;
}

void PaintPentacle(QPainter& painter, const QRectF& area, bool glow) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = area.center();
  // The smaller side sets the radius, so the figure fits a non-square area.
  const double radius = std::min(area.width(), area.height()) / 2;
  if (glow) {
    // The halo fades to fully transparent at the edge, leaving no hard outline.
    QRadialGradient halo(centre, radius);
    halo.setColorAt(0.0, QColor(70, 90, 170, 140));
    halo.setColorAt(0.7, QColor(30, 40, 100, 60));
    halo.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setBrush(halo);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, radius, radius);
  }
  // With the halo the ring shrinks so the glow shows outside it. The pen is radius/40 wide there
  // instead of radius/9, and never under 1 pixel.
  const double ring = radius * (glow ? 0.78 : 0.9);
  QPen pen(QColor(200, 206, 224), std::max(1.0, radius / (glow ? 40 : 9)));
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, ring, ring);
  painter.drawPath(Pentagram(centre, ring * 0.96));
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  // Each size is drawn on its own; at 16 px the pentacle area is 13.44 px, so the ring's pen is
  // max(1, 6.72 / 9 ≈ 0.75) = 1.
  for (int size : {16, 22, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(22, 30, 74));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, size, size));
    PaintPentacle(painter, QRectF(size * 0.08, size * 0.08, size * 0.84, size * 0.84), false);
    // Painting is ended before the pixmap is added to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

PentaclePicture::PentaclePicture(QWidget* parent) : QWidget(parent) {
  setMinimumSize(160, 160);
  setAccessibleName("Pentacle");
}

void PentaclePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintPentacle(painter, rect(), true);
}

}  // namespace sylvor
