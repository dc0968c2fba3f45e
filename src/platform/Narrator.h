#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sylvor {

// One stretch of speech in one voice: a silence, then the words.
struct SpeechPart {
  int32_t pauseMs = 0;  // silence before the words
  std::string words;
  double rate = 1;    // the voice's normal speed is 1; 2 speaks twice as fast
  double pitch = 1;   // the voice's normal pitch is 1
  double volume = 1;  // 0 silent to 1 the voice's full volume
};

// What is said for one piece of text: its parts in order, or the author's own recording of it.
struct Utterance {
  std::vector<SpeechPart> parts;
  std::filesystem::path recording;  // played instead of the parts when it exists

  // The words alone, as they are said, joined by blanks.
  std::string Words() const;
  bool Silent() const;
};

// A voice as the lists show it: "built-in" or the speech service's engine, its name, its
// language.
struct VoiceInfo {
  std::string engine;
  std::string name;
  std::string language;
};

// The voice's own settings in percent: rate and pitch 100 are the voice's normal (50 to 200),
// volume 100 its full volume (0 to 100).
struct VoiceSettings {
  int rate = 100;
  int pitch = 100;
  int volume = 100;
};

// The voice a user chose: its engine and name (empty: the default built-in voice) and settings.
struct VoiceChoice {
  std::string engine;
  std::string name;
  VoiceSettings settings;
};

// The voice that reads a session's text aloud. Speak returns at once: the speech runs beside
// the session and never holds up its thread.
class Narrator {
 public:
  virtual ~Narrator() = default;
  // Says `utterance`, cutting short what was being said.
  virtual void Speak(const Utterance& utterance) = 0;
  // From Speak until the utterance has been said or stopped, paused or not.
  virtual bool Speaking() const = 0;
  // Stops the voice where it is, and lets it go on from there.
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Silences the voice at once.
  virtual void Stop() = 0;
  // The voice has failed (no sound device, no speech service): nothing more is said.
  virtual bool Failed() const { return false; }
  // How long the last utterance takes to say, in ms, once the voice knows (the built-in voices
  // know it before they are heard); -1 until then, and for voices that never tell.
  virtual int64_t KnownLengthMs() const { return -1; }
};

}  // namespace sylvor
