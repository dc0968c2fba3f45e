#include "platform/qt/QtSessionViewFactory.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/qt/QtDownload.h"
#include "platform/qt/QtEffectViews.h"
#include "platform/qt/QtSessionWindow.h"
#include "platform/qt/QtViews.h"

namespace sylvor {

namespace {

constexpr int32_t kTextFormColor = 128;  // RGB 128,0,0
// A picture from the web: at most 20 MB, within 10 seconds.
constexpr int kDownloadTimeoutMs = 10000;
constexpr int64_t kDownloadMaxBytes = 20 * 1024 * 1024;

class QtLoadDialog : public ProgressView {
 public:
  explicit QtLoadDialog(QWidget* owner) : dialog_(owner) {
    dialog_.setObjectName("LoadDialog");
    dialog_.setWindowTitle("Sylvor");
    dialog_.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(&dialog_);
    layout->addWidget(new QLabel("Loading...", &dialog_));
    bar_ = new QProgressBar(&dialog_);
    bar_->setRange(0, 100);
    bar_->setAccessibleName("Loading");
    layout->addWidget(bar_);
    dialog_.setFixedSize(280, 80);
  }
  void Show() override {
    if (QWidget* owner = dialog_.parentWidget(); owner != nullptr) {
      dialog_.move(owner->geometry().center() - dialog_.rect().center());
    }
    dialog_.show();
  }
  void Hide() override { dialog_.hide(); }
  void SetValue(int32_t value) override { bar_->setValue(std::min(value, 100)); }

 private:
  QDialog dialog_;
  QProgressBar* bar_;
};

class QtCover : public CoverView, public QtView {
 public:
  QtCover() : QtView(new QWidget), cover_(*widget_) {
    cover_.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                          Qt::WindowDoesNotAcceptFocus);
    cover_.setAttribute(Qt::WA_ShowWithoutActivating);
    cover_.setAutoFillBackground(true);
  }
  void ShowOnTop() override {
    cover_.show();
    cover_.raise();
  }
  void Close() override { cover_.hide(); }
  ~QtCover() override { delete &cover_; }

 private:
  QWidget& cover_;
};

}  // namespace

SessionViews QtSessionViewFactory::CreateSessionViews() {
  QScreen* screen = mainWindow_ ? mainWindow_->screen() : QGuiApplication::primaryScreen();
  auto window = std::make_unique<QtSessionWindow>(screen);
  QWidget* sessionWidget = window->Widget();
  SessionPlayers players = players_(sessionWidget);

  SessionViews views;
  views.textForm = std::make_unique<QtLabelWindow>("TextForm", kTextFormColor, true, sessionWidget);
  views.popup = std::make_unique<QtLabelWindow>("frmSub", 0, false, sessionWidget);
  views.loadDialog = std::make_unique<QtLoadDialog>(mainWindow_);
  views.TakePlayers(std::move(players));
  views.customBox = std::make_unique<QtCustomBox>(sessionWidget);
  views.popupPicture = std::make_unique<QtPictureBox>(sessionWidget);
  views.shape1 = std::make_unique<QtShapeBar>(sessionWidget, QtShapeBar::Edge::kLeft);
  views.shape2 = std::make_unique<QtShapeBar>(sessionWidget, QtShapeBar::Edge::kRight);
  views.window = std::move(window);
  return views;
}

std::unique_ptr<CoverView> QtSessionViewFactory::CreateCover() {
  return std::make_unique<QtCover>();
}

bool QtSessionViewFactory::Download(const std::string& url, const std::filesystem::path& file,
                                    const std::function<bool()>& stopRequested) {
  return DownloadToFile(url, file, kDownloadTimeoutMs, kDownloadMaxBytes, stopRequested);
}

}  // namespace sylvor
