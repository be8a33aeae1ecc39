// The kimariji during a match: worked out afresh at every reading from the poems still to
// be read, so it must stay far below a reading tick.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/kimariji.h"

namespace {

void KimarijiAmongTheUnread(benchmark::State& state) {
  std::vector<int> unread;
  for (int p = 1; p <= state.range(0); ++p) unread.push_back(p);
  for (auto _ : state) benchmark::DoNotOptimize(KimarijiAmong(1, unread));
}
BENCHMARK(KimarijiAmongTheUnread)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

// The first call works out all hundred upper and lower kimariji, later ones look them up.
void UpperKimarijiOfEveryPoem(benchmark::State& state) {
  for (auto _ : state)
    for (int p = 1; p <= 100; ++p) benchmark::DoNotOptimize(UpperKimariji(p));
}
BENCHMARK(UpperKimarijiOfEveryPoem)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
