// The shipped media: their lengths; that each soundscape and video loops without a seam (the
// step from its last sample or frame back to its first is no larger than the largest step
// inside it, and a soundscape's loudness does not jump there either); that every sound rings out
// to silence; and that the whole program folder stays small enough to ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace sylvor {
namespace {

const std::string kData = std::string(SYLVOR_TEST_SOURCE_DIR) + "/../data/";

// What a command prints on stdout.
std::string Output(const std::string& command) {
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  std::string output;
  std::array<char, 65536> buffer{};
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  ::pclose(pipe);
  return output;
}

double Duration(const std::string& file) {
  return std::atof(
      Output("ffprobe -v error -show_entries format=duration -of csv=p=0 '" + kData + file + "'")
          .c_str());
}

// A file's path as a test's name: "audio/22.mp3" becomes "audio_22_mp3".
std::string TestName(std::string file) {
  for (char& c : file) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return file;
}

struct Medium {
  const char* file;
  double minSeconds;
  double maxSeconds;
};

class MediaFiles : public testing::TestWithParam<Medium> {};

TEST_P(MediaFiles, LastLongEnoughToLoopCalmly) {
  const double seconds = Duration(GetParam().file);
  EXPECT_GE(seconds, GetParam().minSeconds);
  EXPECT_LE(seconds, GetParam().maxSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, MediaFiles,
    testing::Values(Medium{"audio/22.mp3", 120, 600}, Medium{"audio/rain.mp3", 120, 600},
                    Medium{"audio/bowls.mp3", 120, 600}, Medium{"audio/waves.mp3", 120, 600},
                    Medium{"videos/space.avi", 20, 120},
                    Medium{"videos/visualization.avi", 20, 120},
                    Medium{"videos/candle.avi", 20, 120}, Medium{"videos/moonlight.avi", 20, 120}),
    [](const testing::TestParamInfo<Medium>& test) { return TestName(test.param.file); });

// The largest step between neighbours, and the step from the last back to the first, of a
// sequence of equal-sized blocks compared by their mean absolute difference.
struct Steps {
  double largestInside = 0;
  double seam = 0;
};

template <typename Sample>
Steps MeasureSteps(const std::string& bytes, size_t blockSize) {
  const auto* data = reinterpret_cast<const Sample*>(bytes.data());
  const size_t count = bytes.size() / sizeof(Sample) / blockSize;
  auto difference = [&](size_t a, size_t b) {
    double sum = 0;
    for (size_t i = 0; i < blockSize; ++i) {
      sum += std::abs(double(data[a * blockSize + i]) - double(data[b * blockSize + i]));
    }
    return sum / double(blockSize);
  };
  Steps steps;
  for (size_t i = 0; i + 1 < count; ++i) {
    steps.largestInside = std::max(steps.largestInside, difference(i, i + 1));
  }
  if (count > 1) steps.seam = difference(count - 1, 0);
  return steps;
}

// The loudness of each 50 ms block, in decibels.
std::vector<double> BlockLevels(const std::string& bytes, size_t blockSize) {
  const auto* data = reinterpret_cast<const int16_t*>(bytes.data());
  const size_t count = bytes.size() / sizeof(int16_t) / blockSize;
  std::vector<double> levels;
  for (size_t b = 0; b < count; ++b) {
    double sum = 0;
    for (size_t i = 0; i < blockSize; ++i)
      sum += double(data[b * blockSize + i]) * data[b * blockSize + i];
    levels.push_back(10 * std::log10(sum / double(blockSize) + 1e-9));
  }
  return levels;
}

class Soundscapes : public testing::TestWithParam<const char*> {};

TEST_P(Soundscapes, ReturnToTheirStartWithoutAJump) {
  const std::string samples =
      Output("ffmpeg -v error -i '" + kData + GetParam() + "' -f s16le -ac 1 -ar 44100 -");
  ASSERT_GT(samples.size(), 44100u * 2 * 60);
  const Steps steps = MeasureSteps<int16_t>(samples, 1);
  EXPECT_LE(steps.seam, steps.largestInside);

  const std::vector<double> levels = BlockLevels(samples, 2205);
  double largestInside = 0;
  for (size_t i = 0; i + 1 < levels.size(); ++i) {
    largestInside = std::max(largestInside, std::abs(levels[i + 1] - levels[i]));
  }
  EXPECT_LE(std::abs(levels.front() - levels.back()), largestInside)
      << "the loudness jumps where the loop starts again";
}

INSTANTIATE_TEST_SUITE_P(Shipped, Soundscapes,
                         testing::Values("audio/22.mp3", "audio/rain.mp3", "audio/bowls.mp3",
                                         "audio/waves.mp3"),
                         [](const testing::TestParamInfo<const char*>& test) {
                           return TestName(test.param);
                         });

TEST(MediaLoops, VideosReturnToTheirFirstFrameWithoutAJump) {
  for (const char* video : {"videos/space.avi", "videos/visualization.avi", "videos/candle.avi",
                            "videos/moonlight.avi"}) {
    const std::string frames = Output("ffmpeg -v error -i '" + kData + video +
                                      "' -vf scale=64:36,format=gray -f rawvideo -");
    ASSERT_GT(frames.size(), 64u * 36 * 24 * 10) << video;
    const Steps steps = MeasureSteps<uint8_t>(frames, 64 * 36);
    EXPECT_GT(steps.largestInside, 0) << video << " does not move";
    EXPECT_LE(steps.seam, steps.largestInside) << video;
  }
}

// A sound cut off while it still rings clicks; each must have died away by its last 50 ms.
TEST(MediaSounds, RingOutToSilence) {
  for (const auto& entry : std::filesystem::directory_iterator(kData + "sounds")) {
    if (entry.path().extension() != ".wav") continue;
    const std::string samples =
        Output("ffmpeg -v error -i '" + entry.path().string() + "' -f s16le -ac 1 -ar 44100 -");
    const auto* data = reinterpret_cast<const int16_t*>(samples.data());
    const size_t count = samples.size() / sizeof(int16_t);
    ASSERT_GT(count, 2205u) << entry.path();
    int peak = 1;
    for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(data[i])));
    int tail = 0;
    for (size_t i = count - 2205; i < count; ++i) tail = std::max(tail, std::abs(int(data[i])));
    EXPECT_LT(20 * std::log10((tail + 1e-9) / peak), -60) << entry.path().filename();
  }
}

TEST(MediaFolder, StaysUnderFortyMegabytes) {
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kData)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  EXPECT_LT(bytes, 40u * 1000 * 1000);
}

}  // namespace
}  // namespace sylvor
