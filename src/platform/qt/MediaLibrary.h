#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/MediaPlayer.h"
#include "platform/qt/ProgramModules.h"

class QWidget;

namespace sylvor {

// Options a player is made with, as mpv option names and values.
using MpvOptions = std::vector<std::pair<std::string, std::string>>;

// What players tell the program around them.
struct PlayerNotices {
  // No sound device works; the player goes on without sound.
  std::function<void()> noSound;
};

// The media library: the session's players over libmpv. It is a module of its own, so that the
// program starts without libmpv and its codecs and loads them when a session first plays a
// file. `options` come after the program's own and may replace them (tests choose the audio
// output with them).
struct MediaLibrary {
  std::unique_ptr<MediaPlayer> (*makeAudioPlayer)(const MpvOptions& options,
                                                  const PlayerNotices& notices);
  // The video player, drawing inside `sessionWindow`.
  std::unique_ptr<MediaPlayer> (*makeVideoPlayer)(QWidget* sessionWindow, const MpvOptions& options,
                                                  const PlayerNotices& notices);
  std::unique_ptr<TonePlayer> (*makeTonePlayer)(const MpvOptions& options,
                                                const PlayerNotices& notices);
};

inline constexpr char kMediaModule[] = "libsylvor-media.so";

// The media module from the first of `paths` that loads, loaded at the first call and kept for
// the program's run; null (with the reason on the error output) when none loads.
const MediaLibrary* LoadMediaLibrary(const QStringList& paths = ProgramModulePaths(kMediaModule));

}  // namespace sylvor
