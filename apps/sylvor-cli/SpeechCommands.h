#pragma once

#include <span>
#include <string_view>

#include "platform/virtual/VirtualNarrator.h"

namespace sylvor::cli {

// `sylvor-cli voices`: ENGINE<TAB>NAME<TAB>LANGUAGE for each voice, the default first: the
// built-in voices, then the speech service's when it answers.
int VoicesCommand(std::span<const std::string_view> args);
// `sylvor-cli say [--voice NAME] [--rate N] [--pitch N] [--volume N] --out FILE.wav TEXT`:
// writes what the voice says for TEXT, its speech tags applied. 0 when written, 1 when the file
// cannot be written, 2 for bad usage or an unknown voice.
int SayCommand(std::span<const std::string_view> args);
// `sylvor-cli narration SCRIPT`: FILE<TAB>TEXT for each piece the script's <chant> lines show,
// in file order, FILE the name its recording must have in the voices folder. 0, or 1 when
// SCRIPT cannot be read.
int NarrationCommand(std::span<const std::string_view> args);

// The lengths of utterances said by the default built-in voice, each worked out once.
UtteranceLength BuiltInVoiceLengths();

}  // namespace sylvor::cli
