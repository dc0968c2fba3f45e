// What the benchmarks that run a real session share: the process's CPU time, the screen the
// session fills, and a main window that is not there.
#pragma once

#include <sys/resource.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Display.h"
#include "platform/Views.h"

namespace sylvor::bench {

// User and system time of this process so far, in seconds.
inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class PrimaryScreen : public Display {
 public:
  int WidthPixels() const override { return QGuiApplication::primaryScreen()->size().width(); }
  int HeightPixels() const override { return QGuiApplication::primaryScreen()->size().height(); }
};

struct NoMainWindow : MainWindowControl {
  void RequestClose() override {}
  void Restore() override {}
  void ExitProgram() override {}
};

// A scratch program folder with empty data folders; empty when none can be made. The caller
// removes it.
inline std::string MakeScratchProgramFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sylvor-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  for (const char* sub : {"spells", "subliminals", "audio", "videos", "notes"}) {
    std::filesystem::create_directories(std::filesystem::path(pattern) / sub);
  }
  return pattern;
}

}  // namespace sylvor::bench
