/*
 * Draws mpv's video through OpenGL inside a Qt widget. Preferred probes once per process whether
 * OpenGL runs on a graphics device. initializeGL makes mpv's render context against the widget's
 * own context and then calls `ready`, even when that fails. From then on mpv's update callback
 * queues a repaint, and paintGL renders the current frame into the widget's framebuffer, or clears
 * it to black without a render context. The destructor frees the render context while the widget's
 * context is current.
 */
#include "platform/qt/mpv/MpvVideoWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace sylvor {

namespace {

// mpv looks up every OpenGL function through this, in whichever context is current; during
// initializeGL that is the widget's. It gives null when no context is current.
void* GetProcAddress(void* /*context*/, const char* name) {
  QOpenGLContext* current = QOpenGLContext::currentContext();
  return current ? reinterpret_cast<void*>(current->getProcAddress(name)) : nullptr;
}

}  // namespace

bool MpvVideoWidget::Preferred() {
  // The lambda runs once, and its answer holds for the life of the process.
  static const bool hardware = [] {
    const QString platform = QGuiApplication::platformName();
    // These platforms have no real display, so the picture is drawn in software.
    if (platform == "offscreen" || platform == "minimal") return false;
    // Without a graphics device OpenGL can only be a software rasterizer; asking it would load
    // one (tens of megabytes) for nothing.
    const bool device = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty() ||
                        QFileInfo::exists("/dev/nvidiactl");
    if (!device) return false;
    // A throwaway context, made current on an offscreen surface, exists only to read the
    // renderer's name; if it cannot be made there is no OpenGL at all.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext probe;
    if (!probe.create() || !probe.makeCurrent(&surface)) return false;
    const QString renderer =
        reinterpret_cast<const char*>(probe.functions()->glGetString(GL_RENDERER));
    probe.doneCurrent();
    // Any of these names in the renderer string, in any case, means a software rasterizer.
    for (const char* software :
         {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "lavapipe", "SWR"}) {
      if (renderer.contains(QLatin1String(software), Qt::CaseInsensitive)) return false;
    }
    // An empty renderer name also counts as no hardware.
    return !renderer.isEmpty();
  }();
  return hardware;
}

MpvVideoWidget::MpvVideoWidget(mpv_handle* mpv, std::function<void()> ready, QWidget* parent)
    : QOpenGLWidget(parent), mpv_(mpv), ready_(std::move(ready)) {
  setObjectName("MediaPlayer1");
  LeaveInputToWindow(*this);
}

void LeaveInputToWindow(QWidget& widget) {
  widget.setFocusPolicy(Qt::NoFocus);
  widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

MpvVideoWidget::~MpvVideoWidget() {
  // No render context was made, because initializeGL never ran or creation failed, so there is
  // nothing to free.
  if (render_ == nullptr) return;
  // mpv frees OpenGL objects here, so the context they live in must be current.
  makeCurrent();
  mpv_render_context_free(render_);
  doneCurrent();
}

void MpvVideoWidget::initializeGL() {
  // Once a render context exists, later calls keep it and do not call `ready` again.
  if (render_ != nullptr) return;
  mpv_opengl_init_params gl{&GetProcAddress, nullptr};
  // The list ends with the INVALID entry, which is how mpv finds its end.
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
      {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
      {MPV_RENDER_PARAM_INVALID, nullptr}};
  if (mpv_render_context_create(&render_, mpv_, params) < 0) {
    render_ = nullptr;
  } else {
    // The callback is set only on success, so OnUpdate always has a live render context behind it.
    mpv_render_context_set_update_callback(render_, &MpvVideoWidget::OnUpdate, this);
  }
  // Without a render context the file still plays, without its picture.
  if (ready_) ready_();
}

void MpvVideoWidget::OnUpdate(void* self) {
  // Called on one of mpv's threads: only ask the Qt thread to repaint.
  auto* widget = static_cast<MpvVideoWidget*>(self);
  // Queued, so that update() runs on the widget's thread, never on mpv's.
  QMetaObject::invokeMethod(
      widget, [widget] { widget->update(); }, Qt::QueuedConnection);
}

void MpvVideoWidget::paintGL() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (context == nullptr) return;
  if (render_ == nullptr) {
    context->functions()->glClearColor(0, 0, 0, 1);
    context->functions()->glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  // The framebuffer is sized in device pixels: a 640x360 widget at a ratio of 1.5 gives 960x540.
  const qreal ratio = devicePixelRatioF();
  // The widget draws into its own framebuffer object, not framebuffer 0; a format of 0 leaves the
  // choice to mpv.
  mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()),
                     static_cast<int>(width() * ratio), static_cast<int>(height() * ratio), 0};
  int flip = 1;
  mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                               {MPV_RENDER_PARAM_FLIP_Y, &flip},
                               {MPV_RENDER_PARAM_INVALID, nullptr}};
  mpv_render_context_render(render_, params);
}

}  // namespace sylvor
