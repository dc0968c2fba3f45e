#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

#include "platform/Dialogs.h"
#include "platform/SessionViews.h"
#include "platform/qt/MediaLibrary.h"

namespace sylvor {

// The players of a session: the video drawn inside `sessionWindow`, the two audio players and
// the beep from the media library, and the Flash player. Each media player is made when it is
// first given a file, the library loaded then (so a session of text only makes none). Where
// no sound device works the session plays without sound, and the program says so once, in a
// notice that neither stops the session nor takes its keys; a Flash animation that cannot be
// shown is reported once per session. `options` go to every player.
SessionPlayers MakeSessionPlayers(QWidget* sessionWindow, Dialogs& dialogs,
                                  const std::filesystem::path& flashPlayerFolder,
                                  std::function<const MediaLibrary*()> library,
                                  const MpvOptions& options = {});

}  // namespace sylvor
