/*
 * Builds the Qt windows, dialogs and players of one session, all on the screen that SessionScreen
 * picks. CreateSessionViews makes the session window first, because the player maker and the text,
 * popup, picture, box and shape views all take its widget as parent or owner. The window is moved
 * into the result last. The load dialog belongs to the main window but hands the focus back to the
 * session window when it hides. The cover is clipped to the session screen, and downloads go
 * through DownloadToFile with fixed time and size caps.
 */
#include "platform/qt/QtSessionViewFactory.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/qt/QtDownload.h"
#include "platform/qt/QtEffectViews.h"
#include "platform/qt/QtSessionWindow.h"
#include "platform/qt/QtViews.h"
#include "platform/qt/SessionNarrator.h"
#include "platform/qt/SessionSurface.h"

namespace sylvor {

namespace {

// A picture from the web: at most 20 MB, within 10 seconds.
constexpr int kDownloadTimeoutMs = 10000;
// Computed in int64_t: 20 * 1024 * 1024 = 20971520 bytes.
constexpr int64_t kDownloadMaxBytes = int64_t{20} * 1024 * 1024;

class QtLoadDialog : public ProgressView {
 public:
  // The dialog is a child of `owner`, so it shows over the main window, and widgets created with
  // &dialog_ as parent are deleted with it. session_ is a QPointer, so Hide skips the refocus once
  // the session window is gone.
  QtLoadDialog(QWidget* owner, QWidget* session) : dialog_(owner), session_(session) {
    dialog_.setObjectName("LoadDialog");
    dialog_.setWindowTitle("Sylvor");
    // CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
    // maximise buttons, so the user cannot dismiss the dialog while loading.
    dialog_.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(&dialog_);
    layout->addWidget(new QLabel("Loading...", &dialog_));
    bar_ = new QProgressBar(&dialog_);
    bar_->setRange(0, 100);
    bar_->setAccessibleName("Loading");
    layout->addWidget(bar_);
    dialog_.setFixedSize(280, 80);
  }
  void Show() override {
    // Centres the dialog on its owner: an owner centred at (640, 400) and the fixed 280x80 dialog,
    // whose rect centre is (139, 39), puts it at (501, 361).
    if (QWidget* owner = dialog_.parentWidget(); owner != nullptr) {
      dialog_.move(owner->geometry().center() - dialog_.rect().center());
    }
    dialog_.show();
  }
  void Hide() override {
    dialog_.hide();
    // The window manager gives the focus back to the main window; the keys belong to the
    // session (Escape ends it).
    if (session_ && session_->isVisible()) {
      session_->activateWindow();
      session_->setFocus();
    }
  }
  // Values above 100 are capped, so 130 shows as a full bar.
  void SetValue(int32_t value) override { bar_->setValue(std::min(value, 100)); }

 private:
  QDialog dialog_;
  QPointer<QWidget> session_;
  QProgressBar* bar_;
};

// The cover lies on the session's screen only: while it scrolls up, the part that has left that
// screen is cut off rather than shown on a screen above.
class QtCover : public CoverView, public QtView {
 public:
  // The cover is a parentless SessionSurface owned through cover_, and QtView's widget_ points at
  // the same widget. It is shown without activation and never takes the focus, so the keys stay
  // with the session window.
  explicit QtCover(QScreen* screen)
      : QtView(new SessionSurface), cover_(widget_.data()), places_(screen) {
    cover_->setObjectName("ScreenCap");
    cover_->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                           Qt::WindowDoesNotAcceptFocus);
    cover_->setAttribute(Qt::WA_ShowWithoutActivating);
    cover_->setAutoFillBackground(true);
    if (screen != nullptr) cover_->setScreen(screen);
  }
  void ShowOnTop() override {
    cover_->show();
    cover_->raise();
  }
  void Close() override { cover_->hide(); }
  Bounds Geometry() const override { return bounds_; }
  // bounds_ keeps the place as requested, so Geometry returns it unclipped. Clipping happens in
  // screen-relative pixels: on a 1920x1080 screen, top -3000 and height 16200 twips become y -200
  // and height 1080. That intersects to (0, 0, 1920, 880). Without a screen the area is a 1<<20
  // pixel square, which only cuts negative parts. A fully clipped cover is hidden.
  void SetGeometry(const Bounds& bounds) override {
    bounds_ = bounds;
    QScreen* screen = places_.Screen();
    const QRect area = screen != nullptr ? QRect(QPoint(0, 0), screen->geometry().size())
                                         : QRect(0, 0, 1 << 20, 1 << 20);
    const QRect relative(ToPixels(bounds.left), ToPixels(bounds.top), ToPixels(bounds.width),
                         ToPixels(bounds.height));
    const QRect shown = relative.intersected(area);
    if (shown.isEmpty()) {
      cover_->hide();
      return;
    }
    // ToPixels(ToTwips(x)) returns x exactly, so the clipped pixel rect survives the round trip
    // through twips before ToGlobal adds the screen's origin.
    cover_->setGeometry(places_.ToGlobal(QtBounds(shown)));
  }

 private:
  static Bounds QtBounds(const QRect& r) {
    return {ToTwips(r.x()), ToTwips(r.y()), ToTwips(r.width()), ToTwips(r.height())};
  }

  OwnedWidget<QWidget> cover_;
  ScreenPlaces places_;
  Bounds bounds_;
};

}  // namespace

// The chooser wins when it returns a screen. Otherwise the main window's screen is used, and
// failing that the primary screen.
QScreen* QtSessionViewFactory::SessionScreen() const {
  if (chooser_) {
    if (QScreen* chosen = chooser_()) return chosen;
  }
  if (mainWindow_ && mainWindow_->screen() != nullptr) return mainWindow_->screen();
  return QGuiApplication::primaryScreen();
}

SessionViews QtSessionViewFactory::CreateSessionViews() {
  QScreen* screen = SessionScreen();
  // Only when owned_ is set is the session window parented to the main window, so it stays above a
  // modal owner.
  auto window = std::make_unique<QtSessionWindow>(screen, owned_ ? mainWindow_.data() : nullptr);
  QWidget* sessionWidget = window->Widget();
  // Players are made for the session widget before the views, and all later views take this same
  // raw widget pointer.
  SessionPlayers players = players_(sessionWidget);

  SessionViews views;
  // Black until the session gives it the colour the user chose, before it first shows. While
  // the session's own voice reads the text, screen readers are not given it too.
  views.textForm = std::make_unique<QtLabelWindow>(
      "TextForm", 0, true, sessionWidget, screen,
      [readingAloud = readingAloud_] { return !readingAloud || !readingAloud(); });
  // The popup does not wrap its text and, having no announce callback, is never passed to screen
  // readers.
  views.popup = std::make_unique<QtLabelWindow>("frmSub", 0, false, sessionWidget, screen);
  views.loadDialog = std::make_unique<QtLoadDialog>(mainWindow_, sessionWidget);
  views.TakePlayers(std::move(players));
  views.customBox = std::make_unique<QtCustomBox>(sessionWidget);
  views.popupPicture = std::make_unique<QtPictureBox>(sessionWidget);
  views.shape1 = std::make_unique<QtShapeBar>(sessionWidget, QtShapeBar::Edge::kLeft);
  views.shape2 = std::make_unique<QtShapeBar>(sessionWidget, QtShapeBar::Edge::kRight);
  // The window is moved in last. sessionWidget stays valid because the window object lives on
  // inside `views`.
  views.window = std::move(window);
  return views;
}

std::unique_ptr<CoverView> QtSessionViewFactory::CreateCover() {
  return std::make_unique<QtCover>(SessionScreen());
}

// Each download is capped at 10 seconds and 20 MB, and `stopRequested` is passed through
// unchanged.
bool QtSessionViewFactory::Download(const std::string& url, const std::filesystem::path& file,
                                    const std::function<bool()>& stopRequested) {
  return DownloadToFile(url, file, kDownloadTimeoutMs, kDownloadMaxBytes, stopRequested);
}

}  // namespace sylvor

namespace sylvor {

// With no voice chooser set, sessions get no narrator. A narrator maker set by SetNarratorMaker
// replaces the speech module.
std::unique_ptr<Narrator> QtSessionViewFactory::CreateNarrator(EventLoop& clock) {
  if (!voice_) return nullptr;
  if (narrators_) return narrators_(clock);
  return MakeSessionNarrator(mainWindow_, voice_);
}

}  // namespace sylvor
