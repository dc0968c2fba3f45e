// The entries of the speech module, which the program loads when a session first reads aloud
// (and sylvor-cli when it lists the voices).
#include <type_traits>

#include "platform/SystemVoices.h"
#include "platform/qt/speech/BuiltInNarrator.h"
#include "platform/qt/speech/SystemNarrator.h"

namespace {

std::vector<sylvor::VoiceInfo> Voices() {
  std::vector<sylvor::VoiceInfo> voices = sylvor::BuiltInVoice::Voices();
  for (sylvor::VoiceInfo& voice : sylvor::SystemNarrator::Voices()) voices.push_back(voice);
  return voices;
}

std::unique_ptr<sylvor::Narrator> MakeNarrator(const sylvor::VoiceChoice& choice,
                                               const sylvor::NarratorNotices& notices) {
  std::string why;
  if (choice.engine.empty() || choice.engine == sylvor::BuiltInVoice::kEngine) {
    if (auto voice = sylvor::BuiltInVoice::Open(choice.name)) {
      return std::make_unique<sylvor::BuiltInNarrator>(std::move(voice), choice.settings, notices);
    }
    why = "there is no built-in voice named " + choice.name;
  } else if (auto narrator = sylvor::SystemNarrator::Open(choice, notices, why)) {
    return narrator;
  }
  if (notices.voiceFailed) notices.voiceFailed(why);
  return nullptr;
}

const sylvor::SpeechLibrary kLibrary{Voices, MakeNarrator};

}  // namespace

extern "C" __attribute__((visibility("default"))) const sylvor::SpeechLibrary*
sylvor_speech_library() {
  return &kLibrary;
}

extern "C" __attribute__((visibility("default"))) void sylvor_speech_system_voices(
    std::vector<sylvor::VoiceInfo>& voices) {
  voices = sylvor::SystemNarrator::Voices();
}

// The entry must have the type its callers look it up as.
static_assert(std::is_same_v<decltype(&sylvor_speech_system_voices), sylvor::SystemVoicesEntry>);
