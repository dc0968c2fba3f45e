// The frame of a skinned window as drawn: the pictures' parts at their places.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include "skin/qt/FramePainter.h"
#include "skin/qt/SkinPictures.h"
#include "skin/qt/SkinnedWindow.h"

namespace sylvor {
namespace {

using test::kClientColour;
using test::SkinnedWindow;

QRgb Opaque(QRgb rgb) {
  // The pictures may carry alpha, while the grabbed window is opaque, so picture pixels get full
  // alpha before they are compared.
  return rgb | 0xff000000;
}

QRgb Cell(int cell, int x, int y) {
  // Border cells are 6 pixels wide, so cell n starts at column n × 6.
  return Opaque(ShippedSkin().borders.pixel(cell * 6 + x, y));
}

// Counts pure white (caption text) pixels in a rectangle of the image.
int WhitePixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == 0xffffffff;
  }
  return count;
}

int RightmostWhite(const QImage& image, int top, int height) {
  // Stays -1 when the rows hold no white pixel.
  int right = -1;
  for (int y = top; y < top + height; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == 0xffffffff) right = std::max(right, x);
    }
  }
  return right;
}

// At 700 wide the left end covers 0 to 249, column 251 is stretched over 250 to 600, and the right
// end starts at 700 - 99 = 601.
TEST(FramePainting, CaptionIsLeftEndMiddleAndRightEnd) {
  SkinnedWindow w(Qt::Window | Qt::CustomizeWindowHint, {700, 300});  // no buttons
  const QImage frame = w.Grab();
  const QImage& caption = ShippedSkin().caption;
  ASSERT_EQ(frame.size(), QSize(700, 300));
  for (int y = 0; y < 32; ++y) {
    // Clear of the icon and the short caption text.
    for (int x : {0, 3, 5, 100, 180, 249}) {
      ASSERT_EQ(frame.pixel(x, y), Opaque(caption.pixel(x, y))) << x << "," << y;
    }
    for (int x : {250, 400, 600}) {
      ASSERT_EQ(frame.pixel(x, y), Opaque(caption.pixel(251, y))) << x << "," << y;
    }
    for (int x = 601; x < 700; ++x) {
      ASSERT_EQ(frame.pixel(x, y), Opaque(caption.pixel(x - 601 + 251, y))) << x << "," << y;
    }
  }
}

TEST(FramePainting, SidesAndBottomOfFixedAndResizableWindows) {
  struct Case {
    bool fixed;
    int bottomRight;
  };
  for (const Case c : {Case{true, 5}, Case{false, 6}}) {
    SkinnedWindow w(Qt::Window, {400, 200}, "Ab", c.fixed);
    const QImage frame = w.Grab();
    for (int y : {32, 40, 100, 193}) {
      for (int x = 0; x < 6; ++x) {
        // Sides tile their cell downwards from the caption's bottom at 32, so row y shows the
        // cell's row (y - 32) % 6. The right side starts at 400 - 6 = 394.
        ASSERT_EQ(frame.pixel(x, y), Cell(0, x, (y - 32) % 6)) << x << "," << y;
        ASSERT_EQ(frame.pixel(394 + x, y), Cell(4, x, (y - 32) % 6)) << x << "," << y;
      }
      EXPECT_EQ(frame.pixel(6, y), kClientColour) << y;
      EXPECT_EQ(frame.pixel(393, y), kClientColour) << y;  // the frame keeps off the client
    }
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 6; ++x) {
        // The bottom strip is rows 194 to 199, that is 200 - 6 to 199. Its left corner is cell 2,
        // its right corner cell 5 when fixed and 6 when resizable, and cell 3 tiles between them
        // from x = 6.
        ASSERT_EQ(frame.pixel(x, 194 + y), Cell(2, x, y));
        ASSERT_EQ(frame.pixel(394 + x, 194 + y), Cell(c.bottomRight, x, y)) << c.fixed;
      }
      for (int x : {6, 7, 11, 12, 200, 393}) {
        ASSERT_EQ(frame.pixel(x, 194 + y), Cell(3, (x - 6) % 6, y)) << x << "," << y;
      }
    }
    EXPECT_EQ(frame.pixel(200, 193), kClientColour);
    EXPECT_EQ(frame.pixel(200, 32), kClientColour);
  }
}

TEST(FramePainting, IconWithMagentaTransparent) {
  QImage icon(16, 16, QImage::Format_RGB32);
  icon.fill(QColor(255, 0, 255));
  // An 8 x 8 red square in the middle of a magenta icon; magenta is drawn as transparent.
  for (int y = 4; y < 12; ++y) {
    for (int x = 4; x < 12; ++x) icon.setPixel(x, y, qRgb(250, 10, 10));
  }
  SkinnedWindow w(Qt::Window | Qt::CustomizeWindowHint, {400, 200});
  w.window->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
  const QImage frame = w.Grab();
  const QImage& caption = ShippedSkin().caption;
  EXPECT_EQ(frame.pixel(14, 12), qRgb(250, 10, 10));  // icon's (4, 4) at (10 + 4, 8 + 4)
  EXPECT_EQ(frame.pixel(21, 19), qRgb(250, 10, 10));
  // Icon pixel (12, 12) is magenta, so the caption picture shows there.
  EXPECT_EQ(frame.pixel(22, 20), Opaque(caption.pixel(22, 20)));  // magenta shows the caption
  EXPECT_EQ(frame.pixel(10, 8), Opaque(caption.pixel(10, 8)));
}

TEST(FramePainting, CaptionTextInItsBandUntitledWindowsNamed) {
  struct Case {
    QString title;
    QString shown;
  };
  // An empty title is drawn as the fixed fallback name given in the case.
  for (const Case& c :
       {Case{"Sylvor: Magick Name", "Sylvor: Magick Name"}, Case{"", "DurOzero D6"}}) {
    SkinnedWindow w(Qt::Window | Qt::CustomizeWindowHint, {500, 200}, c.title);
    const QImage frame = w.Grab();
    const QFontMetrics fm(CaptionFont(w.window->font()));
    // The text is centred in the 32-pixel caption, so nothing white may fall above it, below it or
    // left of x = 30.
    const int top = (32 - fm.height()) / 2;
    EXPECT_GT(WhitePixels(frame, QRect(30, top, 400, fm.height())), 20) << c.shown.toStdString();
    EXPECT_EQ(WhitePixels(frame, QRect(0, 0, 500, top)), 0);
    EXPECT_EQ(WhitePixels(frame, QRect(0, top + fm.height(), 500, 32 - top - fm.height())), 0);
    EXPECT_EQ(WhitePixels(frame, QRect(0, 0, 30, 32)), 0);
    const int right = RightmostWhite(frame, top, fm.height());
    const int advance = fm.horizontalAdvance(c.shown);
    // Glyph ink ends at most a few pixels before the advance, so the last white column falls
    // within 4 of 30 + advance.
    EXPECT_LE(right, 30 + advance) << c.shown.toStdString();
    EXPECT_GE(right, 30 + advance - 4) << c.shown.toStdString();
  }
}

TEST(FramePainting, LongCaptionStopsBeforeTheButtons) {
  SkinnedWindow w(Qt::Window, {300, 200}, QString(80, QLatin1Char('W')), true);
  const QImage frame = w.Grab();
  // Close, maximise and minimise take 194 to 292.
  EXPECT_GT(WhitePixels(frame, QRect(30, 0, 150, 32)), 20);
  // With buttons from 194, the text band ends at 194 - 4 = 190, so 80 W's are cut off before it.
  EXPECT_EQ(WhitePixels(frame, QRect(190, 0, 110, 32)), 0);
}

TEST(FramePainting, DrawnForTheDevicePixelRatio) {
  const SkinPictures& skin = ShippedSkin();
  FrameScene scene{&skin.caption,  &skin.borders, MeasureFrame({350, 32, 42, 96, 16}),
                   SkinSettings{}, 400,           200,
                   false,          400,           QIcon(),
                   "Ab",           QFont()};
  QImage image(800, 400, QImage::Format_ARGB32_Premultiplied);
  // At ratio 2 the logical 400 x 200 frame fills 800 x 400 device pixels, and each logical pixel
  // becomes a 2 x 2 block.
  image.setDevicePixelRatio(2);
  image.fill(Qt::black);
  QPainter painter(&image);
  PaintFrame(painter, scene);
  painter.end();
  for (int y : {0, 20, 62}) {
    // Logical column 301, that is 400 - 99, is the right end's first column, source 251. Device
    // row y shows picture row y / 2.
    EXPECT_EQ(image.pixel(2 * 301, y), Opaque(skin.caption.pixel(251, y / 2)));
    EXPECT_EQ(image.pixel(2 * 301 + 1, y + 1), Opaque(skin.caption.pixel(251, y / 2)));
    EXPECT_EQ(image.pixel(2 * 399 + 1, y), Opaque(skin.caption.pixel(349, y / 2)));
  }
  EXPECT_EQ(image.pixel(2 * 394, 2 * 100), Cell(4, 0, (100 - 32) % 6));
  // Device row 395 is logical row 197, which is row 197 - 194 = 3 of the bottom strip's cell;
  // column 200 is (200 - 6) % 6 into the tile.
  EXPECT_EQ(image.pixel(2 * 200, 2 * 197 + 1), Cell(3, (200 - 6) % 6, 3));
}

}  // namespace
}  // namespace sylvor
