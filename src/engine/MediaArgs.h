#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Interpreter.h"
#include "platform/Views.h"

// The argument rules shared by the media and effect commands.
namespace sylvor::media {

// A volume for the players: 0 or below, else 1006.
int32_t Volume(std::string_view text, std::string_view source);
// A balance of -100 to 100 (else 1006), in the players' unit (times 36).
int32_t Balance(std::string_view text, std::string_view source);
// A rate in percent, 1 or more (else 1006), as a factor of normal speed.
double Rate(std::string_view text, std::string_view source);
// A zoom in percent, 1 or more, else 1006.
int32_t Zoom(std::string_view text, std::string_view source);

// An http or https address as it is, when the user lets rituals use the network; any other
// "://" address raises 70. Otherwise the name in the program folder's `folder`, which must
// exist (else 53), so that a missing file leaves the players as they were.
std::string FileOrAddress(Interpreter& in, std::string_view folder, std::string_view name,
                          std::string_view source);

// The window's size times `zoom` percent times `percent` percent, centred in the window.
Bounds ZoomedBounds(const Bounds& window, int32_t zoom, int32_t percent);

}  // namespace sylvor::media
