/*
 * Plays Flash animations through a web page in an embedded engine view, serving every file from a
 * private scheme. PrepareFlashPlayer registers that scheme. The player's constructor installs
 * FlashFiles as the scheme's handler and a filter blocking other schemes, then loads the page.
 * Script calls made before the page has loaded wait in a queue. SetMovie and SetQuality only
 * record values; Play hands the movie path to FlashFiles and asks the page to load it under one
 * fixed URL.
 */
#include "session/qt/flash/WebFlashPlayer.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineView>

#include "platform/ProgramFolder.h"

namespace sylvor {

namespace {

constexpr char kScheme[] = "sylvor-flash";
const QString kPage = "sylvor-flash://player/player.html";
// The animation is always requested under this URL; the file that answers it is whatever
// FlashFiles was last given.
const QString kMovie = "sylvor-flash://player/movie.swf";

// Every request that is not for the player's own scheme is refused.
class OnlyPlayerRequests : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (info.requestUrl().scheme() != kScheme) info.block(true);
  }
};

QByteArray ContentType(const QString& path) {
  if (path.endsWith(".html")) return "text/html";
  if (path.endsWith(".js")) return "text/javascript";
  if (path.endsWith(".wasm")) return "application/wasm";
  return "application/octet-stream";
}

// The Flash quality levels (Low, High, AutoLow, AutoHigh) as the player names them; the
// automatic levels start at their level.
QString QualityName(int32_t quality) {
  // Indices 0 and 2 give "low"; every other value gives "high".
  switch (quality) {
    case 0:
    case 2: return "low";
    default: return "high";
  }
}

// Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are not
// doubled again: a"b becomes "a\"b".
QString JsString(const QString& text) {
  QString quoted = text;
  quoted.replace("\\", "\\\\").replace("\"", "\\\"");
  return "\"" + quoted + "\"";
}

}  // namespace

void PrepareFlashPlayer() {
  // The engine's sandbox cannot run for the superuser; its pages are ours and reach no network.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QWebEngineUrlScheme scheme(kScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // Local, so that the page may load its own files; nothing else is served under it.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                  QWebEngineUrlScheme::LocalAccessAllowed | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void FlashFiles::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  const QString path = url.path();
  std::filesystem::path file;
  if (url.host() != "player") {
    file.clear();
  } else if (path == "/player.html") {
    file = playerFolder_ / "player.html";
  } else if (path == "/movie.swf") {
    file = movie_;
  } else if (path.startsWith("/ruffle/") && !path.contains("..") && path.count('/') == 2) {
    file = playerFolder_ / "ruffle" / path.mid(8).toStdString();
  }
  // The file is parented to the job, so it is freed with the job, on the failure path too. An
  // empty path or an unreadable file is answered with UrlNotFound.
  auto* device = new QFile(QString::fromStdString(file.string()), job);
  if (file.empty() || !device->open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  job->reply(ContentType(path), device);
}

WebFlashPlayer::WebFlashPlayer(QWidget* sessionWindow, const std::filesystem::path& playerFolder)
    : QtView(nullptr), files_(playerFolder), profile_(std::make_unique<QWebEngineProfile>()) {
  profile_->installUrlSchemeHandler(kScheme, &files_);
  // Parented to the profile, so the filter is freed with it.
  profile_->setUrlRequestInterceptor(new OnlyPlayerRequests(profile_.get()));
  view_ = new QWebEngineView(sessionWindow);
  view_->setObjectName("Flash1");
  widget_ = view_;
  // The page belongs to view_ and is freed with it. It is made with profile_, so the profile's
  // handler and filter apply to its requests.
  auto* page = new QWebEnginePage(profile_.get(), view_);
  QWebEngineSettings* settings = page->settings();
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  page->setBackgroundColor(Qt::black);
  view_->setPage(page);
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setAttribute(Qt::WA_TransparentForMouseEvents);
  view_->setContextMenuPolicy(Qt::NoContextMenu);
  view_->hide();
  // When loading finishes, queued calls run in the order they were made. If loading failed,
  // pageReady_ stays false and later calls keep queuing.
  QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool ok) {
    pageReady_ = ok;
    for (const QString& script : pending_) view_->page()->runJavaScript(script);
    pending_.clear();
  });
  view_->load(QUrl(kPage));
}

WebFlashPlayer::~WebFlashPlayer() {
  // The page must go before the profile it was made with.
  delete view_;
}

void WebFlashPlayer::Call(const QString& script) {
  if (pageReady_) {
    view_->page()->runJavaScript(script);
  } else {
    pending_.push_back(script);
  }
}

void WebFlashPlayer::SetMovie(const std::string& name) {
  movie_ = name;
  movieChanged_ = true;
}

void WebFlashPlayer::SetQuality(int32_t quality) { quality_ = QualityName(quality); }

void WebFlashPlayer::SetLoop(bool loop) { Call(QString("animation.setLoop(%1)").arg(loop ? "true" : "false")); }

void WebFlashPlayer::Play() {
  if (movieChanged_) {
    movieChanged_ = false;
    // Only local animations: the player reaches no network.
    const bool local = movie_.find("://") == std::string::npos;
    // A name holding "://" gets an empty path, which FlashFiles answers with UrlNotFound.
    files_.SetMovie(local ? PathFromName(movie_) : std::filesystem::path());
    Call(QString("animation.load(%1, %2)").arg(JsString(kMovie), JsString(quality_)));
    return;
  }
  Call("animation.play()");
}

void WebFlashPlayer::Stop() { Call("animation.stop()"); }

}  // namespace sylvor
