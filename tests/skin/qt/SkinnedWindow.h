/*
 * Builds a test window whose only content is a child widget that fills it with kClientColour,
 * applies the skin and shows it, so that tests can grab the window and tell client pixels from
 * skin pixels.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "skin/qt/SetSkin.h"

namespace sylvor::test {

inline constexpr QRgb kClientColour = 0xff20c040;

// A window with a plainly coloured client area, skinned and shown.
struct SkinnedWindow {
  // The skin is applied only after the flags, title, layout and size are set, just before the
  // window is shown.
  explicit SkinnedWindow(Qt::WindowFlags flags, QSize size, const QString& title = "Ab",
                         bool fixed = false) {
    window->setWindowFlags(flags);
    window->setWindowTitle(title);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    client->setAutoFillBackground(true);
    client->setPalette(QPalette(QColor(kClientColour)));
    client->setMinimumSize(10, 10);
    layout->addWidget(client);
    if (fixed) {
      window->setFixedSize(size);
    } else {
      window->resize(size);
    }
    engine = Set_Skin(window.get());
    window->show();
  }

  QImage Grab() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QWidget* client = new QWidget(window.get());
  cNeoClass* engine = nullptr;
};

}  // namespace sylvor::test
