#include "platform/qt/mpv/MpvImageWidget.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cstdlib>

#include "platform/qt/mpv/MpvVideoWidget.h"

namespace sylvor {

namespace {

// An image whose rows start 64-byte aligned, as mpv's fast paths want.
QImage AlignedImage(QSize size) {
  const qsizetype stride = (qsizetype{size.width()} * 4 + 63) / 64 * 64;
  void* data = std::aligned_alloc(64, stride * size.height());
  return QImage(
      static_cast<uchar*>(data), size.width(), size.height(), stride, QImage::Format_RGB32,
      [](void* p) { std::free(p); }, data);
}

}  // namespace

MpvImageWidget::MpvImageWidget(mpv_handle* mpv, QWidget* parent) : QWidget(parent) {
  setObjectName("MediaPlayer1");
  setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted
  LeaveInputToWindow(*this);
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
      {MPV_RENDER_PARAM_INVALID, nullptr}};
  // Without a render context the file still plays, without its picture.
  if (mpv_render_context_create(&render_, mpv, params) < 0) {
    render_ = nullptr;
    return;
  }
  mpv_render_context_set_update_callback(render_, &MpvImageWidget::OnUpdate, this);
  thread_ = std::thread([this] { RenderLoop(); });
}

MpvImageWidget::~MpvImageWidget() {
  if (render_ == nullptr) return;
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
  mpv_render_context_set_update_callback(render_, nullptr, nullptr);
  mpv_render_context_free(render_);
}

void MpvImageWidget::OnUpdate(void* self) {
  // Called on one of mpv's threads: only wake the render thread.
  auto* widget = static_cast<MpvImageWidget*>(self);
  {
    std::lock_guard lock(widget->mutex_);
    widget->framePending_ = true;
  }
  widget->wake_.notify_one();
}

void MpvImageWidget::resizeEvent(QResizeEvent* event) {
  {
    std::lock_guard lock(mutex_);
    size_ = event->size() * devicePixelRatio();
    sizeChanged_ = true;  // the current frame again, at the new size
  }
  wake_.notify_one();
}

void MpvImageWidget::paintEvent(QPaintEvent* event) {
  repaintPosted_ = false;
  QPainter painter(this);
  std::lock_guard lock(mutex_);
  if (front_.isNull()) {
    painter.fillRect(event->rect(), Qt::black);
  } else {
    // Until the frame at a new size is drawn, the last one is stretched over the widget.
    painter.drawImage(rect(), front_);
  }
}

void MpvImageWidget::RenderLoop() {
  QImage back;
  for (;;) {
    QSize size;
    bool resized = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || framePending_ || sizeChanged_; });
      if (quit_) return;
      resized = sizeChanged_;
      framePending_ = sizeChanged_ = false;
      size = size_;
    }
    const uint64_t flags = mpv_render_context_update(render_);
    if ((!(flags & MPV_RENDER_UPDATE_FRAME) && !resized) || size.isEmpty()) continue;
    if (back.size() != size) back = AlignedImage(size);
    int dimensions[2] = {size.width(), size.height()};
    size_t stride = back.bytesPerLine();
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, dimensions},
        {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgr0")},  // QImage::Format_RGB32
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, back.bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_render(render_, params) < 0) continue;
    {
      std::lock_guard lock(mutex_);
      std::swap(front_, back);
    }
    if (!repaintPosted_.exchange(true)) {
      QMetaObject::invokeMethod(
          this, [this] { update(); }, Qt::QueuedConnection);
    }
  }
}

}  // namespace sylvor
