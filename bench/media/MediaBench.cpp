// The players on generated and shipped media: how soon the session's audio step is heard, and
// the CPU a video takes while it plays in a session-sized window. The picture is drawn through
// OpenGL on graphics hardware, else in software; on the offscreen platform it is drawn but
// never shown, so run it under a display (QT_QPA_PLATFORM=xcb) for the whole cost.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Wait.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/mpv/MpvPlayer.h"
#include "platform/qt/mpv/MpvVideoWidget.h"

namespace {

using namespace sylvor;

std::filesystem::path Generate(const char* name, const std::string& arguments) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  if (!std::filesystem::exists(path)) {
    const std::string command =
        "ffmpeg -nostdin -y -loglevel error " + arguments + " '" + path.string() + "'";
    if (std::system(command.c_str()) != 0) return {};
  }
  return path;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// From setting the background player's file name, as the session's audio step does, to the
// first sound leaving the player (its play position moves).
void BM_AudioStepToOutput(benchmark::State& state) {
  const std::filesystem::path file =
      Generate("sylvor-bench-chant.mp3", "-f lavfi -i sine=frequency=330:duration=30");
  QtEventLoop loop;
  for (auto _ : state) {
    MpvPlayer player(MpvOptions{{"ao", "null"}});
    QElapsedTimer clock;
    clock.start();
    player.SetFileName(file.string());
    while (player.CurrentPosition() <= 0) loop.WaitForEvents(EventLoop::kNoDeadline);
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
  }
}
BENCHMARK(BM_AudioStepToOutput)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Process CPU while `file` plays with sound for 5 seconds at 90 % of a window of `width` x
// `height`; `opengl` tells whether the picture went through OpenGL or was drawn in software.
void VideoPlaybackCpu(benchmark::State& state, const std::filesystem::path& file, int width,
                      int height) {
  QtEventLoop loop;
  for (auto _ : state) {
    QWidget window;
    window.resize(width, height);
    window.show();
    MpvPlayer player(&window, MpvOptions{{"ao", "null"}});
    const int32_t w = width * 15, h = height * 15;
    player.SetGeometry({w / 20, h / 20, w * 9 / 10, h * 9 / 10});
    player.SetVisible(true);
    player.SetFileName(file.string());
    bool never = false;
    WaitMilliseconds(loop, never, 1000);  // settled
    const double cpu = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    WaitMilliseconds(loop, never, 5000);
    state.counters["cpu_percent"] = 100 * (CpuSeconds() - cpu) / (clock.elapsed() / 1000.0);
    state.counters["opengl"] = MpvVideoWidget::Preferred() ? 1 : 0;
  }
}

// A generated 640x480 video at 30 frames a second in a 1024x768 window.
void BM_VideoPlaybackCpu(benchmark::State& state) {
  const std::filesystem::path file = Generate(
      "sylvor-bench-video.mkv",
      "-f lavfi -i testsrc2=size=640x480:rate=30:duration=20 -f lavfi -i "
      "sine=frequency=300:duration=20 -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac");
  VideoPlaybackCpu(state, file, 1024, 768);
}
BENCHMARK(BM_VideoPlaybackCpu)->Unit(benchmark::kSecond)->Iterations(1);

// The shipped 640x360 video at 24 frames a second in a 1280x1024 window.
void BM_ShippedVideoCpu(benchmark::State& state) {
  VideoPlaybackCpu(state,
                   std::filesystem::path(SYLVOR_PROGRAM_DIR) / "videos" / "visualization.avi", 1280,
                   1024);
}
BENCHMARK(BM_ShippedVideoCpu)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
