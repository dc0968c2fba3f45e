/*
 * Reads and writes PCM WAV files as sound of one channel with 16-bit samples. Layout walks the
 * RIFF chunks to find the format and data chunks and checks them against limits. ReadWav loads the
 * whole file and averages each frame's channels into one sample. WavLengthMs reads only the first
 * 4096 bytes and takes the data size from the header. WriteWav builds the 44-byte header and the
 * samples in memory and hands them to WriteFileAtomically.
 */
#include "platform/WavFile.h"

#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/FileIo.h"

namespace sylvor {

namespace {

// Recordings longer than this are not read (an hour of 48 kHz stereo).
constexpr uint32_t kMaxDataBytes = 48000u * 2 * 2 * 3600;

// Builds a little-endian 32-bit value from the four bytes at `at`; the caller keeps at + 4 within
// the view.
uint32_t Le32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                               static_cast<unsigned char>(b[at + 1]) << 8);
}

// dataAt is the offset of the data chunk's body, and dataBytes is its length cut down to the bytes
// actually present.
struct WavLayout {
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t bits = 0;
  size_t dataAt = 0;
  size_t dataBytes = 0;
};

// The format and the data chunk of a PCM WAV file's bytes; nothing when they are not there.
std::optional<WavLayout> Layout(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  WavLayout w;
  bool format = false;
  // Each chunk is a 4-byte id and a 32-bit size, then a body padded to an even length. For
  // example, a LIST chunk of size 27 at offset 12 puts the next chunk at 12 + 8 + 27 + 1 = 48.
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const size_t size = Le32(b, at + 4);
    const size_t body = at + 8;
    // A fmt chunk shorter than 16 bytes, or cut off by the end of the bytes, is stepped over like
    // any other chunk.
    if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
      if (Le16(b, body) != 1) return std::nullopt;  // PCM only
      w.channels = Le16(b, body + 2);
      w.sampleRate = Le32(b, body + 4);
      w.bits = Le16(b, body + 14);
      format = true;
    } else if (id == "data") {
      w.dataAt = body;
      // The data chunk may claim more than the bytes hold, as in WavLengthMs's 4096-byte head;
      // only what is present counts here.
      w.dataBytes = std::min(size, b.size() - body);
      break;
    }
    // A chunk body that runs past the end means the data chunk can no longer be reached.
    if (size > b.size() - body) return std::nullopt;
    at = body + size + (size & 1);
  }
  // dataAt stays 0 only when no data chunk was found, since a chunk body starts at offset 20 or
  // later.
  if (!format || w.dataAt == 0 || w.channels == 0 || w.sampleRate == 0 ||
      (w.bits != 8 && w.bits != 16) || w.dataBytes > kMaxDataBytes) {
    return std::nullopt;
  }
  return w;
}

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

}  // namespace

std::optional<Sound> ReadWav(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  // The size is checked before reading, so an oversized file is never loaded; the extra 65536
  // bytes leave room for header chunks.
  if (error || size > kMaxDataBytes + 65536) return std::nullopt;
  const std::optional<std::string> bytes = ReadFileBytes(file);
  if (!bytes) return std::nullopt;
  const std::optional<WavLayout> w = Layout(*bytes);
  if (!w) return std::nullopt;
  const size_t bytesPerSample = w->bits / 8u;
  // A trailing partial frame is dropped; for example, 10 bytes of 16-bit stereo gives 10 / 4 = 2
  // frames.
  const size_t frames = w->dataBytes / (bytesPerSample * w->channels);
  Sound sound;
  sound.sampleRate = static_cast<int32_t>(w->sampleRate);
  sound.samples.resize(frames);
  for (size_t f = 0; f < frames; ++f) {
    int32_t sum = 0;
    for (size_t c = 0; c < w->channels; ++c) {
      const size_t at = w->dataAt + (f * w->channels + c) * bytesPerSample;
      // 8-bit samples are unsigned around 128, so subtracting 128 and multiplying by 256 maps
      // 0..255 onto -32768..32512.
      sum += w->bits == 16 ? static_cast<int16_t>(Le16(*bytes, at))
                           : (static_cast<unsigned char>((*bytes)[at]) - 128) * 256;
    }
    // The average of the channels stays within the 16-bit range.
    sound.samples[f] = static_cast<int16_t>(sum / w->channels);
  }
  return sound;
}

std::optional<int64_t> WavLengthMs(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  const std::optional<WavLayout> w = Layout(head);
  if (!w) return std::nullopt;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  // The header may hold a data size larger than the file that follows it.
  const uint64_t bytes = std::min<uint64_t>(Le32(head, w->dataAt - 4), size - w->dataAt);
  const uint64_t frameBytes = uint64_t{w->bits} / 8 * w->channels;
  // For example, 88200 bytes of 16-bit stereo at 44100 Hz gives 88200 / 4 = 22050 frames, and
  // 22050 * 1000 / 44100 = 500 ms.
  return static_cast<int64_t>(bytes / frameBytes * 1000 / w->sampleRate);
}

bool WriteWav(const std::filesystem::path& file, const Sound& sound) {
  // Each mono 16-bit sample takes 2 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus the
  // data.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, static_cast<uint32_t>(sound.sampleRate));
  // The byte rate is the sample rate times the 2-byte block of one mono 16-bit frame, which the
  // next field holds.
  Put32(out, static_cast<uint32_t>(sound.sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (int16_t s : sound.samples) Put16(out, static_cast<uint16_t>(s));
  return WriteFileAtomically(file, out);
}

}  // namespace sylvor
