#pragma once

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QString>

#include "skin/FrameLayout.h"

namespace sylvor {

// Everything the frame of one window is drawn from.
struct FrameScene {
  const QImage* caption = nullptr;
  const QImage* borders = nullptr;
  FrameMetrics metrics;
  SkinSettings settings;
  int width = 0;
  int height = 0;
  bool resizable = false;
  int buttonsLeft = 0;  // left edge of the leftmost caption button, or the width
  QIcon icon;
  QString title;
  QFont font;
};

// The caption text of a window: its title, or the engine's own name for an untitled window.
QString CaptionText(const QString& title);
// The window's font in bold: the caption text's font.
QFont CaptionFont(const QFont& windowFont);

// Draws the caption bar, sides, bottom strip, icon and caption text (the caption buttons are
// widgets of their own). The painter works in window pixels at any device pixel ratio.
void PaintFrame(QPainter& painter, const FrameScene& scene);

}  // namespace sylvor
