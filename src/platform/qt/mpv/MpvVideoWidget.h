#pragma once

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <QOpenGLWidget>
#include <functional>

namespace sylvor {

// The video player's picture, drawn by mpv's OpenGL render API into a child of the session
// window: the fast way where OpenGL runs on graphics hardware. It takes neither the focus nor
// the mouse: keys and clicks over it reach the session window.
class MpvVideoWidget : public QOpenGLWidget {
 public:
  // True where OpenGL runs on graphics hardware. Elsewhere (a software rasterizer, no OpenGL,
  // the offscreen platform) the picture is drawn in software, which costs far less there.
  static bool Preferred();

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
