#pragma once

#include <memory>
#include <string>

#include "platform/MediaPlayer.h"
#include "platform/qt/OwnedWidget.h"
#include "platform/qt/mpv/MpvHandle.h"

class QWidget;

namespace sylvor {

// A media player over one mpv handle. The audio players have no window; the video player
// draws its picture in a child of the session window (through OpenGL on graphics hardware,
// else in software) and, until that child can draw, holds back the file so that the picture
// is not lost.
class MpvPlayer : public MediaPlayer {
 public:
  // An audio player.
  explicit MpvPlayer(const MpvOptions& options, PlayerNotices notices = {});
  // The video player, drawing inside `sessionWindow`.
  MpvPlayer(QWidget* sessionWindow, const MpvOptions& options, PlayerNotices notices = {});
  ~MpvPlayer() override;

  // A local file or an http/https address; any other "://" address is refused (see
  // MediaAddress.h) unless the player makes its own tones.
  void SetFileName(const std::string& name) override;
  // Lets the player open mpv's filter sources ("av://lavfi:"), for the tone it makes itself.
  void AllowToneSource() { toneSource_ = true; }
  std::string FileName() const override { return fileName_; }
  void SetRate(double rate) override;
  double Rate() const override { return rate_; }
  void SetVolume(int32_t volume) override;
  int32_t Volume() const override { return volume_; }
  void SetBalance(int32_t balance) override;
  int32_t Balance() const override { return balance_; }
  void SetPlayCount(int32_t count) override;
  int32_t PlayCount() const override { return playCount_; }
  void SetDisplaySize(int32_t size) override;
  void SetAutoSize(bool /*autoSize*/) override {}
  void Play() override;
  void Pause() override;
  void Stop() override;
  double CurrentPosition() const override { return position_; }
  double Duration() const override { return duration_; }
  int32_t PlayState() const override;

  void SetVisible(bool visible) override;
  bool Visible() const override;
  Bounds Geometry() const override;
  void SetGeometry(const Bounds& bounds) override;

 private:
  void Observe();
  void OnEvent(const mpv_event& event);
  // Opens the file from its start, or waits for the picture's window to be able to draw.
  void Load();
  void OnVideoReady();
  // The file will not play: the player is idle again.
  void Failed(const char* why);

  MpvHandle mpv_;
  PlayerNotices notices_;
  bool toneSource_ = false;
  // After the handle it draws from, so that it goes first and lets go of the handle.
  OwnedWidget<QWidget> video_;
  bool videoReady_ = true;
  bool loadPending_ = false;

  std::string fileName_;
  double rate_ = 1;
  int32_t volume_ = 0;
  int32_t balance_ = 0;
  int32_t playCount_ = 1;
  bool active_ = false;         // a file is open or opening
  bool awaitingStart_ = false;  // the last load has not started yet
  uint64_t loads_ = 0;          // the number of the last load, its command's reply id
  bool paused_ = false;
  double position_ = 0;
  double duration_ = 0;
  bool visible_ = false;
  Bounds bounds_;
};

}  // namespace sylvor
