// The shipped media: their lengths, and that each loops without a seam: the step from its last
// sample or frame back to its first is no larger than the largest step inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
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

INSTANTIATE_TEST_SUITE_P(Shipped, MediaFiles,
                         testing::Values(Medium{"audio/22.mp3", 120, 600},
                                         Medium{"videos/space.avi", 20, 120},
                                         Medium{"videos/visualization.avi", 20, 120}));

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

TEST(MediaLoops, AudioBedReturnsToItsStartWithoutAJump) {
  const std::string samples =
      Output("ffmpeg -v error -i '" + kData + "audio/22.mp3' -f s16le -ac 1 -");
  ASSERT_GT(samples.size(), 44100u * 2 * 60);
  const Steps steps = MeasureSteps<int16_t>(samples, 1);
  EXPECT_LE(steps.seam, steps.largestInside);
}

TEST(MediaLoops, VideosReturnToTheirFirstFrameWithoutAJump) {
  for (const char* video : {"videos/space.avi", "videos/visualization.avi"}) {
    const std::string frames = Output("ffmpeg -v error -i '" + kData + video +
                                      "' -vf scale=64:36,format=gray -f rawvideo -");
    ASSERT_GT(frames.size(), 64u * 36 * 24 * 10) << video;
    const Steps steps = MeasureSteps<uint8_t>(frames, 64 * 36);
    EXPECT_GT(steps.largestInside, 0) << video << " does not move";
    EXPECT_LE(steps.seam, steps.largestInside) << video;
  }
}

}  // namespace
}  // namespace sylvor
