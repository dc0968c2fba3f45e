#include "platform/qt/speech/BuiltInNarrator.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QMetaObject>
#include <algorithm>
#include <string>

namespace sylvor {

// The connection to the sound server, opened for one sample rate when first needed.
struct BuiltInNarrator::Output {
  pa_simple* stream = nullptr;
  int32_t rate = 0;

  ~Output() { Close(); }
  void Close() {
    if (stream != nullptr) pa_simple_free(stream);
    stream = nullptr;
  }
  // Empty when it is open for `sampleRate`, else why it cannot be.
  std::string Open(int32_t sampleRate) {
    if (stream != nullptr && rate == sampleRate) return {};
    Close();
    const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<uint32_t>(sampleRate), 1};
    // A short buffer, so that a pause or a stop is heard at once.
    const uint32_t bytesPerMs = static_cast<uint32_t>(sampleRate) * 2 / 1000;
    const pa_buffer_attr attr{static_cast<uint32_t>(-1), 40 * bytesPerMs, static_cast<uint32_t>(-1),
                              static_cast<uint32_t>(-1), static_cast<uint32_t>(-1)};
    int error = 0;
    stream = pa_simple_new(nullptr, "Sylvor", PA_STREAM_PLAYBACK, nullptr, "Reading aloud", &spec,
                           nullptr, &attr, &error);
    if (stream == nullptr) return pa_strerror(error);
    rate = sampleRate;
    return {};
  }
};

BuiltInNarrator::BuiltInNarrator(std::unique_ptr<BuiltInVoice> voice, VoiceSettings settings,
                                 NarratorNotices notices)
    : voice_(std::move(voice)), settings_(settings), notices_(std::move(notices)) {
  worker_ = std::thread([this] { Work(); });
}

BuiltInNarrator::~BuiltInNarrator() {
  {
    const std::lock_guard guard(lock_);
    quit_ = true;
    ++generation_;
  }
  wake_.notify_all();
  worker_.join();
}

void BuiltInNarrator::Speak(const Utterance& utterance) {
  {
    const std::lock_guard guard(lock_);
    job_ = utterance;
    ++generation_;
  }
  speaking_ = true;
  knownLength_ = -1;
  wake_.notify_all();
}

void BuiltInNarrator::Pause() {
  const std::lock_guard guard(lock_);
  paused_ = true;
}

void BuiltInNarrator::Resume() {
  {
    const std::lock_guard guard(lock_);
    paused_ = false;
  }
  wake_.notify_all();
}

void BuiltInNarrator::Stop() {
  {
    const std::lock_guard guard(lock_);
    job_.reset();
    ++generation_;
  }
  speaking_ = false;
  wake_.notify_all();
}

void BuiltInNarrator::Said(uint64_t generation, bool failed, const std::string& why) {
  if (failed && !reported_) {
    reported_ = true;
    if (notices_.voiceFailed) notices_.voiceFailed(why);
  }
  const std::lock_guard guard(lock_);
  if (generation == generation_) speaking_ = false;
}

void BuiltInNarrator::Work() {
  Output output;
  bool failed = false;
  std::string why;
  while (true) {
    Utterance utterance;
    uint64_t generation = 0;
    {
      std::unique_lock guard(lock_);
      wake_.wait(guard, [this] { return quit_ || job_.has_value(); });
      if (quit_) return;
      utterance = std::move(*job_);
      job_.reset();
      generation = generation_;
    }
    if (!failed) {
      const Sound sound = voice_->Synthesize(utterance, settings_);
      // The session paces the piece by this length, not by when the sound server is done.
      QMetaObject::invokeMethod(
          &context_,
          [this, generation, ms = sound.LengthMs()] {
            const std::lock_guard guard(lock_);
            if (generation == generation_) knownLength_ = ms;
          },
          Qt::QueuedConnection);
      why = output.Open(sound.sampleRate);
      failed = !why.empty() || !Play(output, sound, generation);
      if (failed && why.empty()) why = "the sound server stopped playing";
    }
    QMetaObject::invokeMethod(
        &context_, [this, generation, failed, why] { Said(generation, failed, why); },
        Qt::QueuedConnection);
  }
}

bool BuiltInNarrator::Play(Output& output, const Sound& sound, uint64_t generation) {
  const size_t slice = static_cast<size_t>(sound.sampleRate) * kSliceMs / 1000;
  int error = 0;
  for (size_t at = 0; at < sound.samples.size();) {
    {
      std::unique_lock guard(lock_);
      if (paused_ && generation == generation_) {
        // What the server still holds is thrown away and played again after the pause.
        const pa_usec_t held = pa_simple_get_latency(output.stream, &error);
        pa_simple_flush(output.stream, &error);
        const size_t back =
            static_cast<size_t>(held * static_cast<uint64_t>(sound.sampleRate) / 1000000);
        at -= std::min(at, back);
        wake_.wait(guard, [&] { return !paused_ || generation != generation_; });
      }
      if (generation != generation_) {
        pa_simple_flush(output.stream, &error);
        return true;
      }
    }
    const size_t count = std::min(slice, sound.samples.size() - at);
    if (pa_simple_write(output.stream, sound.samples.data() + at, count * sizeof(int16_t), &error) <
        0) {
      return false;
    }
    at += count;
  }
  return pa_simple_drain(output.stream, &error) >= 0;
}

}  // namespace sylvor
