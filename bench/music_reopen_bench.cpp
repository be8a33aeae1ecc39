// The music choice closes the music and opens it again (oto4), even when cancelled; this
// is what the window thread pays for it, round after round with no pause between, the
// previous piece's tails still to be rendered away when the next open comes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/main.h"

namespace fs = std::filesystem;

namespace {

void MusicCloseThenOpen(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  std::random_device rd;
  const fs::path folder = fs::temp_directory_path() / ("uta-reopen-bench-" + std::to_string(rd()));
  fs::create_directories(folder);
  fs::copy(UTA_SKELETON_DIR, folder, fs::copy_options::recursive);
  fs::current_path(folder);
  {
    TZashiki z;
    z.TimerP->Fire();
    // The music is playing, as it is while the player opens the menu.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (auto _ : state) {
      z.oto4();
      z.song4();
    }
  }
  fs::current_path(previous);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
// One round an iteration, thirty rounds: the median and the maximum are the figures.
BENCHMARK(MusicCloseThenOpen)
    ->Iterations(1)
    ->Repetitions(30)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
