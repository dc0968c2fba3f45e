#include "platform/qt/mpv/MpvPlayer.h"

#include <QLoggingCategory>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/MediaAddress.h"
#include "platform/qt/QtViews.h"
#include "platform/qt/mpv/MpvImageWidget.h"
#include "platform/qt/mpv/MpvVideoWidget.h"

namespace sylvor {

namespace {

// The session's log category (see platform/qt/SessionLog.h), named again here: this module is
// loaded apart from the program's libraries.
Q_LOGGING_CATEGORY(mediaLog, "sylvor.session", QtWarningMsg)

// mpv's volume is cubic: a gain of (volume / 100)^3.
double MpvVolume(int32_t hundredthsDb) {
  const int32_t db = std::clamp(hundredthsDb, -10000, 0);
  return 100 * std::pow(10.0, db / 6000.0);
}

// The balance filter: hundredths of a decibel taken off the other channel.
std::string BalanceFilter(int32_t balance) {
  const int32_t b = std::clamp(balance, -10000, 10000);
  if (b == 0) return "";
  const double out = b < 0 ? -(1 - std::pow(10.0, b / 2000.0)) : 1 - std::pow(10.0, -b / 2000.0);
  char filter[80];
  std::snprintf(filter, sizeof filter, "@bal:lavfi=[stereotools=balance_out=%.9f]", out);
  return filter;
}

MpvOptions WithVideoOutput(MpvOptions options) {
  options.insert(options.begin(), {"vo", "libmpv"});
  return options;
}

MpvOptions WithoutVideo(MpvOptions options) {
  options.insert(options.begin(), {"vid", "no"});
  return options;
}

}  // namespace

MpvPlayer::MpvPlayer(const MpvOptions& options, PlayerNotices notices)
    : mpv_(WithoutVideo(options)), notices_(std::move(notices)), video_(nullptr) {
  Observe();
}

MpvPlayer::MpvPlayer(QWidget* sessionWindow, const MpvOptions& options, PlayerNotices notices)
    : mpv_(WithVideoOutput(options)), notices_(std::move(notices)), video_(nullptr) {
  if (MpvVideoWidget::Preferred()) {
    // An OpenGL picture is ready once it has its context.
    videoReady_ = false;
    video_ = OwnedWidget<QWidget>(new MpvVideoWidget(
        mpv_.Get(), [this] { OnVideoReady(); }, sessionWindow));
  } else {
    video_ = OwnedWidget<QWidget>(new MpvImageWidget(mpv_.Get(), sessionWindow));
  }
  video_->hide();
  video_->lower();
  Observe();
}

MpvPlayer::~MpvPlayer() {
  // The picture's render context goes first; freed while a file plays it waits for mpv to take
  // its video output down (a quarter of a second), stopped it goes at once.
  if (video_) mpv_.StopNow();
}

void MpvPlayer::Observe() {
  mpv_.SetEventHandler([this](const mpv_event& event) { OnEvent(event); });
  mpv_.Observe("time-pos", MPV_FORMAT_DOUBLE);
  mpv_.Observe("duration", MPV_FORMAT_DOUBLE);
  mpv_.Observe("idle-active", MPV_FORMAT_FLAG);
  if (mpv_.OwnAudioOutput()) mpv_.Observe("current-ao", MPV_FORMAT_STRING);
}

void MpvPlayer::OnEvent(const mpv_event& event) {
  switch (event.event_id) {
    case MPV_EVENT_START_FILE:
      awaitingStart_ = false;
      break;
    case MPV_EVENT_FILE_LOADED:
      qCInfo(mediaLog).noquote() << "media started:"
                                 << QString::fromStdString(LoggableText(fileName_));
      break;
    case MPV_EVENT_COMMAND_REPLY:
      // Only the last load's answer counts; an older one's file was replaced.
      if (event.reply_userdata != 0 && event.reply_userdata == loads_ && event.error < 0 &&
          !loadPending_) {
        Failed(mpv_error_string(event.error));
      }
      break;
    case MPV_EVENT_END_FILE: {
      // An end before the last load started belongs to a file that was replaced.
      const auto* end = static_cast<const mpv_event_end_file*>(event.data);
      if (end->reason == MPV_END_FILE_REASON_ERROR && !awaitingStart_ && !loadPending_) {
        Failed(mpv_error_string(end->error));
      }
      break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
      const auto* property = static_cast<const mpv_event_property*>(event.data);
      const std::string name = property->name;
      const bool hasDouble = property->format == MPV_FORMAT_DOUBLE;
      if (name == "time-pos") {
        position_ = hasDouble ? *static_cast<double*>(property->data) : 0;
      } else if (name == "duration") {
        duration_ = hasDouble ? *static_cast<double*>(property->data) : 0;
      } else if (name == "current-ao" && property->format == MPV_FORMAT_STRING) {
        // Every sound output failed and the last resort, none, took over.
        const char* output = *static_cast<char**>(property->data);
        if (std::string_view(output) == "null" && notices_.noSound) notices_.noSound();
      } else if (name == "idle-active" && property->format == MPV_FORMAT_FLAG) {
        // The end of playback: the audio has drained. An idle state from before the last
        // load started is old news.
        if (*static_cast<int*>(property->data) != 0 && !awaitingStart_ && !loadPending_) {
          active_ = false;
          position_ = 0;
        }
      }
      break;
    }
    default:
      break;
  }
}

void MpvPlayer::Load() {
  if (!videoReady_) {
    loadPending_ = true;
    return;
  }
  loadPending_ = false;
  awaitingStart_ = true;
  if (!mpv_.Command({"loadfile", fileName_.c_str(), "replace"}, ++loads_)) {
    Failed("mpv refused to open it");
  }
}

void MpvPlayer::Failed(const char* why) {
  std::fprintf(stderr, "sylvor: cannot play %s: %s\n", LoggableText(fileName_).c_str(), why);
  active_ = false;
  awaitingStart_ = false;
  paused_ = false;
  position_ = 0;
  duration_ = 0;
}

void MpvPlayer::OnVideoReady() {
  videoReady_ = true;
  if (loadPending_) Load();
}

void MpvPlayer::SetFileName(const std::string& name) {
  if (!toneSource_ && KindOfMediaName(name) == MediaAddressKind::kRefused) {
    fileName_ = name;
    Failed("only local files and http or https addresses are played");
    return;
  }
  fileName_ = name;
  position_ = 0;
  duration_ = 0;
  if (name.empty()) {
    Stop();
    return;
  }
  active_ = true;
  paused_ = false;
  mpv_.SetFlag("pause", false);
  Load();
}

void MpvPlayer::SetRate(double rate) {
  rate_ = rate;
  mpv_.SetDouble("speed", std::clamp(rate, 0.01, 100.0));
}

void MpvPlayer::SetVolume(int32_t volume) {
  volume_ = volume;
  mpv_.SetDouble("volume", MpvVolume(volume));
}

void MpvPlayer::SetBalance(int32_t balance) {
  if (balance != balance_) mpv_.SetString("af", BalanceFilter(balance));
  balance_ = balance;
}

void MpvPlayer::SetPlayCount(int32_t count) {
  playCount_ = count;
  // loop-file=N plays N + 1 times.
  mpv_.SetString("loop-file", count == 0 ? "inf" : count > 1 ? std::to_string(count - 1) : "no");
}

// The picture always fills its area keeping its shape (mpv's own way), so that a circle stays
// a circle on a screen of any shape; the rest of the area is black.
void MpvPlayer::SetDisplaySize(int32_t /*size*/) {}

void MpvPlayer::Play() {
  paused_ = false;
  mpv_.SetFlag("pause", false);
  if (!active_ && !fileName_.empty()) {
    active_ = true;
    Load();
  }
}

void MpvPlayer::Pause() {
  if (!active_) return;
  paused_ = true;
  mpv_.SetFlag("pause", true);
}

void MpvPlayer::Stop() {
  loadPending_ = false;
  active_ = false;
  paused_ = false;
  position_ = 0;
  mpv_.Command({"stop"});
}

int32_t MpvPlayer::PlayState() const {
  if (!active_) return 0;
  return paused_ ? 1 : kPlaying;
}

void MpvPlayer::SetVisible(bool visible) {
  visible_ = visible;
  if (video_) video_->setVisible(visible);
}

bool MpvPlayer::Visible() const {
  return visible_;
}

Bounds MpvPlayer::Geometry() const {
  return bounds_;
}

void MpvPlayer::SetGeometry(const Bounds& bounds) {
  bounds_ = bounds;
  if (video_) {
    video_->setGeometry(ToPixels(bounds.left), ToPixels(bounds.top), ToPixels(bounds.width),
                        ToPixels(bounds.height));
  }
}

}  // namespace sylvor
