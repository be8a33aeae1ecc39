// What a frame of the game costs: a new game, a reader redraw, a reading tick, a match.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/main.h"
#include "toolkit/random.h"

namespace {

std::unique_ptr<TZashiki> ReadyGame() {
  auto z = std::make_unique<TZashiki>();
  tk::RandSeed(99);
  z->TimerP->Fire();  // the first game
  return z;
}

void NewGame(benchmark::State& state) {
  auto z = ReadyGame();
  z->GamenSize = 3;
  for (auto _ : state) {
    z->BtnHudaClick(nullptr);
    z->IG->GetCanvas().Flush();  // count the painting, not only its queueing
  }
}
BENCHMARK(NewGame)->Unit(benchmark::kMillisecond);

void QuesRedraw(benchmark::State& state) {
  auto z = ReadyGame();
  z->YomiTick = 30;
  for (auto _ : state) {
    z->Ques(z->YomiNo[1]);
    z->IU->GetCanvas().Flush();
  }
}
BENCHMARK(QuesRedraw)->Unit(benchmark::kMicrosecond);

// A reading tick that draws nothing but the gauge step: mid-reading, before any take.
void ReadingTick(benchmark::State& state) {
  auto z = ReadyGame();
  z->Tsuyosa = 1;
  z->BtnStartClick(nullptr);
  z->SubTick = 10;
  for (auto _ : state) {
    z->YomiTick = 5;
    z->TimerPTimer(nullptr);
  }
  z->IT->GetCanvas().Flush();
}
BENCHMARK(ReadingTick)->Unit(benchmark::kMicrosecond);

// A reading tick that also redraws the reader display (ticks 15 and 30).
void ReadingTickWithQues(benchmark::State& state) {
  auto z = ReadyGame();
  z->Tsuyosa = 1;
  z->BtnStartClick(nullptr);
  z->SubTick = 10;
  for (auto _ : state) {
    z->YomiTick = 14;
    z->TimerPTimer(nullptr);
    z->IU->GetCanvas().Flush();
  }
}
BENCHMARK(ReadingTickWithQues)->Unit(benchmark::kMicrosecond);

// A whole match of 40 readings, the computer taking every card.
void WholeMatch(benchmark::State& state) {
  auto z = ReadyGame();
  z->Tsuyosa = 1;
  for (auto _ : state) {
    z->BtnHudaClick(nullptr);
    z->BtnStartClick(nullptr);
    long ticks = 0;
    while (z->Playing) {
      z->TimerPTimer(nullptr);
      ++ticks;
    }
    z->BtnReturnClick(nullptr);
    state.counters["ticks"] = static_cast<double>(ticks);
  }
}
BENCHMARK(WholeMatch)->Unit(benchmark::kMillisecond);

}  // namespace
