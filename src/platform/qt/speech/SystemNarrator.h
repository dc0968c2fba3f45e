#pragma once

#include <QTextToSpeech>
#include <QTimer>
#include <memory>

#include "platform/qt/SpeechLibrary.h"

namespace sylvor {

// A narrator with a voice of the system's speech service (speech-dispatcher on Linux, through
// Qt TextToSpeech): the service makes the sound in its own process. The parts of an utterance
// are said one after another, a pause tag's silence timed here between them.
class SystemNarrator : public Narrator {
 public:
  // None when the service does not answer or has no such voice (`why` says which).
  static std::unique_ptr<SystemNarrator> Open(const VoiceChoice& choice, NarratorNotices notices,
                                              std::string& why);

  void Speak(const Utterance& utterance) override;
  bool Speaking() const override { return speaking_; }
  void Pause() override;
  void Resume() override;
  void Stop() override;
  bool Failed() const override { return reported_; }

  // The service's voices, or none when it does not answer.
  static std::vector<VoiceInfo> Voices();

 private:
  SystemNarrator(std::unique_ptr<QTextToSpeech> speech, VoiceSettings settings,
                 NarratorNotices notices);
  // Says the next part, or ends the utterance.
  void Next();
  void OnState(QTextToSpeech::State state);

  std::unique_ptr<QTextToSpeech> speech_;
  VoiceSettings settings_;
  NarratorNotices notices_;
  QTimer silence_;
  Utterance utterance_;
  size_t next_ = 0;
  bool speaking_ = false;
  bool paused_ = false;
  bool saying_ = false;  // a part is with the service
  bool reported_ = false;
};

}  // namespace sylvor
