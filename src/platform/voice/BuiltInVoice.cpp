#include "platform/voice/BuiltInVoice.h"

#include <algorithm>
#include <cmath>
#include <mutex>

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
  if (voices[index] == nullptr) voices[index] = voice.registerVoice(nullptr);
  return voices[index];
}

// Below this a sample is silence: Flite's own quiet before and after the words.
constexpr int kQuiet = 64;

// Removes the quiet at the start or the end of `samples` from `from` on.
void TrimQuiet(std::vector<int16_t>& samples, size_t from, bool start, bool end) {
  const auto loud = [](int16_t s) { return s > kQuiet || s < -kQuiet; };
  if (end) {
    size_t last = samples.size();
    while (last > from && !loud(samples[last - 1])) --last;
    samples.resize(last);
  }
  if (start) {
    size_t first = from;
    while (first < samples.size() && !loud(samples[first])) ++first;
    samples.erase(samples.begin() + static_cast<std::ptrdiff_t>(from),
                  samples.begin() + static_cast<std::ptrdiff_t>(first));
  }
}

double Clamp(double value, double low, double high) {
  return std::clamp(std::isfinite(value) ? value : 1.0, low, high);
}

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
  if (!utterance.recording.empty()) {
    if (std::optional<Sound> recorded = ReadWav(utterance.recording)) return *recorded;
  }
  const std::lock_guard lock(FliteLock());
  Sound sound;
  sound.sampleRate = 0;
  // Between two parts only the pause is heard, so that a pause tag is as long as it says.
  size_t lastWords = 0;
  for (size_t k = 0; k < utterance.parts.size(); ++k) {
    if (!TrimBlanks(utterance.parts[k].words).empty()) lastWords = k;
  }
  bool spoken = false;
  for (size_t k = 0; k < utterance.parts.size(); ++k) {
    const SpeechPart& part = utterance.parts[k];
    const double rate = Clamp(part.rate * settings.rate / 100.0, 0.25, 4);
    const double pitch = Clamp(part.pitch * settings.pitch / 100.0, 0.25, 4);
    const double volume = Clamp(part.volume * settings.volume / 100.0, 0, 1);
    cst_wave* wave = nullptr;
    if (!TrimBlanks(part.words).empty()) {
      cst_features* features = flite_->voice->features;
      feat_set_float(features, "duration_stretch", static_cast<float>(1 / rate));
      feat_set_float(features, "int_f0_target_mean", static_cast<float>(flite_->f0Mean * pitch));
      feat_set_float(features, "int_f0_target_stddev",
                     static_cast<float>(flite_->f0Stddev * pitch));
      wave = flite_text_to_wave(part.words.c_str(), flite_->voice);
    }
    if (sound.sampleRate == 0) {
      sound.sampleRate = wave != nullptr ? wave->sample_rate : flite_->sampleRate;
    }
    const int64_t silence = int64_t{std::max(part.pauseMs, 0)} * sound.sampleRate / 1000;
    sound.samples.insert(sound.samples.end(), static_cast<size_t>(silence), 0);
    if (wave == nullptr) continue;
    flite_->sampleRate = wave->sample_rate;
    const size_t from = sound.samples.size();
    const int channels = std::max(wave->num_channels, 1);
    for (int i = 0; i + channels <= wave->num_samples * channels; i += channels) {
      sound.samples.push_back(static_cast<int16_t>(std::lround(wave->samples[i] * volume)));
    }
    delete_wave(wave);
    TrimQuiet(sound.samples, from, spoken, k < lastWords);
    spoken = true;
  }
  if (sound.sampleRate == 0) sound.sampleRate = flite_->sampleRate;
  return sound;
}

int64_t BuiltInVoice::LengthMs(const Utterance& utterance, const VoiceSettings& settings) {
  if (!utterance.recording.empty()) {
    if (std::optional<int64_t> length = WavLengthMs(utterance.recording)) return *length;
  }
  return Synthesize(utterance, settings).LengthMs();
}

}  // namespace sylvor
