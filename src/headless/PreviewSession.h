#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/SessionViews.h"
#include "settings/Configuration.h"
#include "settings/Preferences.h"

namespace sylvor {

// Runs the rows of a ritual being written, unsaved, as a standard session in the windows that
// `views` makes: the rows are the session's one script, with the media and the preferences that
// `prepare` sets on a fresh configuration, read aloud as `preferences` say, against a scratch
// copy of the program folder at `programRoot` (what the script saves is dropped), on a screen of
// the size given in pixels. Returns when the session has ended; Escape ends it as it ends any
// session.
void RunPreview(const std::filesystem::path& programRoot, EventLoop& loop, Dialogs& dialogs,
                const UserValues& user, int screenWidth, int screenHeight,
                const std::function<void(Configuration&)>& prepare, const Preferences& preferences,
                const std::vector<std::string>& rows, SessionViewFactory& views);

}  // namespace sylvor
