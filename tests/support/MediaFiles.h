#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sylvor::test {

// Makes a media file with ffmpeg from its lavfi sources, e.g.
// GenerateMedia(path, "-f lavfi -i sine=frequency=440:duration=1"); false when ffmpeg failed.
bool GenerateMedia(const std::filesystem::path& path, const std::string& arguments);

// The samples of a 32-bit float WAV file (as mpv's file output writes it), one vector a channel.
std::vector<std::vector<float>> ReadFloatWav(const std::filesystem::path& path);

// The level of samples in decibels relative to full scale (root mean square).
double LevelDb(const std::vector<float>& samples);

}  // namespace sylvor::test
