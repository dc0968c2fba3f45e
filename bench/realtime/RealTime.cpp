// Whole sessions of the desktop program in its real windows and players, with the shipped
// program folder (run it under a display, e.g. xvfb-run -a -s "-screen 0 1280x1024x24"):
//   sylvor_realtime [--runs N] [--busy] text      5 pieces and two 20 s pauses
//   sylvor_realtime [--runs N] [--busy] evening   "Before sleep": video, audio, popups
//   sylvor_realtime [--runs N] [--escape-at MS] escape
//                                                 Escape MS ms (20000) into "Before sleep"
// For text and evening each run prints the real time against the script time (the same
// session on the virtual clock, as sylvor-cli run gives it), the CPU of the whole process and
// its peak resident memory during the session. For escape each run prints the time from the
// Escape key (sent through the display server) to the session window unmapped there, and the
// resident memory after the session. --busy keeps one core busy with another process
// meanwhile. Each line carries the load average of the machine.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSession.h"
#include "bench/realtime/EscapeKey.h"
#include "headless/HeadlessDriver.h"
#include "platform/Memory.h"
#include "platform/Wait.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/SessionPlayers.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "rituals/LoadRitualSession.h"
#include "session/Program.h"
#include "session/SessionWindow.h"
#include "shell/qt/MainWindow.h"

namespace {

using namespace sylvor;
using Clock = std::chrono::steady_clock;

constexpr int kSpaceKey = 32;
// "Before sleep" waits for Space from 42.3 s on ("Press Space when you are settled"); it is
// pressed this far into the session.
constexpr int64_t kSpaceAtMs = 45000;
constexpr int kEscapeAtMs = 20000;

const char* const kTextScript =
    "<chant> Blessed be the one who kneels here.\n"
    "<chant> Blessed be the flame.\n"
    "<pause> 20000\n"
    "<chant> Blessed be the water, and the earth.\n"
    "<pause> 20000\n"
    "<chant> So mote it be.\n";

// A value of /proc/self/status in MB.
double StatusMb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key) + 1) / 1024;
  }
  return 0;
}

// Peak resident memory is counted again from now.
void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  double one = 0;
  file >> one;
  char text[32];
  std::snprintf(text, sizeof text, "load %.2f", one);
  return text;
}

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Prepares a program's configuration for the session under test.
using Prepare = std::function<void(Configuration&)>;

// The session's length on the virtual clock, with Space pressed as the real run presses it.
double ScriptSeconds(const ProgramFolder& folder, const Prepare& prepare, int width, int height) {
  VirtualPlatform platform;
  VirtualSessionViewFactory views(platform.recorder, platform.loop);
  Program program(folder, platform.loop, platform.dialogs);
  RecordScreenSize(program.screen, FixedDisplay(width, height));
  prepare(program.config);
  HeadlessDriver driver(platform, program.state);
  driver.PressKey(kSpaceAtMs, kSpaceKey, 100);
  SessionWindow(program.ForSession(), SessionLaunch{2, false}, views).Run();
  return platform.loop.TickCount() / 1000.0;
}

// The visible session window, if one is up.
QWidget* SessionWindowWidget() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "frmHypno" && widget->isVisible()) return widget;
  }
  return nullptr;
}

void PressKey(int key, const char* text) {
  QWidget* window = SessionWindowWidget();
  if (window == nullptr) return;
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// A process that keeps one core busy until it is ended.
class BusyCore {
 public:
  explicit BusyCore(bool busy) {
    if (!busy) return;
    pid_ = fork();
    if (pid_ == 0) {
      volatile unsigned long spin = 0;
      for (;;) spin = spin + 1;
    }
  }
  ~BusyCore() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

struct NoPages {
  QWidget* operator()(const std::string& /*page*/, QWidget* /*parent*/) const { return nullptr; }
};

// The desktop program as its main assembles it, without the ritual pages.
struct DesktopProgram {
  explicit DesktopProgram(const std::filesystem::path& folder)
      : program(ProgramFolder(folder), loop, dialogs),
        window(
            program.ForSession(), dialogs,
            [this](QWidget* sessionWindow) {
              return MakeSessionPlayers(sessionWindow, dialogs, program.folder.Join("flash"), [] {
                return LoadMediaLibrary({QString(SYLVOR_PROGRAM_DIR "/") + kMediaModule});
              });
            },
            NoPages()) {
    RecordScreenSize(program.screen, bench::PrimaryScreen());
    dialogs.SetParent(&window);
    window.show();
  }
  QtEventLoop loop;
  QtDialogs dialogs;
  Program program;
  MainWindow window;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void TimedSessions(DesktopProgram& desktop, const Prepare& prepare, int runs, bool busy) {
  const QSize screen = QGuiApplication::primaryScreen()->size();
  const double script =
      ScriptSeconds(desktop.program.folder, prepare, screen.width(), screen.height());
  std::vector<double> drifts, cpus, peaks;
  for (int run = 1; run <= runs; ++run) {
    prepare(desktop.program.config);
    BusyCore busyCore(busy);
    const std::string loadBefore = LoadAverage();
    QTimer space;
    space.setSingleShot(true);
    QObject::connect(&space, &QTimer::timeout, [] { PressKey(Qt::Key_Space, " "); });
    space.start(static_cast<int>(kSpaceAtMs));
    ResetPeakMemory();
    const double cpu = bench::CpuSeconds();
    const Clock::time_point start = Clock::now();
    desktop.window.StartRitual();
    const double real = Seconds(Clock::now() - start);
    const double used = bench::CpuSeconds() - cpu;
    const double drift = 100 * (real - script) / script;
    drifts.push_back(drift);
    cpus.push_back(100 * used / real);
    peaks.push_back(StatusMb("VmHWM:"));
    std::printf(
        "run %d: real %.3f s, script %.3f s, %+.2f %%; CPU %.1f %% of one core; peak %.0f MB "
        "(%s, then %s)\n",
        run, real, script, drift, cpus.back(), peaks.back(), loadBefore.c_str(),
        LoadAverage().c_str());
    std::fflush(stdout);
  }
  std::printf("median: %+.2f %% of script time, CPU %.1f %% of one core, peak %.0f MB\n",
              Median(drifts), Median(cpus), Median(peaks));
}

void EscapeSessions(DesktopProgram& desktop, const Prepare& prepare, int runs, int escapeAtMs) {
  std::vector<double> latencies;
  std::printf("before any session: resident %.0f MB (anonymous %.0f MB, files %.0f MB)\n",
              StatusMb("VmRSS:"), StatusMb("RssAnon:"), StatusMb("RssFile:"));
  for (int run = 1; run <= runs; ++run) {
    prepare(desktop.program.config);
    QTimer space;
    space.setSingleShot(true);
    QObject::connect(&space, &QTimer::timeout, [] { PressKey(Qt::Key_Space, " "); });
    space.start(5000);
    std::thread escape;
    std::atomic<double> latency{-1};
    QTimer escapeTimer;
    escapeTimer.setSingleShot(true);
    QObject::connect(&escapeTimer, &QTimer::timeout, [&] {
      if (QWidget* window = SessionWindowWidget()) {
        escape = std::thread(
            [&latency, id = window->winId()] { latency = bench::EscapeToUnmapped(id); });
      }
    });
    escapeTimer.start(escapeAtMs);
    const std::string load = LoadAverage();
    desktop.window.StartRitual();
    if (escape.joinable()) escape.join();
    // Let what the session left behind settle before the memory is read.
    bool never = false;
    WaitMilliseconds(desktop.loop, never, 2000);
    latencies.push_back(latency);
    std::printf(
        "session %d: Escape to window gone %.1f ms; resident after %.0f MB (heap and other "
        "anonymous %.0f MB, files %.0f MB) (%s)\n",
        run, latencies.back(), StatusMb("VmRSS:"), StatusMb("RssAnon:"), StatusMb("RssFile:"),
        load.c_str());
    std::fflush(stdout);
  }
  std::printf("median Escape to window gone: %.1f ms\n", Median(latencies));
}

}  // namespace

int main(int argc, char** argv) {
  UseOneMemoryPool();  // as the program does
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  int runs = 3;
  bool busy = false;
  int escapeAtMs = kEscapeAtMs;
  std::string scene;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (arg == "--escape-at" && i + 1 < argc) {
      escapeAtMs = std::atoi(argv[++i]);
    } else if (arg == "--busy") {
      busy = true;
    } else {
      scene = arg;
    }
  }
  const std::filesystem::path folder = SYLVOR_PROGRAM_DIR;
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / "sylvor-realtime-text.txt";
  std::ofstream(script) << kTextScript;

  DesktopProgram desktop(folder);
  const Prepare evening = [](Configuration& config) {
    LoadRitualSession(config, "evening.txt", "visualization.avi", "defaultsub.txt");
  };
  const Prepare text = [&script](Configuration& config) {
    config.LoadDefaults(3, true);
    config.InductionFile = script.string();
    for (Setting off : {Setting::chkEnableDeepener, Setting::chkEnableSuggestions,
                        Setting::chkEnableWakener, Setting::chkEnableVideo, Setting::chkEnableAudio,
                        Setting::chkEnableCustom, Setting::chkEnableSubliminals}) {
      config.SetValue(off, 0);
    }
  };
  if (scene == "text") {
    TimedSessions(desktop, text, runs, busy);
  } else if (scene == "evening") {
    TimedSessions(desktop, evening, runs, busy);
  } else if (scene == "escape") {
    EscapeSessions(desktop, evening, runs, escapeAtMs);
  } else {
    std::fprintf(stderr, "usage: sylvor_realtime [--runs N] [--busy] text|evening|escape\n");
    return 2;
  }
  std::filesystem::remove(script);
  return 0;
}
