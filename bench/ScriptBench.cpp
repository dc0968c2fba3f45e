// Interpreter speed on lines that do not wait, and the load time of a long script.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Program.h"
#include "engine/Interpreter.h"
#include "headless/RecordingScriptHost.h"
#include "platform/virtual/VirtualPlatform.h"

namespace {

using namespace sylvor;

// Counts the texts handed to the display without showing them.
class CountingHost : public RecordingScriptHost {
 public:
  using RecordingScriptHost::RecordingScriptHost;
  void ShowText(const std::string& text) override { shown += text.size(); }
  size_t shown = 0;
};

struct BenchProgram {
  explicit BenchProgram(const std::filesystem::path& root)
      : program(ProgramFolder(root), platform.loop, platform.dialogs),
        host(platform, program.config, program.state, program.screen),
        interpreter(program.ScriptContextFor(host)) {}
  VirtualPlatform platform;
  Program program;
  CountingHost host;
  Interpreter interpreter;
};

std::filesystem::path WriteScript(const std::string& name, int lines,
                                  const std::string& (*lineAt)(int)) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < lines; ++i) out << lineAt(i) << "\r\n";
  return path;
}

const std::string& MixedLine(int i) {
  static const std::string lines[] = {"  Opening:", "# light the candle", "",
                                      "<chant> Blessed be <name>", "   <CHANT>  # nothing shown"};
  return lines[i % 5];
}

void BM_InterpreterLines(benchmark::State& state) {
  constexpr int kLines = 100000;
  const auto path = WriteScript("sylvor-bench-lines.txt", kLines, MixedLine);
  BenchProgram bench(std::filesystem::temp_directory_path());
  bench.program.config.SetValue(Setting::chkEnableChar, 0);
  bench.program.state.user.name = "Morgana";
  bench.program.loader.LoadSection(1, path.string());
  for (auto _ : state) bench.interpreter.RunSection(1, 0);
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["lines_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kLines), benchmark::Counter::kIsRate);
  std::filesystem::remove(path);
}
BENCHMARK(BM_InterpreterLines)->Unit(benchmark::kMillisecond);

// A counting loop of variable, arithmetic, IF and label lines; every executed line counts,
// the label line that each jump lands on included.
void BM_VariableLoop(benchmark::State& state) {
  constexpr int kRounds = 100000;
  constexpr int kLinesPerRound = 5;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "sylvor-bench-loop.txt";
  {
    std::ofstream out(path, std::ios::binary);
    out << "<set 1> 0\r\n"
           "Loop:\r\n"
           "<set 2> (%1% * 2)\r\n"
           "<calc 1+> 1\r\n"
           "<if> %1% < "
        << kRounds
        << "\r\n"
           "<gotolabel> loop\r\n"
           "<chant> done %2%\r\n";
  }
  BenchProgram bench(std::filesystem::temp_directory_path());
  bench.program.config.SetValue(Setting::chkEnableChar, 0);
  bench.program.loader.LoadSection(1, path.string());
  for (auto _ : state) bench.interpreter.RunSection(1, 0);
  const double lines = static_cast<double>(state.iterations()) * kRounds * kLinesPerRound;
  state.SetItemsProcessed(static_cast<int64_t>(lines));
  state.counters["lines_per_second"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
  std::filesystem::remove(path);
}
BENCHMARK(BM_VariableLoop)->Unit(benchmark::kMillisecond);

const std::string& LongLine(int) {
  static const std::string line = "<chant> Hail to the guardians of the watchtowers of the east";
  return line;
}

void BM_LoadMillionLines(benchmark::State& state) {
  constexpr int kLines = 1000000;
  const auto path = WriteScript("sylvor-bench-million.txt", kLines, LongLine);
  BenchProgram bench(std::filesystem::temp_directory_path());
  for (auto _ : state) bench.program.loader.LoadSection(1, path.string());
  state.SetItemsProcessed(state.iterations() * kLines);
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadMillionLines)->Unit(benchmark::kMillisecond);

}  // namespace
