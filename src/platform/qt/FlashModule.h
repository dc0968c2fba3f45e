#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

#include "platform/MediaPlayer.h"

namespace sylvor {

// True when the folder holds a Flash animation (a name ending in "swf"). Animations only ever
// play from the videos folder.
bool HasFlashAnimations(const std::filesystem::path& videosFolder);

// Before the application object exists. The web player needs OpenGL contexts shared from the
// start, which costs a program that never plays an animation tens of megabytes, so it is only
// made ready when there are animations to play.
void PrepareFlashPlayer(bool animationsPresent);

// True when the web player's module is beside the program (the build has it).
bool FlashPlayerBuilt();

// The web player of Flash animations, loaded with its web engine only when a session first
// needs it. Nothing when this build or installation has no such player, or when it was not
// made ready at start-up.
std::unique_ptr<FlashPlayer> LoadWebFlashPlayer(QWidget* sessionWindow,
                                                const std::filesystem::path& playerFolder);

}  // namespace sylvor
