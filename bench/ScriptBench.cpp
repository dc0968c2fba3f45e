// Interpreter speed on lines that do not wait, and the load time of a long script.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <lua.hpp>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Interpreter.h"
#include "headless/RecordingScriptHost.h"
#include "platform/virtual/VirtualPlatform.h"
#include "session/Program.h"

namespace {

using namespace sylvor;

// Counts the texts handed to the display without showing them.
class CountingHost : public RecordingScriptHost {
 public:
  using RecordingScriptHost::RecordingScriptHost;
  // Each text the interpreter would show adds its length in bytes to shown, so showing costs only
  // an addition and the benchmark times the interpreter rather than any display.
  void ShowText(std::string_view text) override { shown += text.size(); }
  size_t shown = 0;
};

// The members are initialised in declaration order, and that order is needed. The platform must
// exist before Program takes its loop and dialogs. The program must exist before the host takes
// its config, state and screen. The host must exist before the interpreter gets its context.
// Reordering the fields would hand uninitialised objects to the constructors.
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

// Writes `lines` lines, line i taken from lineAt(i), each ended by CRLF, to a file of that name in
// the temporary folder, replacing any file already there. Binary mode keeps the "\r\n" exactly as
// written on every platform. The caller removes the file.
std::filesystem::path WriteScript(const std::string& name, int lines,
                                  const std::string& (*lineAt)(int)) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < lines; ++i) out << lineAt(i) << "\r\n";
  return path;
}

// Cycles through five kinds of line by i % 5. For example, i = 7 gives 7 % 5 = 2, the empty line,
// so 100000 lines hold 20000 of each kind.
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
  // One pass of the loop runs five lines: the label, set 2, calc, if and gotolabel. That makes
  // 500000 counted lines an iteration; the first set and the closing chant are left out.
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
  // The count is computed in double, iterations × 100000 × 5, before it is turned into the item
  // count.
  const double lines = static_cast<double>(state.iterations()) * kRounds * kLinesPerRound;
  state.SetItemsProcessed(static_cast<int64_t>(lines));
  state.counters["lines_per_second"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
  std::filesystem::remove(path);
}
BENCHMARK(BM_VariableLoop)->Unit(benchmark::kMillisecond);

// The same text-variable work in the script language and in Lua 5.4, in one run so that their
// ratio is measured under the same load: 20 rounds of counting variable 1 from 0 past 125000,
// each step adding one, comparing and building "pass N" (4 lines a step, 10 million lines).
constexpr int kRounds = 20;
constexpr int kSteps = 125000;
// 20 × 125000 × 4 = 10,000,000 lines a run. The product is computed in int64_t from the first
// factor on, so it is multiplied by the iteration count in 64 bits.
constexpr int64_t kCountingLines = int64_t{kRounds} * kSteps * 4;

void BM_CountingLoopScript(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "sylvor-bench-counting.txt";
  {
    std::ofstream out(path, std::ios::binary);
    // Variable 4 counts rounds and variable 1 is reset to 0 at the top of each round. The four
    // lines counted a step are calc, if, set and gotolabel. The round lines, the pause and the
    // round counter are outside the count.
    out << "<set 4> 0\r\n"
           "round:\r\n"
           "<set 1> 0\r\n"
           "top:\r\n"
           "<calc 1+> 1\r\n"
           "<if 1>> "
        << kSteps
        << "\r\n"
           "<goto> +3\r\n"
           "<set 2> pass %1%\r\n"
           "<gotolabel> top\r\n"
           "<pause> 1\r\n"
           "<calc 4+> 1\r\n"
           "<if 4<> "
        << kRounds
        << "\r\n"
           "<gotolabel> round\r\n";
  }
  BenchProgram bench(std::filesystem::temp_directory_path());
  bench.program.config.SetValue(Setting::chkEnableChar, 0);
  bench.program.loader.LoadSection(1, path.string());
  for (auto _ : state) bench.interpreter.RunSection(1, 0);
  // After the runs, variable 2 must hold "pass 125000", the last text built in a round. If it does
  // not, the result is reported as an error instead of a speed.
  if (bench.program.state.variables[2] != "pass " + std::to_string(kSteps)) {
    state.SkipWithError("the loop did not count");
  }
  state.counters["lines_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kCountingLines), benchmark::Counter::kIsRate);
  std::filesystem::remove(path);
}
BENCHMARK(BM_CountingLoopScript)->Unit(benchmark::kMillisecond);

void BM_CountingLoopLua(benchmark::State& state) {
  // The unique_ptr closes the Lua state on every way out of the function, including the throws
  // below.
  const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
  luaL_openlibs(lua.get());
  // Like the script, the chunk keeps the values as strings in a table and converts them with
  // tonumber and tostring each step, so both sides do the same text-to-number work.
  const std::string chunk =
      "local rounds, steps = ...\n"
      "local v = {}\n"
      "for r = 1, rounds do\n"
      "  v[1] = '0'\n"
      "  while true do\n"
      "    v[1] = tostring(tonumber(v[1]) + 1)\n"
      "    if tonumber(v[1]) > steps then break end\n"
      "    v[2] = 'pass ' .. v[1]\n"
      "  end\n"
      "end\n"
      "return v[2]\n";
  // The chunk is compiled once. luaL_ref pops the compiled function into the registry, so each
  // iteration only calls it.
  if (luaL_loadstring(lua.get(), chunk.c_str()) != LUA_OK) throw std::runtime_error("lua chunk");
  const int function = luaL_ref(lua.get(), LUA_REGISTRYINDEX);
  std::string last;
  for (auto _ : state) {
    // Pushes the stored function and its two arguments, rounds and steps, then calls it for one
    // result. The string is copied into `last` before lua_pop, because the pointer lua_tostring
    // returns is tied to the value on the stack.
    lua_rawgeti(lua.get(), LUA_REGISTRYINDEX, function);
    lua_pushinteger(lua.get(), kRounds);
    lua_pushinteger(lua.get(), kSteps);
    if (lua_pcall(lua.get(), 2, 1, 0) != LUA_OK) throw std::runtime_error("lua run");
    last = lua_tostring(lua.get(), -1);
    lua_pop(lua.get(), 1);
  }
  if (last != "pass " + std::to_string(kSteps)) state.SkipWithError("the loop did not count");
  state.counters["lines_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kCountingLines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CountingLoopLua)->Unit(benchmark::kMillisecond);

// The index is ignored; every one of the million lines is the same chant.
const std::string& LongLine(int) {
  static const std::string line = "<chant> Hail to the guardians of the watchtowers of the east";
  return line;
}

// Only loading is timed: each iteration reads the million-line file into section 1 again and never
// runs it.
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
