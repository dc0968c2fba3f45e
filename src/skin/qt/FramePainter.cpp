/*
 * Draws a skinned window's frame into a painter: first the blits from FrameBlits, then the window
 * icon with magenta keyed out, then the bold caption text, cut to fit its band. Each blit takes
 * its pixels from either the caption picture or the borders picture. A blit whose target size
 * differs from its source is tiled, not stretched.
 */
#include "skin/qt/FramePainter.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPixmap>

namespace sylvor {

namespace {

QRect ToQRect(const FrameRect& r) {
  return QRect(r.x, r.y, r.width, r.height);
}

void DrawBlit(QPainter& painter, const QImage& picture, const FrameBlit& blit) {
  const QRect source = ToQRect(blit.source);
  const QRect target = ToQRect(blit.target);
  // An empty target, such as a side of zero width, draws nothing and skips the pixmap copy.
  if (target.isEmpty()) return;
  if (target.size() == source.size()) {
    painter.drawImage(target, picture, source);
  } else {
    // The source region repeats across the target, so a 4-pixel strip fills a 300-pixel side.
    painter.drawTiledPixmap(target, QPixmap::fromImage(picture.copy(source)));
  }
}

}  // namespace

QString CaptionText(const QString& title) {
  return title.isEmpty() ? QStringLiteral("DurOzero D6") : title;
}

QFont CaptionFont(const QFont& windowFont) {
  QFont font = windowFont;
  font.setBold(true);
  return font;
}

void PaintFrame(QPainter& painter, const FrameScene& scene) {
  for (const FrameBlit& blit :
       FrameBlits(scene.metrics, scene.settings, scene.width, scene.height, scene.resizable)) {
    // Both scene.caption and scene.borders are dereferenced, so both must be set.
    DrawBlit(painter, blit.picture == FramePicture::kCaption ? *scene.caption : *scene.borders,
             blit);
  }

  // The icon keeps magenta as its transparent colour.
  const QRect icon = ToQRect(IconRect(scene.metrics));
  // The pixmap is requested at the device's pixel ratio so the icon stays sharp on dense screens.
  // A null pixmap (no icon) draws nothing.
  QPixmap pixmap = scene.icon.pixmap(icon.size(), painter.device()->devicePixelRatioF());
  if (!pixmap.isNull()) {
    pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));
    painter.drawPixmap(icon, pixmap);
  }

  const QFont font = CaptionFont(scene.font);
  const QFontMetrics fm(font);
  const QRect band =
      ToQRect(CaptionTextBand(scene.metrics, scene.width, scene.buttonsLeft, fm.height()));
  painter.setFont(font);
  painter.setPen(Qt::white);
  // The title is cut with an ellipsis at the band's width, so a long title in a 100-pixel band
  // ends in an ellipsis.
  painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   fm.elidedText(CaptionText(scene.title), Qt::ElideRight, band.width()));
}

}  // namespace sylvor
