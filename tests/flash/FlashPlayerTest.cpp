// Flash animations through the web player, in a real window (needs an X display; under the
// tests' xvfb-run it has one).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <functional>

#include "platform/qt/FlashModule.h"
#include "support/SwfWriter.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

constexpr uint32_t kSquare = 0xC02070;  // the square's colour in the animation
const QColor kSquareColor(0xC0, 0x20, 0x70);

// Pumps events until `done` holds, for at most `ms` milliseconds.
bool WaitFor(const std::function<bool()>& done, int ms = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

bool ShowsSquare(QWidget& view) {
  const QImage image = view.grab().toImage();
  // The square covers the middle of the 550 x 400 stage, which the view shows at its own size.
  const QColor middle = image.pixelColor(image.width() * 200 / 550, image.height() * 200 / 400);
  return std::abs(middle.red() - kSquareColor.red()) < 8 &&
         std::abs(middle.green() - kSquareColor.green()) < 8 &&
         std::abs(middle.blue() - kSquareColor.blue()) < 8;
}

TEST(WebFlashPlayer, PlaysTheAnimationAtEachQualityAndHidesAndShowsIt) {
  if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "needs an X display";
  test::TempFolder folder;
  const auto movie = folder.Write(
      "square.swf", test::MakeSquareSwf(550, 400, 0x000000, 100, 100, 200, kSquare, 12));
  QWidget session;
  session.resize(550, 400);
  session.show();
  const std::unique_ptr<FlashPlayer> loaded = LoadWebFlashPlayer(&session, SYLVOR_FLASH_DIR);
  ASSERT_NE(loaded, nullptr);
  FlashPlayer& player = *loaded;
  QWidget* view = session.findChild<QWidget*>("Flash1");
  ASSERT_NE(view, nullptr);

  for (int32_t quality : {0, 1, 2, 3}) {
    player.SetMovie(movie.string());
    player.SetQuality(quality);
    player.SetGeometry({0, 0, 550 * 15, 400 * 15});
    player.SetVisible(true);
    player.Play();
    EXPECT_TRUE(WaitFor([&] { return ShowsSquare(*view); })) << "quality " << quality;
  }

  // What <vidstat> hide and show do to an animation.
  player.Stop();
  player.SetVisible(false);
  EXPECT_FALSE(view->isVisible());
  player.SetVisible(true);
  player.Play();
  EXPECT_TRUE(WaitFor([&] { return ShowsSquare(*view); }));
}

TEST(WebFlashPlayer, KeysStayWithTheSessionWindow) {
  if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "needs an X display";
  QWidget session;
  session.setFocusPolicy(Qt::StrongFocus);
  session.show();
  const std::unique_ptr<FlashPlayer> player = LoadWebFlashPlayer(&session, SYLVOR_FLASH_DIR);
  ASSERT_NE(player, nullptr);
  player->SetVisible(true);
  session.setFocus();
  QWidget* view = session.findChild<QWidget*>("Flash1");
  EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
}  // namespace sylvor

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  sylvor::PrepareFlashPlayer(true);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
