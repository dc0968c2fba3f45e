/*
 * Implements the skin engine, which makes one window frameless and draws its frame itself. Attach
 * saves the window's flags and margins, strips the decoration hints, widens the margins by the
 * frame metrics, creates four FrameEdge children and filters the window's events; Window_Detach
 * restores the flags and margins. On resize, show, state, title, icon, font and screen changes,
 * Refresh reapplies the size limits, places the caption buttons and edges, and drops the cached
 * frame pixmap. FrameBuffer then repaints that pixmap lazily when an edge next paints.
 */
#include "skin/qt/cNeoClass.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScreen>

#include "skin/FrameLayout.h"
#include "skin/WindowLimits.h"
#include "skin/qt/CaptionButtonWidget.h"
#include "skin/qt/FrameEdge.h"
#include "skin/qt/FramePainter.h"

namespace sylvor {

namespace {

// The hints by which a window asks the window manager for its decorations.
constexpr Qt::WindowFlags kDecorationHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
    Qt::WindowContextHelpButtonHint;

// The buttons a window's flags call for; a window without button hints gets Qt's defaults
// for its type (a dialog: close only).
WindowButtons ButtonsOf(Qt::WindowFlags flags) {
  constexpr Qt::WindowFlags hints = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  // With neither CustomizeWindowHint nor any button hint, defaults apply: a plain Qt::Window gets
  // all three buttons, a Qt::Dialog gets only close.
  if (!(flags & Qt::CustomizeWindowHint) && !(flags & hints)) {
    const bool dialog = (flags & Qt::WindowType_Mask) == Qt::Dialog;
    return {true, !dialog, !dialog};
  }
  // The fields are close, maximize, minimize in order, and a system menu hint alone is enough for
  // close.
  return {bool(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)),
          bool(flags & Qt::WindowMaximizeButtonHint), bool(flags & Qt::WindowMinimizeButtonHint)};
}

}  // namespace

cNeoClass::cNeoClass(QObject* parent) : QObject(parent) {}

cNeoClass::~cNeoClass() {
  Release();
}

bool cNeoClass::PicturesPresent() const {
  // Only the six frame pictures are required; the command picture is not checked.
  for (const QImage* picture : {&caption_, &borders_, &close_, &maximize_, &restore_, &minimize_}) {
    if (picture->isNull()) return false;
  }
  return true;
}

void cNeoClass::Attach(QWidget* window) {
  // Detaching first gives the previous window back its own flags and margins before the new one is
  // recorded.
  if (window_) Window_Detach();
  // On refusal the engine stays detached, even if it was attached before this call.
  if (window == nullptr || !settings_.p_SkinForm || !PicturesPresent()) return;
  window_ = window;
  metrics_ = MeasureFrame(
      {caption_.width(), caption_.height(), borders_.width(), close_.width(), close_.height()});
  oldFlags_ = window->windowFlags();
  oldMargins_ = window->contentsMargins();
  buttons_ = ButtonsOf(oldFlags_);
  const bool visible = window->isVisible();
  // Any decoration hint left would bring the window manager's own title bar back.
  window->setWindowFlags((oldFlags_ & ~kDecorationHints) | Qt::FramelessWindowHint);
  // The margins grow by the frame so the layout keeps the contents clear of the edges.
  // Window_Detach restores oldMargins_.
  window->setContentsMargins(
      oldMargins_ + QMargins(metrics_.left, metrics_.top, metrics_.right, metrics_.bottom));
  // The edge order is caption bar, left, right, bottom. PlaceFrame's places array and
  // PlaceButtons' use of edges_.front() both depend on it.
  for (int i = 0; i < 4; ++i) edges_.emplace_back(new FrameEdge(*this, window));
  window->installEventFilter(this);
  Refresh();
  // Changing a widget's window flags hides it, so a window that was visible is shown and brought
  // forward again.
  if (visible) {
    window->show();
    window->raise();
    window->activateWindow();
  }
  // A window not yet shown counts as active until an ActivationChange updates this.
  active_ = window->isActiveWindow() || !visible;
}

void cNeoClass::Window_Detach() {
  // Release clears window_, so the pointer is kept here to restore the window afterwards.
  QWidget* window = window_;
  Release();
  if (window == nullptr) return;
  const bool visible = window->isVisible();
  window->setContentsMargins(oldMargins_);
  window->setWindowFlags(oldFlags_);
  if (visible) window->show();
}

void cNeoClass::Release() {
  if (window_) window_->removeEventFilter(this);
  edges_.clear();
  buttonWidgets_.clear();
  // An empty buffer_ makes the next FrameBuffer call repaint it.
  buffer_ = QPixmap();
  window_ = nullptr;
}

bool cNeoClass::Resizable() const {
  // A fixed size means equal minimum and maximum, as after setFixedSize(400, 300).
  return window_ && window_->minimumSize() != window_->maximumSize();
}

FrameArea cNeoClass::AreaAt(QPoint pos) const {
  if (!window_) return FrameArea::kClient;
  // A maximised window is tested as not resizable, so its borders offer no resize areas.
  const bool resizable = Resizable() && !window_->isMaximized();
  return HitTest(pos.x(), pos.y(), window_->width(), window_->height(), resizable, metrics_,
                 settings_);
}

int cNeoClass::CaptionFitWidth() const {
  if (!window_) return 0;
  const int text = QFontMetrics(CaptionFont(window_->font()))
                       .horizontalAdvance(CaptionText(window_->windowTitle()));
  const auto buttons = ShownButtons(Buttons(), window_->isMaximized()).size();
  return sylvor::CaptionFitWidth(metrics_, settings_, text, static_cast<int>(buttons));
}

WindowButtons cNeoClass::Buttons() const {
  return window_ ? buttons_ : WindowButtons{};
}

const QPixmap& cNeoClass::FrameBuffer() {
  // The frame is painted only after Refresh or Release dropped the cache, so all four edges
  // painting share one render.
  if (buffer_.isNull() && window_) {
    const qreal ratio = window_->devicePixelRatioF();
    // The buffer is sized in device pixels: a 400×300 window at ratio 2 gets 800×600, and marking
    // it ratio 2 lets painting use window pixels.
    buffer_ = QPixmap(window_->size() * ratio);
    buffer_.setDevicePixelRatio(ratio);
    buffer_.fill(Qt::transparent);
    QPainter painter(&buffer_);
    // Starting at the window width lets the caption text band reach the right edge when no buttons
    // are shown.
    int buttonsLeft = window_->width();
    for (const auto& button : buttonWidgets_) buttonsLeft = std::min(buttonsLeft, button->x());
    PaintFrame(painter, {&caption_, &borders_, metrics_, settings_, window_->width(),
                         window_->height(), Resizable() && !window_->isMaximized(), buttonsLeft,
                         window_->windowIcon(), window_->windowTitle(), window_->font()});
  }
  return buffer_;
}

void cNeoClass::Act(CaptionButton button) {
  if (!window_) return;
  switch (button) {
    case CaptionButton::kClose:
      window_->close();
      break;
    case CaptionButton::kMaximize:
      window_->showMaximized();
      break;
    case CaptionButton::kRestore:
      window_->showNormal();
      break;
    case CaptionButton::kMinimize:
      window_->showMinimized();
      break;
  }
}

void cNeoClass::ToggleMaximized() {
  // A fixed-size window ignores double clicks on its frame.
  if (!window_ || !Resizable()) return;
  Act(window_->isMaximized() ? CaptionButton::kRestore : CaptionButton::kMaximize);
}

bool cNeoClass::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::ActivationChange:
        active_ = window_->isActiveWindow();
        break;
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::WindowStateChange:
      case QEvent::WindowTitleChange:
      case QEvent::WindowIconChange:
      case QEvent::FontChange:
      // On a screen change the screen size and pixel ratio change, and so do the limits and the
      // buffer.
      case QEvent::ScreenChangeInternal:
        Refresh();
        break;
      default:
        break;
    }
  }
  // The event is never swallowed, so the window still handles it itself.
  return QObject::eventFilter(watched, event);
}

void cNeoClass::Refresh() {
  // refreshing_ stops re-entry, because setting the size limits or geometries below can resize the
  // window and send a Resize back through eventFilter.
  if (!window_ || refreshing_) return;
  refreshing_ = true;
  // The limits come first so the size is settled before the buttons and edges are laid out against
  // it.
  ApplyLimits();
  PlaceButtons();
  PlaceFrame();
  buffer_ = QPixmap();
  for (auto& edge : edges_) edge->update();
  refreshing_ = false;
}

void cNeoClass::PlaceFrame() {
  const int w = window_->width();
  const int h = window_->height();
  const FrameMetrics& m = metrics_;
  // For a 400×300 window with top 24, sides 4 and bottom 4: caption 0,0,400,24; left 0,24,4,272;
  // right 396,24,4,272; bottom 0,296,400,4.
  const QRect places[] = {{0, 0, w, m.top},
                          {0, m.top, m.left, h - m.top - m.bottom},
                          {w - m.right, m.top, m.right, h - m.top - m.bottom},
                          {0, h - m.bottom, w, m.bottom}};
  for (size_t i = 0; i < edges_.size(); ++i) {
    edges_[i]->setGeometry(places[i]);
    // Raising keeps the frame above the window's other children, which would otherwise cover it.
    edges_[i]->raise();
  }
}

void cNeoClass::PlaceButtons() {
  const std::vector<CaptionButton> shown = ShownButtons(Buttons(), window_->isMaximized());
  const auto rects = ButtonRects(metrics_, settings_, window_->width(), shown);
  // Existing widgets are reused, and only the surplus is removed or the shortfall created.
  while (buttonWidgets_.size() > rects.size()) {
    buttonWidgets_.pop_back();
  }
  while (buttonWidgets_.size() < rects.size()) {
    // The buttons are children of the caption edge, whose origin is the window's 0,0, so the
    // button rectangles in window pixels apply unchanged.
    buttonWidgets_.emplace_back(new CaptionButtonWidget(*this, edges_.front().get()));
  }
  // The array is indexed by the CaptionButton value, so its order must match that enum's.
  const QImage* pictures[] = {&close_, &maximize_, &restore_, &minimize_};  // ORDER: CaptionButton
  for (size_t i = 0; i < rects.size(); ++i) {
    const auto& [kind, r] = rects[i];
    buttonWidgets_[i]->SetKind(kind, *pictures[static_cast<int>(kind)]);
    buttonWidgets_[i]->setGeometry(r.x, r.y, r.width, r.height);
    buttonWidgets_[i]->show();
  }
}

void cNeoClass::ApplyLimits() {
  // A fixed-size window keeps the limits it set for itself.
  if (!Resizable()) return;
  const QScreen* screen = window_->screen();
  // A window not yet on a screen keeps its limits until a later Refresh.
  if (screen == nullptr) return;
  const QString text = CaptionText(window_->windowTitle());
  const int textWidth = QFontMetrics(CaptionFont(window_->font())).horizontalAdvance(text);
  const WindowLimits limits =
      LimitsFor(metrics_, textWidth, screen->size().width(), screen->size().height());
  window_->setMaximumSize(limits.maxWidth, limits.maxHeight);
  // The minimum grows to the layout's size hint but never passes the maximum. For example, limits
  // 203 wide and a hint of 250 give 250, bounded by a 1920 maximum.
  window_->setMinimumSize(QSize(limits.minWidth, limits.minHeight)
                              .expandedTo(window_->minimumSizeHint())
                              .boundedTo(window_->maximumSize()));
}

}  // namespace sylvor
