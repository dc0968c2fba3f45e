#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Narrator.h"
#include "platform/qt/ProgramModules.h"

namespace sylvor {

// What a narrator tells the program around it.
struct NarratorNotices {
  // The chosen voice does not work (no sound device, no speech service, no such voice): the
  // text goes on unspoken. Called on the user's thread, once per narrator.
  std::function<void(const std::string& why)> voiceFailed;
};

// The speech library: the built-in voices and the system's speech service. It is a module of
// its own, so that the program starts without them and loads them when a session first reads
// aloud.
struct SpeechLibrary {
  // The voices: the built-in ones first, then the speech service's, if it answers.
  std::vector<VoiceInfo> (*voices)();
  // A narrator with the chosen voice; speech is made and played away from the user's thread.
  std::unique_ptr<Narrator> (*makeNarrator)(const VoiceChoice& choice,
                                            const NarratorNotices& notices);
};

inline constexpr char kSpeechModule[] = "libsylvor-speech.so";

// The speech module from the first of `paths` that loads, loaded at the first call and kept for
// the program's run; null (with the reason on the error output) when none loads.
const SpeechLibrary* LoadSpeechLibrary(
    const QStringList& paths = ProgramModulePaths(kSpeechModule));

}  // namespace sylvor
