/*
 * Plays Flash animations in a web view inside the session window, driving player.html through
 * script calls on its `animation` object. A request filter on the view's own profile admits the
 * page, files directly in its ruffle folder and the animation Play last named. Calls made before
 * the page loads wait in `pending_` and run in order when it finishes. SetMovie and SetQuality
 * only record values that Play sends in one load call.
 */
#include "platform/qt/flash/WebFlashPlayer.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "platform/ProgramFolder.h"

namespace sylvor {

// Lets the page load its own files and the animation it plays; every other request is refused.
class PlayerFilesOnly : public QWebEngineUrlRequestInterceptor {
 public:
  // The trailing slash keeps the prefix test to the ruffle folder itself, so a sibling such as
  // ruffle2/ does not match.
  PlayerFilesOnly(const std::filesystem::path& playerFolder, QObject* parent)
      : QWebEngineUrlRequestInterceptor(parent),
        page_(QUrl::fromLocalFile(QString::fromStdString((playerFolder / "player.html").string()))),
        playerFiles_(QString::fromStdString((playerFolder / "ruffle").string()) + "/") {}

  void SetMovie(const QUrl& movie) { movie_ = movie; }
  const QUrl& Page() const { return page_; }

  // Query and fragment are dropped first, so player.html?x still counts as the page; a player file
  // must sit directly in ruffle/, so ruffle/core.js passes and ruffle/a/b.js is blocked.
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QUrl url = info.requestUrl().adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    const QString path = url.toLocalFile();
    const bool playerFile = url.isLocalFile() && path.startsWith(playerFiles_) &&
                            !path.mid(playerFiles_.size()).contains('/') && !path.contains("/..");
    info.block(!(url == page_ || url == movie_ || playerFile));
  }

 private:
  QUrl page_;
  QString playerFiles_;
  QUrl movie_;
};

namespace {

// The Flash quality levels (Low, High, AutoLow, AutoHigh) as the player names them; the
// automatic levels start at their level.
QString QualityName(int32_t quality) {
  switch (quality) {
    case 0:
    case 2:
      return "low";
    default:
      return "high";
  }
}

// Backslashes are doubled before quotes are escaped, so the escapes added for quotes stay single:
// a"b becomes "a\"b".
QString JsString(const QString& text) {
  QString quoted = text;
  quoted.replace("\\", "\\\\").replace("\"", "\\\"");
  return "\"" + quoted + "\"";
}

}  // namespace

WebFlashPlayer::WebFlashPlayer(QWidget* sessionWindow, const std::filesystem::path& playerFolder)
    : QtView(nullptr),
      profile_(std::make_unique<QWebEngineProfile>()),
      filter_(new PlayerFilesOnly(playerFolder, profile_.get())),
      view_(new QWebEngineView(sessionWindow)) {
  profile_->setUrlRequestInterceptor(filter_);
  view_->setObjectName("Flash1");
  // QtView was built without a widget; it gets the view here, once the view exists.
  widget_ = view_.get();
  auto* page = new QWebEnginePage(profile_.get(), view_.get());
  QWebEngineSettings* settings = page->settings();
  // The page reads local files (the interceptor lets only its own through) and nothing remote.
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  // Sound starts without a click, since clicks never reach the view.
  settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  page->setBackgroundColor(Qt::black);
  view_->setPage(page);
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setAttribute(Qt::WA_TransparentForMouseEvents);
  view_->setContextMenuPolicy(Qt::NoContextMenu);
  view_->hide();
  // Queued calls run in order at the end of every load, whatever its outcome; only a successful
  // load lets later calls run at once.
  QObject::connect(view_.get(), &QWebEngineView::loadFinished, view_.get(), [this](bool ok) {
    pageReady_ = ok;
    for (const QString& script : pending_) view_->page()->runJavaScript(script);
    pending_.clear();
  });
  view_->load(filter_->Page());
}

WebFlashPlayer::~WebFlashPlayer() = default;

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

void WebFlashPlayer::SetQuality(int32_t quality) {
  quality_ = QualityName(quality);
}

void WebFlashPlayer::SetLoop(bool loop) {
  Call(QString("animation.setLoop(%1)").arg(loop ? "true" : "false"));
}

void WebFlashPlayer::Play() {
  if (!movieChanged_) {
    Call("animation.play()");
    return;
  }
  movieChanged_ = false;
  // Only local animations: the player reaches no network.
  QUrl movie;
  // A name with a scheme leaves `movie` empty, so the page is given an empty address.
  if (movie_.find("://") == std::string::npos) {
    movie = QUrl::fromLocalFile(
        QString::fromStdString(std::filesystem::absolute(PathFromName(movie_)).string()));
  }
  // The filter learns the address before the load call goes out, so the page's request for the
  // animation is admitted.
  filter_->SetMovie(movie);
  Call(QString("animation.load(%1, %2)").arg(JsString(movie.toString()), JsString(quality_)));
}

void WebFlashPlayer::Stop() {
  Call("animation.stop()");
}

}  // namespace sylvor

// The entry point of the module: the program loads the web engine only when an animation plays.
extern "C" Q_DECL_EXPORT sylvor::FlashPlayer* sylvor_create_flash_player(QWidget* sessionWindow,
                                                                         const char* playerFolder) {
  return new sylvor::WebFlashPlayer(sessionWindow, playerFolder);
}
