// How late the reading timer's ticks come at the strongest computer's period: 200 ticks of
// 300 ms on the real event loop. Lateness is measured against the ideal schedule, so any
// accumulated drift shows in the last ticks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/timer.h"

namespace {

void TimerDrift(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int period = 300, count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    tk::Timer timer;
    std::vector<double> late;
    Clock::time_point start = Clock::now();
    timer.OnTimer = [&](tk::Object*) {
      double ideal = period * (static_cast<double>(late.size()) + 1);
      double now = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      late.push_back(now - ideal);
    };
    timer.SetInterval(period);
    while (static_cast<int>(late.size()) < count) tk::Application::WaitForEvents();
    timer.SetInterval(0);
    double sum = 0, worst = 0;
    for (double l : late) {
      sum += l;
      worst = std::max(worst, l);
    }
    state.counters["mean_late_ms"] = sum / count;
    state.counters["worst_late_ms"] = worst;
    state.counters["last_late_ms"] = late.back();
  }
}
BENCHMARK(TimerDrift)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
