/*
 * Creates test media with the ffmpeg command line and reads back 32-bit float WAV files, splitting
 * interleaved samples into one vector per channel, so that tests can measure each channel's
 * loudness with LevelDb.
 */
#include "support/MediaFiles.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sylvor::test {

bool GenerateMedia(const std::filesystem::path& path, const std::string& arguments) {
  const std::string command =
      "ffmpeg -nostdin -y -loglevel error " + arguments + " '" + path.string() + "'";
  // Success needs both a zero exit status and an output file that exists.
  return std::system(command.c_str()) == 0 && std::filesystem::exists(path);
}

namespace {

uint32_t Read32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

uint16_t Read16(const std::string& bytes, size_t at) {
  uint16_t value = 0;
  std::memcpy(&value, bytes.data() + at, 2);
  return value;
}

}  // namespace

std::vector<std::vector<float>> ReadFloatWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0) return {};
  uint16_t channels = 0;
  size_t at = 12;
  // Walks the RIFF chunks after the 12-byte header. A data chunk seen before any fmt chunk is
  // skipped, because the channel count is still 0.
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    uint32_t size = Read32(bytes, at + 4);
    if (id == "fmt ") channels = Read16(bytes, at + 10);
    if (id == "data" && channels > 0) {
      // A file whose header was never finished says nothing of its length: take what is there.
      if (size == 0 || at + 8 + size > bytes.size())
        size = static_cast<uint32_t>(bytes.size() - at - 8);
      std::vector<std::vector<float>> samples(channels);
      // Four bytes per sample, interleaved: 2 channels and 32000 data bytes give 4000 frames.
      const size_t frames = size / (4 * channels);
      for (auto& channel : samples) channel.reserve(frames);
      for (size_t f = 0; f < frames; ++f) {
        for (uint16_t c = 0; c < channels; ++c) {
          float value;
          std::memcpy(&value, bytes.data() + at + 8 + (f * channels + c) * 4, 4);
          samples[c].push_back(value);
        }
      }
      return samples;
    }
    // A chunk of odd size is followed by one pad byte.
    at += 8 + size + (size & 1);
  }
  return {};
}

double LevelDb(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double{s} * s;
  // This is the mean square in decibels: a full-scale sine has a mean square of 0.5, about -3 dB.
  // No samples give minus infinity.
  return samples.empty() ? -INFINITY : 10 * std::log10(sum / samples.size());
}

}  // namespace sylvor::test
