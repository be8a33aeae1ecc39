// What a key press that moves a cursor costs: both old cells erased, both sprites copied.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/main.h"
#include "toolkit/random.h"

namespace {

// A dealt game in a start folder that holds the sprites, both players' sprites chosen.
std::unique_ptr<TZashiki> ReadyGame() {
  std::filesystem::current_path(UTA_SKELETON_DIR);
  auto z = std::make_unique<TZashiki>();
  tk::RandSeed(99);
  z->timers.TimerP->Fire();
  char key = 'c';
  z->sprites.FormKeyPress(z.get(), key);
  key = ']';
  z->sprites.FormKeyPress(z.get(), key);
  return z;
}

void CursorKeyPress(benchmark::State& state) {
  auto z = ReadyGame();
  const char keys[2] = {']', ':'};  // right and back, so that every press moves
  int n = 0;
  for (auto _ : state) {
    char key = keys[n++ & 1];
    z->sprites.FormKeyPress(z.get(), key);
    z->board.IG->GetCanvas().Flush();  // count the painting, not only its queueing
  }
}
BENCHMARK(CursorKeyPress)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
