#include "platform/voice/BuiltInVoice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <span>
#include <vector>

extern "C" {
#include <flite/flite.h>

cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_kal16(const char* voxdir);
}

#include "base/TextUtil.h"

namespace sylvor {

namespace {

struct BuiltIn {
  const char* name;
  cst_voice* (*registerVoice)(const char*);
};

// ORDER: the default voice first.
constexpr BuiltIn kBuiltIns[] = {
    {"slt", register_cmu_us_slt},
    {"rms", register_cmu_us_rms},
    {"awb", register_cmu_us_awb},
    {"kal16", register_cmu_us_kal16},
};

// Flite's voices are shared by the whole process and their features change with each
// synthesis, so one synthesis runs at a time.
std::mutex& FliteLock() {
  static std::mutex lock;
  return lock;
}

cst_voice* Registered(const BuiltIn& voice) {
  static std::once_flag init;
  std::call_once(init, [] { flite_init(); });
  static cst_voice* voices[std::size(kBuiltIns)] = {};
  const size_t index = static_cast<size_t>(&voice - kBuiltIns);
  if (voices[index] == nullptr) {
    voices[index] = voice.registerVoice(nullptr);
    // Every synthesis streams: Flite hands over its sound as it makes it.
    if (voices[index] != nullptr) {
      feat_set(voices[index]->features, "streaming_info",
               audio_streaming_info_val(new_audio_streaming_info()));
    }
  }
  return voices[index];
}

constexpr unsigned kNoiseSeed = 1;

// Below this a sample is silence: Flite's own quiet before and after the words.
constexpr int kQuiet = 64;

bool Loud(int16_t sample) {
  return sample > kQuiet || sample < -kQuiet;
}

double Clamp(double value, double low, double high) {
  return std::clamp(std::isfinite(value) ? value : 1.0, low, high);
}

// Where an utterance's sound goes: to the sink, at the rate of the first words (or the voice's
// last rate when the utterance starts without words); a silence asked for before the rate is
// known waits for it.
class SoundOut {
 public:
  explicit SoundOut(const BuiltInVoice::SoundSink& sink) : sink_(sink) {}

  int32_t Rate() const { return rate_; }
  bool SetRate(int32_t rate) {
    if (rate_ != 0) return true;
    rate_ = rate;
    for (const int ms : waiting_) {
      if (!Silence(ms)) return false;
    }
    waiting_.clear();
    return true;
  }
  bool Silence(int ms) {
    if (rate_ == 0) {
      waiting_.push_back(ms);
      return true;
    }
    const std::vector<int16_t> zeros(static_cast<size_t>(int64_t{std::max(ms, 0)} * rate_ / 1000),
                                     0);
    return Write(zeros);
  }
  // False once the sink has stopped taking the sound.
  bool Write(std::span<const int16_t> samples) {
    if (!stopped_ && !samples.empty()) stopped_ = !sink_(samples, rate_);
    return !stopped_;
  }

 private:
  const BuiltInVoice::SoundSink& sink_;
  bool stopped_ = false;
  int32_t rate_ = 0;
  std::vector<int> waiting_;
};

// Hands one part's words on as Flite makes them, at the part's volume, without Flite's quiet
// before them nor, unless they are the utterance's last words, after them: quiet is held back
// until loud samples follow it.
class WordsStream {
 public:
  WordsStream(SoundOut& out, double volume, bool trimEnd)
      : out_(out), volume_(volume), trimEnd_(trimEnd) {}

  // Frames [from, from + count) of `wave`.
  bool Add(const cst_wave& wave, int from, int count) {
    if (!out_.SetRate(wave.sample_rate)) return false;
    const int channels = std::max(wave.num_channels, 1);
    const int end = std::min(from + count, wave.num_samples);
    std::vector<int16_t> samples;
    for (int frame = std::max(from, 0); frame < end; ++frame) {
      const int16_t sample = wave.samples[static_cast<std::ptrdiff_t>(frame) * channels];
      const bool loud = Loud(sample);
      heard_ = heard_ || loud;
      if (!heard_) continue;
      const auto scaled = static_cast<int16_t>(std::lround(sample * volume_));
      if (trimEnd_ && !loud) {
        held_.push_back(scaled);
        continue;
      }
      samples.insert(samples.end(), held_.begin(), held_.end());
      held_.clear();
      samples.push_back(scaled);
    }
    streamed_ = std::max(streamed_, end);
    return out_.Write(samples);
  }
  // What Flite made and did not hand over while making it.
  bool AddRest(const cst_wave& wave) { return Add(wave, streamed_, wave.num_samples - streamed_); }

  static int OnChunk(const cst_wave* wave, int start, int size, int /*last*/,
                     cst_audio_streaming_info* info) {
    auto* words = static_cast<WordsStream*>(info->userdata);
    return words->Add(*wave, start, size) ? CST_AUDIO_STREAM_CONT : CST_AUDIO_STREAM_STOP;
  }

 private:
  SoundOut& out_;
  double volume_;
  bool trimEnd_;
  bool heard_ = false;
  std::vector<int16_t> held_;
  int streamed_ = 0;
};

}  // namespace

struct BuiltInVoice::Flite {
  cst_voice* voice = nullptr;
  float f0Mean = 100;
  float f0Stddev = 10;
  int sampleRate = 16000;
};

BuiltInVoice::BuiltInVoice(std::unique_ptr<Flite> flite) : flite_(std::move(flite)) {}
BuiltInVoice::~BuiltInVoice() = default;

std::vector<VoiceInfo> BuiltInVoice::Voices() {
  std::vector<VoiceInfo> voices;
  for (const BuiltIn& voice : kBuiltIns) {
    voices.push_back({std::string(kEngine), voice.name, "en-US"});
  }
  return voices;
}

std::unique_ptr<BuiltInVoice> BuiltInVoice::Open(std::string_view name) {
  if (name.empty()) name = kDefaultName;
  for (const BuiltIn& builtIn : kBuiltIns) {
    if (!EqualsIgnoreCase(name, builtIn.name)) continue;
    const std::lock_guard lock(FliteLock());
    auto flite = std::make_unique<Flite>();
    flite->voice = Registered(builtIn);
    if (flite->voice == nullptr) return nullptr;
    flite->f0Mean = get_param_float(flite->voice->features, "int_f0_target_mean", 100);
    flite->f0Stddev = get_param_float(flite->voice->features, "int_f0_target_stddev", 10);
    return std::unique_ptr<BuiltInVoice>(new BuiltInVoice(std::move(flite)));
  }
  return nullptr;
}

Sound BuiltInVoice::Synthesize(const Utterance& utterance, const VoiceSettings& settings) {
  Sound sound;
  Stream(utterance, settings, [&sound](std::span<const int16_t> samples, int32_t sampleRate) {
    sound.sampleRate = sampleRate;
    sound.samples.insert(sound.samples.end(), samples.begin(), samples.end());
    return true;
  });
  if (sound.samples.empty()) {
    const std::lock_guard lock(FliteLock());
    sound.sampleRate = flite_->sampleRate;
  }
  return sound;
}

bool BuiltInVoice::Stream(const Utterance& utterance, const VoiceSettings& settings,
                          const SoundSink& sink) {
  if (!utterance.recording.empty()) {
    if (std::optional<Sound> recorded = ReadWav(utterance.recording)) {
      return sink(recorded->samples, recorded->sampleRate);
    }
  }
  const std::lock_guard lock(FliteLock());
  SoundOut out(sink);
  // Between two parts only the pause is heard, so that a pause tag is as long as it says.
  size_t lastWords = 0;
  for (size_t k = 0; k < utterance.parts.size(); ++k) {
    if (!TrimBlanks(utterance.parts[k].words).empty()) lastWords = k;
  }
  cst_audio_streaming_info* streaming =
      val_audio_streaming_info(feat_val(flite_->voice->features, "streaming_info"));
  for (size_t k = 0; k < utterance.parts.size(); ++k) {
    const SpeechPart& part = utterance.parts[k];
    const bool hasWords = !TrimBlanks(part.words).empty();
    if (!hasWords && !out.SetRate(flite_->sampleRate)) return false;
    if (!out.Silence(part.pauseMs)) return false;
    if (!hasWords) continue;
    const double rate = Clamp(part.rate * settings.rate / 100.0, 0.25, 4);
    const double pitch = Clamp(part.pitch * settings.pitch / 100.0, 0.25, 4);
    const double volume = Clamp(part.volume * settings.volume / 100.0, 0, 1);
    cst_features* features = flite_->voice->features;
    feat_set_float(features, "duration_stretch", static_cast<float>(1 / rate));
    feat_set_float(features, "int_f0_target_mean", static_cast<float>(flite_->f0Mean * pitch));
    feat_set_float(features, "int_f0_target_stddev", static_cast<float>(flite_->f0Stddev * pitch));
    WordsStream words(out, volume, k < lastWords);
    streaming->asc = &WordsStream::OnChunk;
    streaming->userdata = &words;
    // Flite draws the noise of unvoiced sounds from rand(): seeding it alike for every part
    // makes the same words sound, and so last, the same however many were said before, as
    // the pace computed ahead of a session counts on.
    std::srand(kNoiseSeed);
    cst_wave* wave = flite_text_to_wave(part.words.c_str(), flite_->voice);
    streaming->userdata = nullptr;
    if (wave == nullptr) continue;
    flite_->sampleRate = wave->sample_rate;
    const bool going = words.AddRest(*wave);
    delete_wave(wave);
    if (!going) return false;
  }
  return true;
}

int64_t BuiltInVoice::LengthMs(const Utterance& utterance, const VoiceSettings& settings) {
  if (!utterance.recording.empty()) {
    if (std::optional<int64_t> length = WavLengthMs(utterance.recording)) return *length;
  }
  return Synthesize(utterance, settings).LengthMs();
}

}  // namespace sylvor
