// The caption buttons and the frame as a user works them with the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include "skin/qt/CaptionButtonWidget.h"
#include "skin/qt/FramePainter.h"
#include "skin/qt/SkinPictures.h"
#include "skin/qt/SkinnedWindow.h"

namespace sylvor {
namespace {

using test::SkinnedWindow;

// Only visible buttons count, so the result is the set a user would see.
std::vector<std::string> ButtonNames(const QWidget& window) {
  std::vector<std::string> names;
  for (auto* button : window.findChildren<CaptionButtonWidget*>()) {
    if (button->isVisible()) names.push_back(button->accessibleName().toStdString());
  }
  return names;
}

// Returns null when no button has that name; visibility is not checked.
CaptionButtonWidget* Button(const QWidget& window, const char* name) {
  for (auto* button : window.findChildren<CaptionButtonWidget*>()) {
    if (button->accessibleName() == name) return button;
  }
  return nullptr;
}

const QImage& PictureOf(CaptionButton kind) {
  const SkinPictures& skin = ShippedSkin();
  const QImage* pictures[] = {&skin.close, &skin.maximize, &skin.restore, &skin.minimize};
  // Indexing by the enum's value needs close, maximize, restore and minimize to be 0 to 3 in that
  // order.
  return *pictures[static_cast<int>(kind)];
}

// The button's opaque pixels in the window show the cell of its look.
void ExpectDrawnAs(const SkinnedWindow& w, CaptionButtonWidget* button, ButtonLook look) {
  const QImage frame = w.Grab();
  const QImage& picture = PictureOf(button->Kind());
  const QPoint at = button->mapTo(w.window.get(), QPoint(0, 0));
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Each button picture holds its looks as 32-wide cells side by side, so the look's cell
      // starts at look × 32. Pixels that are not fully opaque blend with the caption behind and
      // are skipped.
      const QRgb source = picture.pixel(static_cast<int>(look) * 32 + x, y);
      if (qAlpha(source) != 255) continue;
      ASSERT_EQ(frame.pixel(at.x() + x, at.y() + y), source)
          << button->accessibleName().toStdString() << " " << x << "," << y;
    }
  }
}

TEST(CaptionButtons, WindowFlagsChooseTheButtons) {
  struct Case {
    Qt::WindowFlags flags;
    std::vector<std::string> names;
  };
  // A plain window gets all three buttons and a dialog only close. The customize hint alone drops
  // them all, and each button hint then adds its own. The system menu hint brings close.
  const Case cases[] = {
      {Qt::Window, {"Close", "Maximize", "Minimize"}},
      {Qt::Dialog, {"Close"}},
      {Qt::Window | Qt::CustomizeWindowHint, {}},
      {Qt::Window | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint, {"Close"}},
      {Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
       {"Close", "Minimize"}},
      {Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint, {"Close", "Maximize"}},
  };
  for (const Case& c : cases) {
    SkinnedWindow w(c.flags, {400, 200});
    auto names = ButtonNames(*w.window);
    // The order of findChildren is not the order on screen, so both lists are sorted.
    std::sort(names.begin(), names.end());
    auto expected = c.names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << c.flags;
  }
}

TEST(CaptionButtons, PlacedRightToLeftAndDrawnNormal) {
  SkinnedWindow w(Qt::Window, {500, 200});
  // Close is at 500 - 8 - 32 = 460 and each next button is 33 to the left. The top of 6 is the
  // button offset.
  const std::pair<const char*, int> places[] = {
      {"Close", 460}, {"Maximize", 427}, {"Minimize", 394}};
  for (const auto& [name, x] : places) {
    CaptionButtonWidget* button = Button(*w.window, name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->mapTo(w.window.get(), QPoint(0, 0)), QPoint(x, 6)) << name;
    EXPECT_EQ(button->size(), QSize(32, 16));
    ExpectDrawnAs(w, button, ButtonLook::kNormal);
  }
}

TEST(CaptionButtons, HoverPressAndLeaveChangeTheLook) {
  SkinnedWindow w(Qt::Window, {500, 200});
  CaptionButtonWidget* close = Button(*w.window, "Close");
  CaptionButtonWidget* minimize = Button(*w.window, "Minimize");
  QTest::mouseMove(close, QPoint(16, 8));
  EXPECT_EQ(close->Look(), ButtonLook::kHover);
  ExpectDrawnAs(w, close, ButtonLook::kHover);
  QTest::mouseMove(minimize, QPoint(16, 8));
  QEvent leave(
      QEvent::Leave);  // what the window system sends; the offscreen test platform does not
  QApplication::sendEvent(close, &leave);
  EXPECT_EQ(minimize->Look(), ButtonLook::kHover);
  EXPECT_EQ(close->Look(), ButtonLook::kNormal);  // the button left last is normal again
  ExpectDrawnAs(w, close, ButtonLook::kNormal);

  QTest::mousePress(minimize, Qt::LeftButton, {}, QPoint(16, 8));
  EXPECT_EQ(minimize->Look(), ButtonLook::kPressed);
  ExpectDrawnAs(w, minimize, ButtonLook::kPressed);
  // While held, moving off the button drops the pressed look.
  QTest::mouseMove(minimize, QPoint(16, 40));  // held, but off the button
  EXPECT_NE(minimize->Look(), ButtonLook::kPressed);
  QTest::mouseRelease(minimize, Qt::LeftButton, {}, QPoint(16, 40));
  EXPECT_FALSE(w.window->isMinimized());  // released elsewhere: no action
  EXPECT_TRUE(w.window->isVisible());
}

TEST(CaptionButtons, MaximizeRestoreMinimizeAndClose) {
  SkinnedWindow w(Qt::Window, {500, 200});
  QTest::mouseClick(Button(*w.window, "Maximize"), Qt::LeftButton, {}, QPoint(16, 8));
  EXPECT_TRUE(w.window->isMaximized());
  EXPECT_EQ(Button(*w.window, "Maximize"), nullptr);
  CaptionButtonWidget* restore = Button(*w.window, "Restore");
  ASSERT_NE(restore, nullptr);
  // Restore takes maximize's place: width less the 8 offset, close's 32, the one-pixel gap and its
  // own 32.
  EXPECT_EQ(restore->mapTo(w.window.get(), QPoint(0, 0)).x(), w.window->width() - 8 - 32 - 1 - 32);
  ExpectDrawnAs(w, restore, ButtonLook::kNormal);  // it moved away from the pointer

  QTest::mouseClick(restore, Qt::LeftButton, {}, QPoint(16, 8));
  EXPECT_FALSE(w.window->isMaximized());
  // Restoring brings back the size from before maximizing.
  EXPECT_EQ(w.window->size(), QSize(500, 200));

  QTest::mouseClick(Button(*w.window, "Minimize"), Qt::LeftButton, {}, QPoint(16, 8));
  EXPECT_TRUE(w.window->isMinimized());
  // Shown normal again so the close click acts on a visible window.
  w.window->showNormal();

  QTest::mouseClick(Button(*w.window, "Close"), Qt::LeftButton, {}, QPoint(16, 8));
  EXPECT_FALSE(w.window->isVisible());
}

// Presses on the frame at window point `at` and releases, at `time` milliseconds.
void ClickFrame(QWidget& window, QPoint at, ulong time) {
  // The event goes to the frame child under the point, in that child's coordinates, as the window
  // system would deliver it.
  QWidget* edge = window.childAt(at);
  const QPointF local = edge->mapFrom(&window, at);
  const QPointF global = window.mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
  // Timestamps are set by hand so the double click check uses these times, not the clock; release
  // follows 40 ms after press.
  press.setTimestamp(time);
  QApplication::sendEvent(edge, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, {}, {});
  release.setTimestamp(time + 40);
  QApplication::sendEvent(edge, &release);
}

TEST(CaptionButtons, DoubleClickOnTheFrameTogglesAResizableWindow) {
  // A gap equal to the system's double click interval already counts as too slow.
  const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  struct Case {
    bool fixed;
    QPoint first;
    QPoint second;
    int gap;
    bool maximizes;
  };
  const Case cases[] = {
      {false, {200, 10}, {201, 11}, 100, true},        // on the caption
      {false, {3, 100}, {3, 100}, 100, true},          // on the left side
      {false, {200, 10}, {200, 10}, interval, false},  // too slow
      {false, {200, 10}, {230, 10}, 100, false},       // too far apart
      {true, {200, 10}, {200, 10}, 100, false},        // a window of fixed size
  };
  for (const Case& c : cases) {
    SkinnedWindow w(Qt::Window, {500, 200}, "Ab", c.fixed);
    ClickFrame(*w.window, c.first, 1000);
    EXPECT_FALSE(w.window->isMaximized());
    ClickFrame(*w.window, c.second, 1000 + c.gap);
    EXPECT_EQ(w.window->isMaximized(), c.maximizes) << c.second.x() << " " << c.gap;
    if (!c.maximizes) continue;
    // These times are far past the first pair, so they form a double click of their own and do not
    // pair with earlier clicks.
    ClickFrame(*w.window, {300, 10}, 5000);
    ClickFrame(*w.window, {300, 10}, 5100);
    EXPECT_FALSE(w.window->isMaximized());  // the second double click restores
  }
}

TEST(SkinEngine, LimitsOfAResizableWindowOnly) {
  SkinnedWindow resizable(Qt::Window, {500, 200}, "Sylvor: Health");
  const QSize screen = resizable.window->screen()->size();
  const int text =
      QFontMetrics(CaptionFont(resizable.window->font())).horizontalAdvance("Sylvor: Health");
  // Not below the frame around the client's own smallest size (10 x 10) either.
  const QSize smallest(3 * 32 + text + 8 + 35, 32 + 10 + 6);
  EXPECT_EQ(resizable.window->minimumSize(), smallest);
  EXPECT_EQ(resizable.window->maximumSize(), screen);
  // Resizing past either limit is clamped to it.
  resizable.window->resize(50, 20);
  EXPECT_EQ(resizable.window->size(), smallest);
  resizable.window->resize(5000, 5000);
  EXPECT_EQ(resizable.window->size(), screen);

  SkinnedWindow fixed(Qt::Window, {120, 90}, "Sylvor: Health", true);
  // A fixed window gets no limits, so it keeps a size below the resizable minimum.
  EXPECT_EQ(fixed.window->size(), QSize(120, 90));
}

TEST(SkinEngine, FrameAroundTheClientAreaAndDetach) {
  const Qt::WindowFlags flags = Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
  SkinnedWindow w(flags, {400, 200});
  // Frameless with no decoration hint left, which would bring the window manager's title back.
  EXPECT_EQ(w.window->windowFlags(),
            Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  // The client sits inside the border: 400 - 6 - 6 = 388 wide, and 200 - 32 - 6 = 162 high.
  EXPECT_EQ(w.client->geometry(), QRect(6, 32, 388, 162));
  w.engine->Attach(w.window.get());  // attached again: one frame only
  EXPECT_EQ(w.client->geometry(), QRect(6, 32, 388, 162));
  EXPECT_EQ(ButtonNames(*w.window), std::vector<std::string>{"Close"});

  // Detaching should give back the flags Qt would have made from the original ones, no margins and
  // no buttons, and leave the engine with no window.
  w.engine->Window_Detach();
  QWidget unskinned;  // the flags as Qt completes them
  unskinned.setWindowFlags(flags);
  EXPECT_EQ(w.window->windowFlags(), unskinned.windowFlags());
  EXPECT_EQ(w.window->contentsMargins(), QMargins());
  EXPECT_TRUE(ButtonNames(*w.window).empty());
  EXPECT_EQ(w.engine->Window(), nullptr);
}

TEST(SkinEngine, NothingAttachesWithoutSkinFormOrPictures) {
  struct Case {
    bool skinForm;
    bool borders;
  };
  // Each case leaves out one of the two things attaching needs: the skin form switch or the
  // borders picture, here a null image.
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    QWidget window;
    cNeoClass engine;
    const SkinPictures& skin = ShippedSkin();
    engine.p_ICaption(skin.caption);
    engine.p_IBorders(c.borders ? skin.borders : QImage());
    engine.p_ICBoxCls(skin.close);
    engine.p_ICBoxMax(skin.maximize);
    engine.p_ICBoxRst(skin.restore);
    engine.p_ICBoxMin(skin.minimize);
    engine.p_SkinForm(c.skinForm);
    engine.Attach(&window);
    EXPECT_EQ(engine.Window(), nullptr);
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
  }
}

TEST(SkinEngine, TaggedControlsAreRecoloured) {
  struct Case {
    const char* tag;
    QRgb background;
  };
  // The "xb" tag gives a white background and "xa" a black one; both give the same text colour. An
  // untagged label keeps its own colour.
  for (const Case c : {Case{"xb", 0xffffffff}, Case{"xa", 0xff000000}}) {
    QWidget window;
    auto* label = new QLabel("  ", &window);
    label->setProperty("tag", c.tag);
    label->setGeometry(40, 40, 30, 20);
    auto* plain = new QLabel("  ", &window);
    Set_Skin(&window);
    // Polishing first applies the skin's style, so the palette is read after any recolouring.
    label->ensurePolished();
    plain->ensurePolished();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(61, 80, 142)) << c.tag;
    EXPECT_NE(plain->palette().color(QPalette::WindowText), QColor(61, 80, 142)) << c.tag;
    // The label holds only spaces, so pixel (1, 1) shows the background and no text.
    EXPECT_EQ(label->grab().toImage().pixel(1, 1), c.background) << c.tag;
  }
}

TEST(SkinEngine, SettingsAreTheProgramsLook) {
  QWidget window;
  // The values match the metrics used by the other tests: offsets -8 and 6, left end 250 and right
  // end from 251, border heights 2. The pictures are 350 x 32 for the caption, 42 x 6 for the
  // borders and 96 x 16 for each button.
  cNeoClass* engine = Set_Skin(&window);
  EXPECT_TRUE(engine->p_SkinForm());
  EXPECT_TRUE(engine->p_SkinCommand());
  EXPECT_FALSE(engine->p_BorderHasInactive());
  EXPECT_TRUE(engine->p_ControlHasInactive());
  EXPECT_TRUE(engine->p_ControlButtonPosition());
  EXPECT_EQ(engine->p_ButtonOffsetX(), -8);
  EXPECT_EQ(engine->p_ButtonOffsetY(), 6);
  EXPECT_EQ(engine->p_LeftEnd(), 250);
  EXPECT_EQ(engine->p_ActiveRight(), 251);
  EXPECT_EQ(engine->p_Offset(), 0);
  EXPECT_EQ(engine->p_TopBorderHeight(), 2);
  EXPECT_EQ(engine->p_BottomBorderHeight(), 2);
  EXPECT_EQ(engine->p_ICommand().size(), QSize(90, 21));
  EXPECT_EQ(engine->p_ICaption().size(), QSize(350, 32));
  EXPECT_EQ(engine->p_IBorders().size(), QSize(42, 6));
  for (const QImage* button : {&engine->p_ICBoxCls(), &engine->p_ICBoxMax(), &engine->p_ICBoxRst(),
                               &engine->p_ICBoxMin()}) {
    EXPECT_EQ(button->size(), QSize(96, 16));
  }
}

}  // namespace
}  // namespace sylvor
