#pragma once

#include <QWidget>
#include <filesystem>

#include "platform/Dialogs.h"
#include "platform/SessionViews.h"
#include "platform/qt/MpvHandle.h"

namespace sylvor {

// The players of a session over libmpv: the video drawn inside `sessionWindow`, the two audio
// players, the beep, and a Flash player that tells the user, once per session, that Flash
// animations are not supported yet. `options` go to every player (tests choose the audio
// output with them).
SessionPlayers MakeMpvPlayers(QWidget* sessionWindow, Dialogs& dialogs,
                              const std::filesystem::path& flashPlayerFolder,
                              const MpvOptions& options = {});

}  // namespace sylvor
