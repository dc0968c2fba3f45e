#include "platform/qt/speech/BuiltInNarrator.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <span>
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
    // Playing starts once a slice is there, so that the first words are heard at once; the
    // server then holds a few slices more, so that a busy machine does not break the voice.
    // Pause and Stop throw what it holds away.
    const uint32_t bytesPerMs = static_cast<uint32_t>(sampleRate) * 2 / 1000;
    const pa_buffer_attr attr{static_cast<uint32_t>(-1), 5 * kSliceMs * bytesPerMs,
                              kSliceMs * bytesPerMs, static_cast<uint32_t>(-1),
                              static_cast<uint32_t>(-1)};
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
  maker_ = std::thread([this] { Make(); });
  player_ = std::thread([this] { PlayTakes(); });
}

BuiltInNarrator::~BuiltInNarrator() {
  {
    const std::lock_guard guard(lock_);
    quit_ = true;
    ++generation_;
  }
  wake_.notify_all();
  maker_.join();
  player_.join();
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
  {
    const std::lock_guard guard(lock_);
    paused_ = true;
  }
  wake_.notify_all();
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

void BuiltInNarrator::Make() {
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
      take_ = Take{};
      take_.generation = generation;
      if (outputFailed_) {  // nothing more is said
        take_.complete = true;
        wake_.notify_all();
        continue;
      }
    }
    const bool made = voice_->Stream(
        utterance, settings_, [this, generation](std::span<const int16_t> samples, int32_t rate) {
          const std::lock_guard guard(lock_);
          if (quit_ || generation != generation_) return false;
          take_.sound.sampleRate = rate;
          take_.sound.samples.insert(take_.sound.samples.end(), samples.begin(), samples.end());
          wake_.notify_all();
          return true;
        });
    const std::lock_guard guard(lock_);
    if (!made || generation != generation_) continue;
    take_.complete = true;
    wake_.notify_all();
    // The session paces the piece by this length, not by when the sound server is done.
    const int64_t ms = take_.sound.LengthMs();
    QMetaObject::invokeMethod(
        &context_,
        [this, generation, ms] {
          const std::lock_guard current(lock_);
          if (generation == generation_) knownLength_ = ms;
        },
        Qt::QueuedConnection);
  }
}

void BuiltInNarrator::PlayTakes() {
  Output output;
  uint64_t told = 0;  // the last utterance whose end was told
  std::unique_lock guard(lock_);
  while (true) {
    wake_.wait(guard, [&] {
      return quit_ || (take_.generation == generation_ && take_.generation != told &&
                       (take_.complete || !take_.sound.samples.empty()));
    });
    if (quit_) return;
    const uint64_t generation = told = take_.generation;
    std::string why;
    if (!outputFailed_) {
      why = Play(output, guard, generation);
      outputFailed_ = !why.empty();
    }
    QMetaObject::invokeMethod(
        &context_,
        [this, generation, failed = outputFailed_, why] { Said(generation, failed, why); },
        Qt::QueuedConnection);
  }
}

std::string BuiltInNarrator::Play(Output& output, std::unique_lock<std::mutex>& guard,
                                  uint64_t generation) {
  static const std::string kStopped = "the sound server stopped playing";
  const auto current = [&] { return !quit_ && generation == generation_; };
  using Clock = std::chrono::steady_clock;
  int error = 0;
  size_t at = 0;
  // When all that was written will have been heard; max until the last slice is written.
  Clock::time_point heard = Clock::time_point::max();
  std::vector<int16_t> slice;
  while (current()) {
    const auto rate = static_cast<uint64_t>(take_.sound.sampleRate);
    if (paused_) {
      if (output.stream != nullptr) {
        // What the server still holds is thrown away and played again after the pause.
        const pa_usec_t held = pa_simple_get_latency(output.stream, &error);
        pa_simple_flush(output.stream, &error);
        at -= std::min(at, static_cast<size_t>(held * rate / 1000000));
      }
      heard = Clock::time_point::max();
      wake_.wait(guard, [&] { return !paused_ || !current(); });
      continue;
    }
    if (at >= take_.sound.samples.size()) {
      if (take_.complete) {
        // Said once the server has played what it held when the last slice went in; until then
        // a pause or a stop still silences it, which draining the stream would play out.
        if (output.stream == nullptr) return {};
        if (heard == Clock::time_point::max()) {
          const pa_usec_t held = pa_simple_get_latency(output.stream, &error);
          if (held == static_cast<pa_usec_t>(-1)) return kStopped;
          heard = Clock::now() + std::chrono::microseconds(held);
        }
        if (Clock::now() >= heard) return {};
        wake_.wait_until(guard, heard, [&] { return paused_ || !current(); });
        continue;
      }
      wake_.wait(guard, [&] {
        return take_.sound.samples.size() > at || take_.complete || paused_ || !current();
      });
      continue;
    }
    if (std::string why = output.Open(take_.sound.sampleRate); !why.empty()) return why;
    const size_t count =
        std::min(static_cast<size_t>(rate * kSliceMs / 1000), take_.sound.samples.size() - at);
    const auto from = take_.sound.samples.begin() + static_cast<std::ptrdiff_t>(at);
    slice.assign(from, from + static_cast<std::ptrdiff_t>(count));
    guard.unlock();
    const bool written =
        pa_simple_write(output.stream, slice.data(), count * sizeof(int16_t), &error) >= 0;
    guard.lock();
    if (!written) return kStopped;
    at += count;
  }
  if (output.stream != nullptr) pa_simple_flush(output.stream, &error);
  return {};
}

}  // namespace sylvor
