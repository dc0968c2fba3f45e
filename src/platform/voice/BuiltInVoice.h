#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Narrator.h"
#include "platform/WavFile.h"

namespace sylvor {

// The voices that come with the program (Flite's), synthesised in this process: they need no
// speech service, and the same words always give the same sound, so their length is known
// before they are heard. Synthesis takes a while: call it away from the user's thread.
class BuiltInVoice {
 public:
  static constexpr std::string_view kEngine = "built-in";
  static constexpr std::string_view kDefaultName = "slt";

  // The built-in voices, the default first.
  static std::vector<VoiceInfo> Voices();
  // A built-in voice by name (letter case ignored; empty: the default); nothing for another
  // name.
  static std::unique_ptr<BuiltInVoice> Open(std::string_view name);

  // Takes the sound as it is made, in order, at `sampleRate`; false stops the making.
  using SoundSink = std::function<bool(std::span<const int16_t> samples, int32_t sampleRate)>;

  // What the utterance sounds like: each part's silence and words, its rate, pitch and volume
  // with `settings` on top, or the recording instead when it can be read.
  Sound Synthesize(const Utterance& utterance, const VoiceSettings& settings = {});
  // The same sound handed to `sink` a few milliseconds at a time as Flite makes it, so that it
  // can be heard long before all of it is made; false when the sink stopped it.
  bool Stream(const Utterance& utterance, const VoiceSettings& settings, const SoundSink& sink);
  // Synthesize's length in ms.
  int64_t LengthMs(const Utterance& utterance, const VoiceSettings& settings = {});

  ~BuiltInVoice();

 private:
  struct Flite;
  explicit BuiltInVoice(std::unique_ptr<Flite> flite);
  std::unique_ptr<Flite> flite_;
};

}  // namespace sylvor
