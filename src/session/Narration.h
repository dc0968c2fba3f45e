#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SpeechTags.h"
#include "platform/Narrator.h"

namespace sylvor {

// The normal pitch, speed and volume of the speech tags: a tag with these values leaves the
// voice as it is.
inline constexpr VoiceValues kNormalVoice{75, 100, 32767};

// What is said for each piece of a <chant> text (after the interpreter's track pass), one
// utterance per piece that the text display shows of it: the piece's words with its speech
// tags applied, a pause tag as silence, pitch, speed and volume tags relative to kNormalVoice,
// running on from `start` (the session's voice values) and kept from piece to piece. The tags
// themselves are never said. A text whose tags cannot be followed exactly as the display
// removes them is said piece by piece in the starting voice.
std::vector<Utterance> SpokenPieces(std::string_view text, VoiceValues start);

// The name of the author's recording of a piece, in the voices folder: the script's name
// without its extension, the line and the piece's number on it ("evening-7-2.wav"), or empty
// when the script has no name.
std::string RecordingName(std::string_view script, int32_t line, size_t piece);

}  // namespace sylvor
