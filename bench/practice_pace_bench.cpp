// The kimariji practice's reciter under a jittery timer: a match of 40 readings on the real
// event loop and steady clock, each until the computer takes, with the timer's period drawn
// afresh on every tick. The syllables are placed by the time elapsed, so a syllable can be
// late by at most the gap between two ticks, however many ticks come late; beside it, how
// far off a reading would be that counted ticks of the nominal period instead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

#include "game/practice_reading.h"
#include "game/practice_take.h"
#include "toolkit/application.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void PracticePaceDrift(benchmark::State& state) {
  const int period = static_cast<int>(state.range(0)), tsuyosa = 3;
  for (auto _ : state) {
    tk::RandSeed(2026);
    std::vector<int> deal(100);
    std::iota(deal.begin(), deal.end(), 1);
    for (int i = 99; i > 0; --i) std::swap(deal[i], deal[tk::Random(i + 1)]);
    deal.resize(40);

    std::vector<int> read;
    double worstLate = 0, sumLate = 0, worstGap = 0, worstCounted = 0, lastReadingLate = 0;
    long long syllablesShown = 0, ticks = 0;
    Clock::time_point matchStart = Clock::now();
    for (int poem : deal) {
      PracticeReading reading = PracticeReadingOf(poem, 1, UnreadPoems(read));
      const int takeAt = ComputerPlayOn(reading, Strength(tsuyosa), 1.0).takeAtMs;
      tk::Timer timer;
      Clock::time_point start = Clock::now();
      double lastTick = 0;
      int shown = 0, counted = 0;
      bool taken = false;
      // The first syllable is shown as the reading begins, later ones as the ticks come.
      auto show = [&](double elapsed) {
        int now = SyllablesShownAt(reading, static_cast<long long>(elapsed));
        for (; shown < now; ++shown, ++syllablesShown) {
          double late = elapsed - reading.syllables[shown].shownAtMs;
          worstLate = std::max(worstLate, late);
          sumLate += late;
          if (read.size() == deal.size() - 1) lastReadingLate = std::max(lastReadingLate, late);
        }
      };
      show(MsSince(start));
      timer.OnTimer = [&](tk::Object*) {
        double elapsed = MsSince(start);
        ++ticks, ++counted;
        worstGap = std::max(worstGap, elapsed - lastTick);
        lastTick = elapsed;
        show(elapsed);
        // A reading that counted ticks would believe counted * period ms had passed.
        worstCounted = std::max(worstCounted, std::abs(elapsed - counted * double(period)));
        taken = elapsed >= takeAt;
        // The next tick comes after a period jittered by up to half of it either way.
        timer.SetInterval(period / 2 + tk::Random(period + 1));
      };
      timer.SetInterval(period);
      while (!taken) tk::Application::WaitForEvents();
      timer.SetInterval(0);
      read.push_back(poem);
    }
    state.counters["period_ms"] = period;
    state.counters["worst_late_ms"] = worstLate;
    state.counters["mean_late_ms"] = syllablesShown ? sumLate / syllablesShown : 0;
    state.counters["last_reading_worst_late_ms"] = lastReadingLate;
    state.counters["worst_tick_gap_ms"] = worstGap;
    state.counters["counted_worst_off_ms"] = worstCounted;
    state.counters["syllables"] = static_cast<double>(syllablesShown);
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["match_s"] = MsSince(matchStart) / 1000;
  }
}
BENCHMARK(PracticePaceDrift)->Arg(30)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
