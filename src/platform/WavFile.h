#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace sylvor {

// Sound as 16-bit samples of one channel.
struct Sound {
  int32_t sampleRate = 16000;
  std::vector<int16_t> samples;

  int64_t LengthMs() const {
    return sampleRate > 0 ? static_cast<int64_t>(samples.size()) * 1000 / sampleRate : 0;
  }
};

// Reads a PCM WAV file of 8 or 16 bits (channels mixed down to one); nothing when the file is
// missing or is not such a file.
std::optional<Sound> ReadWav(const std::filesystem::path& file);
// The length of a PCM WAV file from its header, in ms; nothing as for ReadWav.
std::optional<int64_t> WavLengthMs(const std::filesystem::path& file);
// Writes a 16-bit PCM WAV file of one channel; false when it cannot be written.
bool WriteWav(const std::filesystem::path& file, const Sound& sound);

}  // namespace sylvor
