// The audio and video commands: background and custom audio, sounds, the session video.
#include <cmath>
#include <string>

#include "base/Numbers.h"
#include "base/TextUtil.h"
#include "engine/Commands.h"
#include "engine/MediaArgs.h"

namespace sylvor::commands {

namespace {

// The player and the error sources of one family of audio commands.
struct AudioCommands {
  MediaPlayerId player;
  std::string_view fileSource, volumeSource, balanceSource, rateSource;
};

constexpr AudioCommands kBack{MediaPlayerId::kBackground, "Script Processor - BackFile",
                              "Script Processor - BackVol", "Script Processor - BackBal",
                              "Script Processor - BackRate"};
constexpr AudioCommands kCust{MediaPlayerId::kCustom, "Script Processor - CustFile",
                              "Script Processor - CustVol", "Script Processor - CustBal",
                              "Script Processor - CustRate"};

MediaPlayer& PlayerOf(Interpreter& in, MediaPlayerId id) {
  return in.Context().host.Player(id);
}

bool AudioFile(Interpreter& in, std::string_view text, size_t nameLength, const AudioCommands& c) {
  const std::string file =
      media::FileOrAddress(in, "audio", TrimBlanks(media::After(text, nameLength)), c.fileSource);
  PlayerOf(in, c.player).SetFileName(file);
  return true;
}

bool AudioVolume(Interpreter& in, std::string_view text, size_t nameLength,
                 const AudioCommands& c) {
  PlayerOf(in, c.player).SetVolume(media::Volume(media::After(text, nameLength), c.volumeSource));
  return true;
}

bool AudioBalance(Interpreter& in, std::string_view text, size_t nameLength,
                  const AudioCommands& c) {
  PlayerOf(in, c.player)
      .SetBalance(media::Balance(media::After(text, nameLength), c.balanceSource));
  return true;
}

bool AudioRate(Interpreter& in, std::string_view text, size_t nameLength, MediaPlayerId player,
               std::string_view source) {
  PlayerOf(in, player).SetRate(media::Rate(media::After(text, nameLength), source));
  return true;
}

// play, loop or pause; any other word is not this command's.
bool AudioState(Interpreter& in, std::string_view text, size_t nameLength, MediaPlayerId id) {
  MediaPlayer& player = PlayerOf(in, id);
  const std::string word = ToLower(TrimBlanks(media::After(text, nameLength)));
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

}  // namespace

bool BackFile(Interpreter& in, RunState&, std::string_view text) {
  return AudioFile(in, text, 10, kBack);
}
bool BackVol(Interpreter& in, RunState&, std::string_view text) {
  return AudioVolume(in, text, 9, kBack);
}
bool BackBal(Interpreter& in, RunState&, std::string_view text) {
  return AudioBalance(in, text, 9, kBack);
}
bool BackRate(Interpreter& in, RunState&, std::string_view text) {
  return AudioRate(in, text, 10, MediaPlayerId::kBackground, kBack.rateSource);
}
bool AudRate(Interpreter& in, RunState&, std::string_view text) {
  return AudioRate(in, text, 9, MediaPlayerId::kBackground, "Script Processor - AudRate");
}
bool BackStat(Interpreter& in, RunState&, std::string_view text) {
  return AudioState(in, text, 10, MediaPlayerId::kBackground);
}
bool CustFile(Interpreter& in, RunState&, std::string_view text) {
  return AudioFile(in, text, 10, kCust);
}
bool CustVol(Interpreter& in, RunState&, std::string_view text) {
  return AudioVolume(in, text, 9, kCust);
}
bool CustBal(Interpreter& in, RunState&, std::string_view text) {
  return AudioBalance(in, text, 9, kCust);
}
bool CustRate(Interpreter& in, RunState&, std::string_view text) {
  return AudioRate(in, text, 10, MediaPlayerId::kCustom, kCust.rateSource);
}
bool CustStat(Interpreter& in, RunState&, std::string_view text) {
  return AudioState(in, text, 10, MediaPlayerId::kCustom);
}

bool VidFile(Interpreter& in, RunState&, std::string_view text) {
  const std::string file = media::FileOrAddress(in, "videos", TrimBlanks(media::After(text, 9)),
                                                "Script Processor - VidFile");
  in.Context().host.StartVideo(file, VideoStart::kStart);
  return true;
}

bool VidVol(Interpreter& in, RunState&, std::string_view text) {
  const int32_t volume = media::Volume(media::After(text, 8), "Script Processor - VidVol");
  if (in.Context().host.VideoIsFlash()) return true;
  in.Context().host.Player(MediaPlayerId::kVideo).SetVolume(volume);
  SaveVideoState(in);
  return true;
}

bool VidBal(Interpreter& in, RunState&, std::string_view text) {
  const int32_t balance = media::Balance(media::After(text, 8), "Script Processor - VidBal");
  if (in.Context().host.VideoIsFlash()) return true;
  in.Context().host.Player(MediaPlayerId::kVideo).SetBalance(balance);
  SaveVideoState(in);
  return true;
}

bool VidRate(Interpreter& in, RunState&, std::string_view text) {
  const double rate = media::Rate(media::After(text, 9), "Script Processor - VidRate");
  if (in.Context().host.VideoIsFlash()) return true;
  in.Context().host.Player(MediaPlayerId::kVideo).SetRate(rate);
  SaveVideoState(in);
  return true;
}

bool VidStat(Interpreter& in, RunState&, std::string_view text) {
  ScriptHost& host = in.Context().host;
  MediaPlayer& video = host.Player(MediaPlayerId::kVideo);
  FlashPlayer& flash = host.Flash();
  const bool isFlash = host.VideoIsFlash();
  const std::string word = ToLower(TrimBlanks(media::After(text, 9)));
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

bool VidZoom(Interpreter& in, RunState&, std::string_view text) {
  const int32_t percent = media::Zoom(media::After(text, 9), "Script Processor - VidZoom");
  if (percent == 100) return true;
  ScriptContext& ctx = in.Context();
  View& player = ctx.host.VideoIsFlash()
                     ? static_cast<View&>(ctx.host.Flash())
                     : static_cast<View&>(ctx.host.Player(MediaPlayerId::kVideo));
  player.SetVisible(false);
  player.SetGeometry(media::ZoomedBounds(ctx.host.WindowGeometry(),
                                         ctx.config.Value(Setting::SliderVideoZoom), percent));
  player.SetVisible(true);
  if (!ctx.host.VideoIsFlash()) SaveVideoState(in);
  return true;
}

bool VisZoom(Interpreter& in, RunState&, std::string_view text) {
  const int32_t percent = media::Zoom(media::After(text, 9), "Script Processor - VisZoom");
  if (percent == 100) return true;
  ScriptContext& ctx = in.Context();
  View& box = ctx.host.CustomBox();
  box.SetVisible(false);
  box.SetGeometry(media::ZoomedBounds(ctx.host.WindowGeometry(),
                                      ctx.config.Value(Setting::SliderCustomZoom), percent));
  box.SetVisible(true);
  return true;
}

bool Sound(Interpreter& in, RunState&, std::string_view text) {
  constexpr std::string_view kSource = "Script Processor, Sound";
  const std::string_view argument = TrimBlanks(media::After(text, 7));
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
  const std::string file = media::FileOrAddress(in, "sounds", name, kSource);
  MediaPlayer& player = in.Context().host.Player(MediaPlayerId::kCustom);
  player.SetPlayCount(1);
  player.SetBalance(balance * 36);
  player.SetFileName(file);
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
