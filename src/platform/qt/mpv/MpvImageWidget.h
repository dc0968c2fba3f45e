#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include <QImage>
#include <QWidget>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sylvor {

// The video player's picture drawn in software: mpv's software render API draws each frame at
// the widget's size, letterboxed, into an image on a thread of its own, and the widget only
// copies the finished image to the screen. Where OpenGL runs in software this costs a fraction
// of drawing through it, and it needs no OpenGL at all. It takes neither the focus nor the
// mouse: keys and clicks over it reach the session window.
class MpvImageWidget : public QWidget {
 public:
  MpvImageWidget(mpv_handle* mpv, QWidget* parent);
  ~MpvImageWidget() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  static void OnUpdate(void* self);
  // The render thread: waits for a new frame or size and draws it into the back image. It calls
  // no mpv function but the render context's, so it cannot wait on mpv's core.
  void RenderLoop();

  mpv_render_context* render_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  // Guarded by mutex_.
  bool framePending_ = false;
  bool sizeChanged_ = false;
  bool quit_ = false;
  QSize size_;    // in device pixels
  QImage front_;  // the last finished frame
  std::atomic<bool> repaintPosted_{false};
};

}  // namespace sylvor
