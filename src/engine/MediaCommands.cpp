// The audio and video commands: background and custom audio, sounds, the session video.
#include <cmath>
#include <string>

#include "base/Numbers.h"
#include "base/TextUtil.h"
#include "engine/Commands.h"
#include "engine/MediaArgs.h"

namespace sylvor::commands {

namespace {

MediaPlayer& PlayerOf(Interpreter& in, MediaPlayerId id) {
  return in.Context().host.Player(id);
}

// The file comes from the program's audio folder or is an allowed address. A missing file throws
// before the player is touched, so the player keeps its current file.
bool AudioFile(Interpreter& in, const CommandCall& line, MediaPlayerId player) {
  const std::string file =
      media::FileOrAddress(in, "audio", TrimBlanks(line.argument), line.source);
  PlayerOf(in, player).SetFileName(file);
  return true;
}

// The volume is checked before the player changes: -500 passes, while 10 raises 1006 and leaves
// the player as it was.
bool AudioVolume(Interpreter& in, const CommandCall& line, MediaPlayerId player) {
  PlayerOf(in, player).SetVolume(media::Volume(line.argument, line.source));
  return true;
}

bool AudioBalance(Interpreter& in, const CommandCall& line, MediaPlayerId player) {
  PlayerOf(in, player).SetBalance(media::Balance(line.argument, line.source));
  return true;
}

bool AudioRate(Interpreter& in, const CommandCall& line, MediaPlayerId player) {
  PlayerOf(in, player).SetRate(media::Rate(line.argument, line.source));
  return true;
}

// play, loop or pause; any other word is not this command's.
bool AudioState(Interpreter& in, const CommandCall& line, MediaPlayerId id) {
  MediaPlayer& player = PlayerOf(in, id);
  const std::string word = ToLower(TrimBlanks(line.argument));
  if (word == "play" || word == "loop") {
    player.SetPlayCount(word == "play" ? 1 : 0);
    player.Play();
  } else if (word == "pause") {
    player.Pause();
  } else {
    return false;
  }
  return true;
}

// Records the video player's state after a change, as StartVideo's save step does.
void SaveVideoState(Interpreter& in) {
  ScriptHost& host = in.Context().host;
  host.StartVideo(host.Player(MediaPlayerId::kVideo).FileName(), VideoStart::kSaveState);
}

constexpr MediaPlayerId kBack = MediaPlayerId::kBackground;
constexpr MediaPlayerId kCust = MediaPlayerId::kCustom;

}  // namespace

// These entry points only choose the player; the argument rules live in the shared helpers above
// and in media::.
bool BackFile(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioFile(in, line, kBack);
}
bool BackVol(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioVolume(in, line, kBack);
}
bool BackBal(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioBalance(in, line, kBack);
}
bool BackRate(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioRate(in, line, kBack);
}
// Acts on the background player, exactly as BackRate does.
bool AudRate(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioRate(in, line, kBack);
}
bool BackStat(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioState(in, line, kBack);
}
bool CustFile(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioFile(in, line, kCust);
}
bool CustVol(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioVolume(in, line, kCust);
}
bool CustBal(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioBalance(in, line, kCust);
}
bool CustRate(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioRate(in, line, kCust);
}
bool CustStat(Interpreter& in, RunState&, const CommandCall& line) {
  return AudioState(in, line, kCust);
}

// Video files come from the videos folder and are handed to the host's StartVideo rather than to
// the player directly.
bool VidFile(Interpreter& in, RunState&, const CommandCall& line) {
  const std::string file =
      media::FileOrAddress(in, "videos", TrimBlanks(line.argument), line.source);
  in.Context().host.StartVideo(file, VideoStart::kStart);
  return true;
}

// The value is checked before the Flash test, so a bad volume raises 1006 even for a Flash video;
// for Flash nothing else happens.
bool VidVol(Interpreter& in, RunState&, const CommandCall& line) {
  const int32_t volume = media::Volume(line.argument, line.source);
  if (in.Context().host.VideoIsFlash()) return true;
  in.Context().host.Player(MediaPlayerId::kVideo).SetVolume(volume);
  SaveVideoState(in);
  return true;
}

bool VidBal(Interpreter& in, RunState&, const CommandCall& line) {
  const int32_t balance = media::Balance(line.argument, line.source);
  if (in.Context().host.VideoIsFlash()) return true;
  in.Context().host.Player(MediaPlayerId::kVideo).SetBalance(balance);
  SaveVideoState(in);
  return true;
}

bool VidRate(Interpreter& in, RunState&, const CommandCall& line) {
  const double rate = media::Rate(line.argument, line.source);
  if (in.Context().host.VideoIsFlash()) return true;
  in.Context().host.Player(MediaPlayerId::kVideo).SetRate(rate);
  SaveVideoState(in);
  return true;
}

bool VidStat(Interpreter& in, RunState&, const CommandCall& line) {
  ScriptHost& host = in.Context().host;
  MediaPlayer& video = host.Player(MediaPlayerId::kVideo);
  FlashPlayer& flash = host.Flash();
  const bool isFlash = host.VideoIsFlash();
  const std::string word = ToLower(TrimBlanks(line.argument));
  // For Flash, loop is a flag; for the video player, play sets one pass and loop a play count of
  // 0.
  if (word == "play" || word == "loop") {
    const bool loop = word == "loop";
    if (isFlash) {
      flash.SetLoop(loop);
      flash.Play();
    } else {
      video.SetPlayCount(loop ? 0 : 1);
      video.Play();
    }
  } else if (word == "pause") {
    if (isFlash) {
      flash.Stop();
    } else {
      video.Pause();
    }
  } else if (word == "hide") {
    // The video player is stopped in both cases. For a non-Flash video, the state is saved first,
    // while the player still holds the file name that SaveVideoState passes on.
    video.Stop();
    if (isFlash) {
      flash.SetVisible(false);
    } else {
      SaveVideoState(in);
      video.SetFileName("");
      video.SetVisible(false);
    }
  } else if (word == "show") {
    if (isFlash) {
      flash.SetVisible(true);
    } else if (!video.Visible()) {
      // A video on screen is left alone: bringing back the saved state would start it again.
      host.StartVideo(video.FileName(), VideoStart::kRestore);
    }
  } else {
    return false;
  }
  return true;
}

// A percent of 100 returns at once. Otherwise the Flash or video view is resized against the
// window, scaled by the video zoom slider. Example: slider 80 and percent 50 on a 1000x600 window
// give a factor of 0.4, so 400x240 at left 300, top 180.
bool VidZoom(Interpreter& in, RunState&, const CommandCall& line) {
  const int32_t percent = media::Zoom(line.argument, line.source);
  if (percent == 100) return true;
  ScriptContext& ctx = in.Context();
  View& player = ctx.host.VideoIsFlash()
                     ? static_cast<View&>(ctx.host.Flash())
                     : static_cast<View&>(ctx.host.Player(MediaPlayerId::kVideo));
  player.SetVisible(false);
  player.SetGeometry(media::ZoomedBounds(ctx.host.WindowGeometry(),
                                         ctx.config.Value(Setting::SliderVideoZoom), percent));
  player.SetVisible(true);
  // Only the non-Flash player has its state recorded after the change.
  if (!ctx.host.VideoIsFlash()) SaveVideoState(in);
  return true;
}

// Works like VidZoom, but on the custom box with the custom zoom slider, and it saves no state.
bool VisZoom(Interpreter& in, RunState&, const CommandCall& line) {
  const int32_t percent = media::Zoom(line.argument, line.source);
  if (percent == 100) return true;
  ScriptContext& ctx = in.Context();
  View& box = ctx.host.CustomBox();
  box.SetVisible(false);
  box.SetGeometry(media::ZoomedBounds(ctx.host.WindowGeometry(),
                                      ctx.config.Value(Setting::SliderCustomZoom), percent));
  box.SetVisible(true);
  return true;
}

// The argument is a name, an optional wait and an optional balance, separated by commas, and
// missing parts stay 0. Example: "bell.wav,1,-50" plays bell.wav from the sounds folder once, at
// balance -1800, and waits for it.
bool Sound(Interpreter& in, RunState&, const CommandCall& line) {
  const std::string_view argument = TrimBlanks(line.argument);
  const size_t first = argument.find(',');
  const std::string_view name = argument.substr(0, first);
  int32_t wait = 0;
  int32_t balance = 0;
  if (first != std::string_view::npos) {
    const std::string_view rest = argument.substr(first + 1);
    const size_t second = rest.find(',');
    wait = RoundToInt16(NumberOf(rest.substr(0, second)));
    if (second != std::string_view::npos) balance = RoundToInt16(NumberOf(rest.substr(second + 1)));
  }
  const std::string file = media::FileOrAddress(in, "sounds", name, line.source);
  // Sounds use the custom audio player, so a sound replaces whatever custom audio file it held.
  MediaPlayer& player = in.Context().host.Player(MediaPlayerId::kCustom);
  player.SetPlayCount(1);
  player.SetBalance(balance * 36);
  player.SetFileName(file);
  // Only a wait that rounds to 1 holds the line; any other value returns at once while the sound
  // plays on.
  if (wait == 1) {
    // Escape ends the wait too, so that a sound that never ends cannot hold the session.
    ScriptContext& ctx = in.Context();
    while (player.PlayState() == MediaPlayer::kPlaying && !ctx.state.stopRequested) {
      ctx.loop.WaitForEvents(EventLoop::kNoDeadline);
    }
  }
  return true;
}

}  // namespace sylvor::commands
