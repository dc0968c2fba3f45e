// How long the length of a ritual takes to find: the estimate the pages and the main window
// show after a page's start button, for every shipped ritual.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headless/RitualLength.h"
#include "rituals/LoadRitualSession.h"

namespace {

using namespace sylvor;

std::vector<std::string> ShippedRituals() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(SYLVOR_PROGRAM_DIR) / "spells")) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
  }
  return names;
}

int64_t Estimate(const std::string& script) {
  return RitualLengthMs(
      SYLVOR_PROGRAM_DIR,
      [&script](Configuration& config) {
        LoadRitualSession(config, script, "space.avi", "defaultsub.txt");
      },
      "User");
}

void BM_EstimateEveryShippedRitual(benchmark::State& state) {
  const std::vector<std::string> rituals = ShippedRituals();
  int64_t total = 0;
  for (auto _ : state) {
    for (const std::string& ritual : rituals) total += Estimate(ritual);
  }
  benchmark::DoNotOptimize(total);
  state.counters["rituals"] = static_cast<double>(rituals.size());
}
BENCHMARK(BM_EstimateEveryShippedRitual)->Unit(benchmark::kMillisecond);

void BM_EstimateBeforeSleep(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Estimate("evening.txt"));
}
BENCHMARK(BM_EstimateBeforeSleep)->Unit(benchmark::kMillisecond);

}  // namespace
