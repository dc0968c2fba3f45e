#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/qt/SpeechLibrary.h"
#include "platform/voice/BuiltInVoice.h"

namespace sylvor {

// A narrator with a built-in voice. One thread of its own makes the sound of each utterance
// while another plays what is made so far through the sound server (PulseAudio, as
// PULSE_SERVER names it), in slices of kSliceMs, so that the first words are heard a few
// milliseconds after Speak and Pause and Stop within a slice and the server's short buffer.
// The user's thread only hands over utterances and learns, by queued calls, how long one is and
// when it has been said.
class BuiltInNarrator : public Narrator {
 public:
  static constexpr int kSliceMs = 20;

  BuiltInNarrator(std::unique_ptr<BuiltInVoice> voice, VoiceSettings settings,
                  NarratorNotices notices);
  ~BuiltInNarrator() override;

  void Speak(const Utterance& utterance) override;
  bool Speaking() const override { return speaking_; }
  void Pause() override;
  void Resume() override;
  void Stop() override;
  bool Failed() const override { return reported_; }
  int64_t KnownLengthMs() const override { return knownLength_; }

 private:
  struct Output;
  // The sound of the utterance being said, as far as it is made.
  struct Take {
    uint64_t generation = 0;
    Sound sound;
    bool complete = false;
  };
  void Make();
  void PlayTakes();
  // Plays the take of `generation` as it grows; empty when it was played or cut short, else
  // why the output failed.
  std::string Play(Output& output, std::unique_lock<std::mutex>& guard, uint64_t generation);
  // On the user's thread, after the player ended utterance `generation`.
  void Said(uint64_t generation, bool failed, const std::string& why);

  std::unique_ptr<BuiltInVoice> voice_;
  VoiceSettings settings_;
  NarratorNotices notices_;
  QObject context_;  // queued calls to the user's thread go through it
  bool speaking_ = false;
  int64_t knownLength_ = -1;
  bool reported_ = false;

  std::mutex lock_;
  std::condition_variable wake_;
  std::optional<Utterance> job_;
  Take take_;
  uint64_t generation_ = 0;  // raised by each Speak and Stop
  bool paused_ = false;
  bool outputFailed_ = false;
  bool quit_ = false;
  std::thread maker_;
  std::thread player_;
};

}  // namespace sylvor
