// What an option change costs, board painted: a new screen size chosen in the control
// panel (its new game included), a size taken up inside a new game (the nested game), and
// a quiz form chosen from the menu. Reported as medians of repeated runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/main.h"
#include "toolkit/random.h"

namespace {

std::unique_ptr<TZashiki> ReadyGame() {
  auto z = std::make_unique<TZashiki>();
  tk::RandSeed(99);
  z->timers.TimerP->Fire();  // the first game
  return z;
}

void SizeChosenInThePanel(benchmark::State& state) {
  auto z = ReadyGame();
  int item = 0;
  for (auto _ : state) {
    z->Cpanel->RGrpsize->ClickItem(item);
    z->board.IG->GetCanvas().Flush();
    item = item == 0 ? 2 : 0;  // small and large in turn, so every click is a change
  }
}
BENCHMARK(SizeChosenInThePanel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void SizeTakenUpInsideANewGame(benchmark::State& state) {
  auto z = ReadyGame();
  int size = 1;
  for (auto _ : state) {
    z->options.GamenSize = size;
    z->side.BtnHudaClick(nullptr);  // the panel's size handler deals a whole game inside this one
    z->board.IG->GetCanvas().Flush();
    size = size == 1 ? 3 : 1;
  }
}
BENCHMARK(SizeTakenUpInsideANewGame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void QuizFormChosen(benchmark::State& state) {
  auto z = ReadyGame();
  bool lower = true;
  for (auto _ : state) {
    (lower ? z->menus.N7 : z->menus.N6)->Trigger();
    z->board.IG->GetCanvas().Flush();
    lower = !lower;
  }
}
BENCHMARK(QuizFormChosen)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
