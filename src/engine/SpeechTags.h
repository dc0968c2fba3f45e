#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sylvor {

// The running pitch, speed and volume of the speech tags.
struct VoiceValues {
  int32_t pitch = 0;
  int32_t speed = 0;
  int32_t volume = 0;
};

// The speech tags of script text ("\pau=500\", "\pit=+20\", "\emp\", ...), letter case ignored.
// The track pass (strip false, track true) rewrites relative pitch, speed and volume tags as
// absolute ones, counting from `voice`; the strip pass (strip true, track false) removes the
// tags for display. A pause, pitch, speed or volume tag that a pass must read but that has no
// closing backslash raises 5; a value beyond 32 bits raises 6.
std::string ProcessSpeechTags(std::string_view text, bool strip, bool track, VoiceValues voice);

}  // namespace sylvor
