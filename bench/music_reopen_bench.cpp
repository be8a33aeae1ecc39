// The music choice closes the music and opens it again (oto4), even when cancelled; this
// is what the window thread pays for it, round after round with no pause between, the
// previous piece's tails still to be rendered away when the next open comes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/main.h"
#include "toolkit/media_player.h"

namespace fs = std::filesystem;

namespace {

// The window thread's context switches so far: those it gave up waiting (voluntary), and
// those the scheduler took from it (involuntary), which a busy machine adds to the time.
std::pair<long, long> Switches() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return {usage.ru_nvcsw, usage.ru_nivcsw};
}

void MusicCloseThenOpen(benchmark::State& state) {
  const fs::path previous = fs::current_path();
  std::random_device rd;
  const fs::path folder = fs::temp_directory_path() / ("uta-reopen-bench-" + std::to_string(rd()));
  fs::create_directories(folder);
  fs::copy(UTA_SKELETON_DIR, folder, fs::copy_options::recursive);
  fs::current_path(folder);
  {
    TZashiki z;
    z.timers.TimerP->Fire();
    // The music is playing, as it is while the player opens the menu.
    tk::AudioDeviceOpen();
    z.sounds.MPly4->WaitUntilReady();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto [waitsBefore, preemptedBefore] = Switches();
    for (auto _ : state) {
      z.sounds.oto4();
      z.sounds.song4();
    }
    const auto [waits, preempted] = Switches();
    state.counters["waits"] = double(waits - waitsBefore);
    state.counters["preempted"] = double(preempted - preemptedBefore);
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
