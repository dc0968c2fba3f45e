/*
 * Says an utterance part by part through Qt TextToSpeech on the speechd engine. Speak resets the
 * narrator and calls Next. Next either starts the single-shot silence timer for a part's pause or
 * hands the part's words to the service. Both the timer running out and the service going back to
 * Ready call Next again, so each part waits for the one before it. Pause keeps what is left of a
 * silence, or pauses the service. An Error state is reported once and ends the utterance.
 */
#include "platform/qt/speech/SystemNarrator.h"

#include <algorithm>
#include <cmath>

namespace sylvor {

namespace {

constexpr char kEngine[] = "speechd";

// Qt's rate and pitch run from -1 to 1, 0 the voice's normal: a factor of 2 is one octave up.
double Scale(double factor) {
  // Examples: a factor of 1 gives 0, 2 gives 1, 0.5 gives -1, and 4 is clamped to 1. A zero or
  // negative factor is raised to 0.01 first, then clamped to -1.
  return std::clamp(std::log2(std::max(factor, 0.01)), -1.0, 1.0);
}

// The service lists the voices of one language: the user's, or English where the locale names
// none (the C locale, under which it would offer only the voices it could give no language).
void ChooseLanguage(QTextToSpeech& speech) {
  if (speech.locale().language() == QLocale::C) speech.setLocale(QLocale(QLocale::English));
}

}  // namespace

std::vector<VoiceInfo> SystemNarrator::Voices() {
  std::vector<VoiceInfo> voices;
  if (!QTextToSpeech::availableEngines().contains(kEngine)) return voices;
  QTextToSpeech speech(kEngine);
  // The engine exists but did not start.
  if (speech.state() == QTextToSpeech::Error) return voices;
  ChooseLanguage(speech);
  for (const QVoice& voice : speech.availableVoices()) {
    // Open later matches these same names, so both must list the voices of the same language.
    voices.push_back({kEngine, voice.name().toStdString(),
                      QLocale::languageToCode(voice.locale().language()).toStdString()});
  }
  return voices;
}

std::unique_ptr<SystemNarrator> SystemNarrator::Open(const VoiceChoice& choice,
                                                     NarratorNotices notices, std::string& why) {
  if (!QTextToSpeech::availableEngines().contains(kEngine)) {
    why = "there is no speech service";
    return nullptr;
  }
  auto speech = std::make_unique<QTextToSpeech>(kEngine);
  if (speech->state() == QTextToSpeech::Error) {
    why = "the speech service does not answer";
    return nullptr;
  }
  ChooseLanguage(*speech);
  const QList<QVoice> voices = speech->availableVoices();
  // The name must match exactly, and the first voice with that name is taken.
  const auto found = std::ranges::find_if(
      voices, [&choice](const QVoice& voice) { return voice.name().toStdString() == choice.name; });
  if (found == voices.end()) {
    why = "the speech service has no voice named " + choice.name;
    return nullptr;
  }
  speech->setVoice(*found);
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<SystemNarrator>(
      new SystemNarrator(std::move(speech), choice.settings, std::move(notices)));
}

SystemNarrator::SystemNarrator(std::unique_ptr<QTextToSpeech> speech, VoiceSettings settings,
                               NarratorNotices notices)
    : speech_(std::move(speech)), settings_(settings), notices_(std::move(notices)) {
  // Single-shot, so each silence calls Next once.
  silence_.setSingleShot(true);
  QObject::connect(&silence_, &QTimer::timeout, [this] { Next(); });
  QObject::connect(speech_.get(), &QTextToSpeech::stateChanged,
                   [this](QTextToSpeech::State state) { OnState(state); });
}

void SystemNarrator::Speak(const Utterance& utterance) {
  // Stop clears saying_, so the Ready state from a part cut short does not move the new utterance
  // on.
  Stop();
  utterance_ = utterance;
  next_ = 0;
  speaking_ = true;
  Next();
}

void SystemNarrator::Next() {
  // Pause and Stop hold the utterance here; Resume calls Next again.
  if (!speaking_ || paused_) return;
  while (next_ < utterance_.parts.size()) {
    SpeechPart& part = utterance_.parts[next_];
    if (part.pauseMs > 0) {
      // The pause is zeroed, so when the timer fires the same part is taken again and its words
      // are said. For example, a part with 300 ms and words first waits 300 ms, then speaks.
      silence_.start(std::exchange(part.pauseMs, 0));
      return;
    }
    ++next_;
    // A part with only a pause is passed over once its silence is done.
    if (part.words.empty()) continue;
    // The setting scales the part's value as a percentage, and the product goes through Scale.
    speech_->setRate(Scale(part.rate * settings_.rate / 100.0));
    speech_->setPitch(Scale(part.pitch * settings_.pitch / 100.0));
    speech_->setVolume(std::clamp(part.volume * settings_.volume / 100.0, 0.0, 1.0));
    // This is set before say, so that the Ready state ending this part calls Next.
    saying_ = true;
    speech_->say(QString::fromStdString(part.words));
    return;
  }
  speaking_ = false;
}

void SystemNarrator::OnState(QTextToSpeech::State state) {
  // Only the first failure is reported; each one ends the utterance.
  if (state == QTextToSpeech::Error) {
    if (!reported_ && notices_.voiceFailed) notices_.voiceFailed("the speech service failed");
    reported_ = true;
    saying_ = false;
    speaking_ = false;
    return;
  }
  // A Ready state with no part out, such as one caused by Stop, is ignored.
  if (state == QTextToSpeech::Ready && saying_) {
    saying_ = false;
    Next();
  }
}

void SystemNarrator::Pause() {
  paused_ = true;
  if (saying_) speech_->pause();
  if (silence_.isActive()) {
    // The rest of the silence is kept for after the pause.
    utterance_.parts[next_].pauseMs = silence_.remainingTime();
    silence_.stop();
  }
}

void SystemNarrator::Resume() {
  if (!paused_) return;
  paused_ = false;
  // A part with the service picks up where it was; otherwise Next restarts any remaining silence
  // or goes on to the next part.
  if (saying_) {
    speech_->resume();
  } else {
    Next();
  }
}

void SystemNarrator::Stop() {
  speaking_ = false;
  silence_.stop();
  if (saying_) speech_->stop();
  saying_ = false;
  // With no parts left, a later call to Next ends at once.
  utterance_.parts.clear();
}

}  // namespace sylvor
