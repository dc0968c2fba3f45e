/*
 * Routes the session video either to the Flash player or to the media player, and keeps a snapshot
 * of the media player's settings in VideoState so that a hidden video can be brought back. kStart
 * sets the player up from the settings and kRestore from the snapshot. Any other mode only
 * snapshots what the player holds now. A minimized window gets no geometry and, for Flash, no
 * playback at all.
 */
#include "session/Video.h"

namespace sylvor {

namespace {

// Maps the selected quality option to the player's index: Low 0, High 1, AutoLow 2, AutoHigh 3.
// High is also what comes back when no option of the group is selected.
int32_t FlashQuality(const Configuration& config) {
  switch (config.Selected(OptionGroup::kFlashQuality)) {
    case Setting::optFlashLow:
      return 0;
    case Setting::optFlashAutoLow:
      return 2;
    case Setting::optFlashAutoHigh:
      return 3;
    default:
      return 1;  // optFlashHigh
  }
}

// The video's place: the window size times the zoom, centred in the window.
Bounds ZoomedBounds(const Bounds& window, int32_t zoom) {
  // Example: an 800x600 window at zoom 50 gives 400x300 at left 200, top 150, counted from the
  // window's own origin.
  Bounds b;
  b.width = window.width * zoom / 100;
  b.height = window.height * zoom / 100;
  b.left = (window.width - b.width) / 2;
  b.top = (window.height - b.height) / 2;
  return b;
}

}  // namespace

void StartVideo(const std::string& name, VideoStart mode, SessionViews& views,
                const Configuration& config, VideoState& video) {
  const Bounds window = views.window->Geometry();
  const bool minimized = views.window->Minimized();
  const int32_t zoom = config.Value(Setting::SliderVideoZoom);
  if (name.size() >= 3 && name.ends_with("swf")) {
    video.videoIsFlash = true;
    if (!minimized) {
      FlashPlayer& flash = *views.flash;
      flash.SetMovie(name);
      flash.SetQuality(FlashQuality(config));
      flash.SetGeometry(ZoomedBounds(window, zoom));
      flash.SetVisible(true);
      flash.Play();
    }
    return;
  }
  video.videoIsFlash = false;
  views.flash->Stop();
  views.flash->SetVisible(false);
  MediaPlayer& player = *views.video;
  player.SetAutoSize(true);
  if (mode == VideoStart::kStart) {
    player.SetPlayCount(0);
    player.SetRate(config.Value(Setting::VidSpeedSlider) / 100.0);
    player.SetVolume(config.Value(Setting::volVideo));
    player.SetBalance(config.Value(Setting::balVideo) * 36);
    player.SetFileName(name);
    if (!minimized) {
      player.SetDisplaySize(MediaPlayer::kStretch);
      player.SetGeometry(ZoomedBounds(window, zoom));
    }
    player.SetVisible(true);
  } else if (mode == VideoStart::kRestore) {
    const SavedVideoState& saved = video.saved;
    player.SetPlayCount(saved.playCount);
    player.SetRate(saved.rate);
    player.SetVolume(saved.volume);
    player.SetBalance(saved.balance);
    player.SetFileName(saved.fileName);
    player.SetDisplaySize(MediaPlayer::kStretch);
    player.SetGeometry(saved.bounds);
    player.SetVisible(true);
  }
  if (mode != VideoStart::kRestore) {
    video.saved = {player.PlayCount(), player.Rate(),     player.Volume(),
                   player.Balance(),   player.FileName(), player.Geometry()};
  }
}

}  // namespace sylvor
