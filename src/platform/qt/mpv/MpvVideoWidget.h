#pragma once

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <QOpenGLWidget>
#include <functional>

namespace sylvor {

// The video player's picture, drawn by mpv's render API into a child of the session window.
// It takes neither the focus nor the mouse: keys and clicks over it reach the session window.
class MpvVideoWidget : public QOpenGLWidget {
 public:
  // True when this platform can make OpenGL contexts (the offscreen platform cannot).
  static bool CanDraw();

  // `ready` is called once the widget has its OpenGL context (and mpv can draw into it).
  MpvVideoWidget(mpv_handle* mpv, std::function<void()> ready, QWidget* parent);
  ~MpvVideoWidget() override;

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  static void OnUpdate(void* self);

  mpv_handle* mpv_;
  std::function<void()> ready_;
  mpv_render_context* render_ = nullptr;
};

// Keys and clicks over the widget go to the window beneath it.
void LeaveInputToWindow(QWidget& widget);

}  // namespace sylvor
