#pragma once

#include <vector>

#include "platform/Narrator.h"

namespace sylvor {

// The speech module's entry for the speech service's voices, for programs that look it up by
// name without Qt of their own (sylvor-cli): it fills `voices`, and leaves them empty when the
// service does not answer.
inline constexpr char kSystemVoicesEntry[] = "sylvor_speech_system_voices";
using SystemVoicesEntry = void (*)(std::vector<VoiceInfo>& voices);

}  // namespace sylvor
