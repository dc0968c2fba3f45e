/*
 * Builds the frameless black session window and forwards its keys, resizes and moves to the
 * session through the callbacks that SetEvents installs. QtSessionWindow owns the widget and three
 * hidden child labels: two subliminal labels placed by the session, and a note that a layout keeps
 * at the bottom. Geometry is translated between screen-relative twips and global coordinates using
 * the screen's origin. SetWindowState only records the state, which takes effect at the next
 * SetVisible(true).
 */
#include "platform/qt/QtSessionWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/Memory.h"
#include "platform/qt/VirtualKeys.h"

namespace sylvor {

namespace {
QLabel* NamedLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}
}  // namespace

QtSessionWindowWidget::QtSessionWindowWidget() {
  setObjectName("frmHypno");
  setWindowTitle(QString());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setCursor(Qt::BlankCursor);
}

void QtSessionWindowWidget::keyPressEvent(QKeyEvent* event) {
  // Auto-repeated presses are passed on while auto-repeated releases are dropped, so a held key
  // gives many keyDown calls and one keyUp.
  if (events.keyDown) events.keyDown(VirtualKeyCode(*event));
}

void QtSessionWindowWidget::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && events.keyUp) events.keyUp(VirtualKeyCode(*event));
}

void QtSessionWindowWidget::mousePressEvent(QMouseEvent* event) {
  // Stores the press point inside the widget. A drag keeps it under the cursor: with anchor (10,
  // 5) and the cursor at global (500, 300), the window moves to (490, 295).
  dragAnchor_ = event->position().toPoint();
}

void QtSessionWindowWidget::mouseMoveEvent(QMouseEvent* event) {
  // Only a windowed session moves. Full-screen, maximised and minimised windows ignore drags.
  if ((event->buttons() & Qt::LeftButton) && windowState() == Qt::WindowNoState) {
    move(event->globalPosition().toPoint() - dragAnchor_);
  }
}

void QtSessionWindowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (events.resized) events.resized();
}

void QtSessionWindowWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (events.moved) events.moved();
}

void QtSessionWindowWidget::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (windowState() == Qt::WindowNoState) {
    // The thin border of a windowed session.
    QPainter painter(this);
    painter.setPen(QColor(60, 60, 60));
    // Shrinking by one pixel keeps the right and bottom lines of the one-pixel frame inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// QtView starts with a null widget because window_ is built after the base class. widget_ is set
// once the widget exists, and the labels are created as its children.
QtSessionWindow::QtSessionWindow(QScreen* screen, QWidget* owner)
    : QtView(nullptr),
      window_(new QtSessionWindowWidget),
      top_(NamedLabel("Subliminal", window_.get())),
      bottom_(NamedLabel("Subliminal2", window_.get())),
      note_(NamedLabel("Note", window_.get())) {
  widget_ = window_.get();
  // Passing the window's own flags keeps it a frameless top-level window. A plain setParent would
  // turn it into a child widget of `owner`.
  if (owner != nullptr) window_->setParent(owner, window_->windowFlags());
  if (screen != nullptr) window_->setScreen(screen);
  // Covers the three labels. They start hidden and let clicks through, so drags and presses reach
  // the window.
  for (QLabel* label : window_->findChildren<QLabel*>()) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
  }
  // The note keeps to the foot of the window at any size; the other children are placed by
  // the session and a layout leaves them where they are.
  note_->setTextFormat(Qt::PlainText);
  note_->setAlignment(Qt::AlignCenter);
  note_->setStyleSheet("color: #a0a0a0; background: transparent;");
  QFont font = note_->font();
  font.setPointSize(14);
  note_->setFont(font);
  auto* layout = new QVBoxLayout(window_.get());
  // The 40 pixel bottom margin under the stretch keeps the note 40 pixels above the window's foot
  // at any height.
  layout->setContentsMargins(0, 0, 0, 40);
  layout->addStretch(1);
  layout->addWidget(note_, 0, Qt::AlignHCenter);
}

QtSessionWindow::~QtSessionWindow() {
  // The window goes last of a session's views, after the players, which free much memory:
  // it goes back to the system with the session.
  window_ = OwnedWidget<QtSessionWindowWidget>(nullptr);
  ReturnFreeMemory();
}

void QtSessionWindow::SetVisible(bool visible) {
  if (!visible) {
    window_->hide();
    return;
  }
  // State 2 shows full screen; every other value shows a normal window.
  if (state_ == 2) {
    window_->showFullScreen();
  } else {
    window_->showNormal();
  }
  // Raising and activating gives the keys to the session, e.g. Escape to end it.
  window_->raise();
  window_->activateWindow();
  window_->setFocus();
}

QPoint QtSessionWindow::ScreenOrigin() const {
  const QScreen* screen = window_->screen();
  // Without a screen the origin is (0, 0) and coordinates pass through unchanged.
  return screen != nullptr ? screen->geometry().topLeft() : QPoint();
}

Bounds QtSessionWindow::Geometry() const {
  Bounds b = QtView::Geometry();
  // On a screen at (1920, 0), a global left of 28800 twips becomes 0.
  b.left -= ToTwips(ScreenOrigin().x());
  b.top -= ToTwips(ScreenOrigin().y());
  return b;
}

void QtSessionWindow::SetGeometry(const Bounds& bounds) {
  Bounds b = bounds;
  b.left += ToTwips(ScreenOrigin().x());
  b.top += ToTwips(ScreenOrigin().y());
  QtView::SetGeometry(b);
}

void QtSessionWindow::SetWindowState(int16_t state) {
  state_ = state;
}

bool QtSessionWindow::Minimized() const {
  return window_->isMinimized();
}

void QtSessionWindow::SetCaption(const std::string& caption) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

void QtSessionWindow::ShowNote(const std::string& note) {
  note_->setText(QString::fromStdString(note));
  // An empty note hides the label. Raising it keeps it above the subliminal labels.
  note_->setVisible(!note.empty());
  note_->raise();
}

void QtSessionWindow::Close() {
  // Only hides the window; the widget is destroyed with this object.
  window_->hide();
}

}  // namespace sylvor
