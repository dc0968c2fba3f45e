// Measures a real session in Qt windows (run it under a display, e.g. xvfb-run): the CPU it uses
// while it holds a text and while a script waits in <pause>, and how exactly its waits end
// (a 5000 ms hold and a 16 ms fade step), as median and worst of repeated waits.
//   sylvor_session_timing [HOLDS]     (default 100 holds of 5000 ms)

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSession.h"
#include "platform/Wait.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtSessionViewFactory.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/Program.h"
#include "session/SessionWindow.h"
#include "session/TextDisplay.h"

namespace {

using namespace sylvor;
using Clock = std::chrono::steady_clock;

// The errors of `count` waits of `ms`, in milliseconds, sorted.
std::vector<double> WaitErrors(QtEventLoop& loop, int count, int ms) {
  std::vector<double> errors;
  const bool stop = false;
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    WaitMilliseconds(loop, stop, ms);
    errors.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() - ms);
  }
  std::sort(errors.begin(), errors.end());
  return errors;
}

void Report(const char* what, const std::vector<double>& errors) {
  std::printf("%s: median %+.2f ms, worst %+.2f ms (%zu waits)\n", what, errors[errors.size() / 2],
              std::max(std::abs(errors.front()), std::abs(errors.back())), errors.size());
}

// CPU used by a whole session in real windows while its script shows `script`.
void SessionCpu(QtEventLoop& loop, const char* what, const char* script, const char* folder) {
  QtDialogs dialogs;
  Program program(ProgramFolder(folder), loop, dialogs);
  RecordScreenSize(program.screen, bench::PrimaryScreen());
  Configuration& config = program.config;
  config.LoadDefaults(3, true);
  std::FILE* file = std::fopen((std::string(folder) + "/bench.txt").c_str(), "w");
  std::fputs(script, file);
  std::fclose(file);
  config.InductionFile = std::string(folder) + "/bench.txt";
  for (Setting off :
       {Setting::chkEnableDeepener, Setting::chkEnableSuggestions, Setting::chkEnableWakener,
        Setting::chkEnableVideo, Setting::chkEnableAudio, Setting::chkEnableSubliminals}) {
    config.SetValue(off, 0);
  }
  config.SetValue(Setting::sliderTextSpeed, 10000);
  bench::NoMainWindow main;
  VirtualPlatform silent;
  QtSessionViewFactory views(nullptr, main, [&silent](QWidget*) {
    return MakeRecordingPlayers(silent.recorder, silent.loop);
  });
  const double cpu = bench::CpuSeconds();
  const auto start = Clock::now();
  SessionWindow(program.ForSession(), SessionLaunch{2, false}, views).Run();
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%s: %.2f%% of one core (%.3f s CPU in %.1f s)\n", what,
              100 * (bench::CpuSeconds() - cpu) / wall, bench::CpuSeconds() - cpu, wall);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  const int holds = argc > 1 ? std::atoi(argv[1]) : 100;
  QtEventLoop loop;
  const std::string folder = bench::MakeScratchProgramFolder();
  if (folder.empty()) return 1;
  SessionCpu(loop, "CPU while a text is held (10 s)", "<chant> Blessed be\n", folder.c_str());
  SessionCpu(loop, "CPU while the script waits in <pause> (10 s)", "<pause> 10000\n",
             folder.c_str());
  Report("16 ms fade step", WaitErrors(loop, 100, kFadeStepMs));
  Report("5000 ms hold", WaitErrors(loop, holds, 5000));
  std::filesystem::remove_all(folder);
  return 0;
}
