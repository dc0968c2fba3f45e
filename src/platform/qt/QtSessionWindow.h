#pragma once

#include <QLabel>
#include <QPoint>
#include <QScreen>
#include <QWidget>

#include "platform/Views.h"
#include "platform/qt/QtViews.h"
#include "platform/qt/SessionSurface.h"

namespace sylvor {

// The black session window. Keys pressed over it or any of its children reach the session;
// a windowed session window can be dragged with the mouse.
class QtSessionWindowWidget : public SessionSurface {
 public:
  QtSessionWindowWidget();
  SessionWindowEvents events;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint dragAnchor_;
};

class QtSessionWindow : public SessionWindowView, public QtView {
 public:
  // The session shows on `screen`, the one that holds the main window. With an `owner` the
  // window belongs to it: it stays above it and takes the keys even while the owner is modal.
  explicit QtSessionWindow(QScreen* screen, QWidget* owner = nullptr);
  ~QtSessionWindow() override;

  void SetVisible(bool visible) override;
  Bounds Geometry() const override;
  void SetGeometry(const Bounds& bounds) override;
  void SetWindowState(int16_t state) override;
  bool Minimized() const override;
  void SetCaption(const std::string& caption) override;
  LabelView& Subliminal() override { return top_; }
  LabelView& Subliminal2() override { return bottom_; }
  void ShowNote(const std::string& note) override;
  void SetEvents(SessionWindowEvents events) override { window_->events = std::move(events); }
  void Close() override;

  QWidget* Widget() { return window_.get(); }

 private:
  QPoint ScreenOrigin() const;

  OwnedWidget<QtSessionWindowWidget> window_;
  QtLabel top_;
  QtLabel bottom_;
  QLabel* note_;
  int16_t state_ = 0;
};

}  // namespace sylvor
