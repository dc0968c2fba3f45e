// Measures reading aloud with the built-in voice through a sound server of its own (PulseAudio
// with a null output, recorded from its monitor): the time from Speak to the first sound, the
// CPU of a session that reads its text aloud, and its real time against its script time when
// the voice sets the pace. Run it where pulseaudio is installed; it needs no display
// (QT_QPA_PLATFORM=offscreen serves).
//   speech_bench [PIECES]     (default 20 pieces for the latency)
#include <pulse/simple.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSession.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtSessionViewFactory.h"
#include "platform/qt/speech/BuiltInNarrator.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "platform/voice/BuiltInVoice.h"
#include "session/Program.h"
#include "session/SessionWindow.h"
#include "support/qt/SoundServer.h"

namespace {

using namespace sylvor;
using Clock = std::chrono::steady_clock;

// Pieces as a ritual says them.
constexpr const char* kPieces[] = {
    "Good evening.",
    "Let us close the day in peace.",
    "Sit or lie down comfortably where you can still see the screen,",
    "and let your body grow heavy.",
    "Breathe slowly and think back over the day, from the morning until now.",
    "For all that went well today, I give thanks.",
    "For all that went wrong, I forgive others, and I forgive myself.",
    "Lady of the moon, Lord of the quiet night,",
    "watch over me and over those I love while we sleep.",
    "Keep my home safe, and my dreams gentle.",
};

constexpr char kScript[] =
    "<chant> Good evening. Let us close the day in peace.\n"
    "<chant> Breathe slowly and think back over the day, from the morning until now.\n"
    "<chant> For all that went well today, I give thanks.\n"
    "<chant> Lady of the moon, Lord of the quiet night, keep my dreams gentle.\n";

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// While nothing plays, the null output renders two seconds at a time, and its monitor hands
// them over at once: the first sound on a server that was idle would be stamped up to two
// seconds late, which a real device does not do. A moment of silence wakes it.
void WakeServer() {
  const pa_sample_spec spec{PA_SAMPLE_S16LE, test::SoundServer::kRate, 1};
  const pa_buffer_attr attr{static_cast<uint32_t>(-1), test::SoundServer::kRate * 2 / 25,
                            static_cast<uint32_t>(-1), static_cast<uint32_t>(-1),
                            static_cast<uint32_t>(-1)};
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, "speech_bench", PA_STREAM_PLAYBACK, nullptr, "wake",
                                    &spec, nullptr, &attr, &error);
  if (stream == nullptr) return;
  const std::vector<int16_t> silence(test::SoundServer::kRate / 5, 0);
  pa_simple_write(stream, silence.data(), silence.size() * sizeof(int16_t), &error);
  pa_simple_drain(stream, &error);
  pa_simple_free(stream);
}

void FirstSound(test::SoundRecorder& recorder, int pieces) {
  WakeServer();
  // The first piece counts the voice's loading and the connection to the server too.
  const Clock::time_point opened = Clock::now();
  BuiltInNarrator narrator(BuiltInVoice::Open(""), VoiceSettings{}, NarratorNotices{});
  std::vector<double> latencies;
  for (int i = 0; i <= pieces; ++i) {
    const Clock::time_point start = i == 0 ? opened : Clock::now();
    narrator.Speak(Utterance{{SpeechPart{0, kPieces[i % std::size(kPieces)]}}, {}});
    while (narrator.Speaking()) QTest::qWait(5);
    QTest::qWait(300);
    const double ms = Ms(test::SoundRecorder::FirstLoud(recorder.Slices(), start, 100) - start);
    if (i == 0) {
      std::printf("first sound, first use (voice loaded and server connected): %.0f ms\n", ms);
    } else {
      latencies.push_back(ms);
    }
  }
  std::sort(latencies.begin(), latencies.end());
  std::printf("first sound: median %.0f ms, worst %.0f ms (%zu pieces, %d ms slices)\n",
              latencies[latencies.size() / 2], latencies.back(), latencies.size(),
              test::SoundRecorder::kSliceMs);
}

// A session of kScript read aloud, the voice setting the pace: its real and script time, and
// its CPU.
void SpokenSession(QtEventLoop& loop, const std::string& folder) {
  const std::string script = folder + "/bench.txt";
  std::FILE* file = std::fopen(script.c_str(), "w");
  std::fputs(kScript, file);
  std::fclose(file);
  const auto prepare = [&script](Program& program) {
    Configuration& config = program.config;
    config.LoadDefaults(3, true);
    config.InductionFile = script;
    for (Setting off :
         {Setting::chkEnableDeepener, Setting::chkEnableSuggestions, Setting::chkEnableWakener,
          Setting::chkEnableVideo, Setting::chkEnableAudio, Setting::chkEnableSubliminals}) {
      config.SetValue(off, 0);
    }
    program.preferences.Set(kReadAloudPreference, "1");
    program.preferences.Set(kVoicePacePreference, "voice");
  };

  // Script time: the same session on the virtual clock, lengths from the same voice.
  VirtualPlatform virtualPlatform;
  VirtualSessionViewFactory virtualViews(virtualPlatform.recorder, virtualPlatform.loop);
  auto voice = std::shared_ptr<BuiltInVoice>(BuiltInVoice::Open(""));
  virtualViews.ReadAloud([voice](const Utterance& u) { return voice->LengthMs(u); });
  QtDialogs virtualDialogs;
  Program scripted(ProgramFolder(folder), virtualPlatform.loop, virtualDialogs);
  RecordScreenSize(scripted.screen, bench::PrimaryScreen());
  prepare(scripted);
  SessionWindow(scripted.ForSession(), SessionLaunch{2, false}, virtualViews).Run();
  const double scriptMs = static_cast<double>(virtualPlatform.loop.TickCount());

  QtDialogs dialogs;
  Program program(ProgramFolder(folder), loop, dialogs);
  RecordScreenSize(program.screen, bench::PrimaryScreen());
  prepare(program);
  bench::NoMainWindow main;
  VirtualPlatform silent;
  QtSessionViewFactory views(nullptr, main, [&silent](QWidget*) {
    return MakeRecordingPlayers(silent.recorder, silent.loop);
  });
  // The built-in voice as the speech module makes it, without looking for the module.
  class Direct : public SessionViewFactory {
   public:
    explicit Direct(QtSessionViewFactory& qt) : qt_(qt) {}
    SessionViews CreateSessionViews() override { return qt_.CreateSessionViews(); }
    std::unique_ptr<CoverView> CreateCover() override { return qt_.CreateCover(); }
    MainWindowControl& MainWindow() override { return qt_.MainWindow(); }
    bool Download(const std::string& url, const std::filesystem::path& file,
                  const std::function<bool()>& stop) override {
      return qt_.Download(url, file, stop);
    }
    std::unique_ptr<Narrator> CreateNarrator(EventLoop&) override {
      return std::make_unique<BuiltInNarrator>(BuiltInVoice::Open(""), VoiceSettings{},
                                               NarratorNotices{});
    }

   private:
    QtSessionViewFactory& qt_;
  } direct(views);
  const double cpu = bench::CpuSeconds();
  const auto start = Clock::now();
  SessionWindow(program.ForSession(), SessionLaunch{2, false}, direct).Run();
  const double wall = Ms(Clock::now() - start);
  const double used = bench::CpuSeconds() - cpu;
  std::printf("spoken session: real %.0f ms against script %.0f ms (%+.2f%%)\n", wall, scriptMs,
              100 * (wall - scriptMs) / scriptMs);
  std::printf("spoken session CPU: %.2f%% of one core (%.3f s CPU in %.1f s)\n",
              100 * used / (wall / 1000), used, wall / 1000);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  const int pieces = argc > 1 ? std::atoi(argv[1]) : 20;
  test::SoundServer server;
  if (!server.Running()) {
    std::fprintf(stderr, "speech_bench: %s\n", server.Error().c_str());
    return 1;
  }
  test::SoundRecorder recorder;
  if (!recorder.Recording()) {
    std::fprintf(stderr, "speech_bench: cannot record the sound server\n");
    return 1;
  }
  FirstSound(recorder, pieces);
  QtEventLoop loop;
  const std::string folder = bench::MakeScratchProgramFolder();
  if (folder.empty()) return 1;
  SpokenSession(loop, folder);
  std::filesystem::remove_all(folder);
  return 0;
}
