// What the player waits for, in the real window: a new board, a reader redraw, a reading
// tick, a click on a card until its mark is on the screen, the results screen, a match.
// Every figure includes the repaint the event loop does next; run from a start folder
// holding the data skeleton.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/main.h"
#include "bench/whole_match.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"
#include "toolkit/font_pages.h"
#include "toolkit/random.h"

namespace {

std::unique_ptr<TZashiki> ReadyGame() {
  auto z = std::make_unique<TZashiki>();
  tk::RandSeed(99);
  z->Show();
  z->timers.TimerP->Fire();  // the first game
  tk::test::PaintPending();
  return z;
}

// Once a match has ended, a new one is dealt and started, untimed.
void StartAgainAtTheEnd(benchmark::State& state, TZashiki& z) {
  if (z.match.State().Playing) return;
  state.PauseTiming();
  z.resultsScreen.BtnReturnClick(nullptr);
  StartMatch(z);
  state.ResumeTiming();
}

// The point in the middle of a board slot.
std::pair<int, int> SlotCentre(const TZashiki& z, int slot) {
  int col = (slot - 1) % 10, row = (slot - 1) / 10;
  return {col * z.board.CellW + z.board.CellW / 2, row * z.board.CellH + z.board.CellH / 2};
}

// The first tick of a run, which deals and draws the first board. With 1 the window is
// shown first, so the glyphs are made ready in the wait after its first paint; with 0 the
// tick comes before any paint and draws cold (its figure leaves out the window's paint).
// The glyphs stay ready for the rest of the process: run each case on its own, first,
// with --benchmark_filter=FirstTick/0 or FirstTick/1.
void FirstTick(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto z = std::make_unique<TZashiki>();
    tk::RandSeed(99);
    if (state.range(0) == 1) {
      // The first tick comes 600 ms after start-up: by then the window is on the screen
      // and painted, and the work queued behind its first paint is done.
      tk::test::ShowActive(z.get());
      tk::test::PaintPending();  // the first paint
      tk::test::PaintPending();  // the work queued behind it
    }
    state.ResumeTiming();
    z->timers.TimerP->Fire();
    tk::test::PaintPending();
  }
}
BENCHMARK(FirstTick)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void NewGame(benchmark::State& state) {
  auto z = ReadyGame();
  z->options.GamenSize = 3;
  for (auto _ : state) {
    z->side.BtnHudaClick(nullptr);
    tk::test::PaintPending();
  }
}
BENCHMARK(NewGame)->Unit(benchmark::kMillisecond);

// The "新歌会" button clicked as the player clicks it, until the new board is shown.
void NewGameButton(benchmark::State& state) {
  auto z = ReadyGame();
  for (auto _ : state) {
    tk::test::Click(z->side.BtnHuda);
    tk::test::PaintPending();
  }
}
BENCHMARK(NewGameButton)->Unit(benchmark::kMillisecond);

void QuesRedraw(benchmark::State& state) {
  auto z = ReadyGame();
  TestPosition(z->match).YomiTick = 30;
  for (auto _ : state) {
    z->side.Ques(z->match.State().YomiNo[1]);
    tk::test::PaintPending();
  }
}
BENCHMARK(QuesRedraw)->Unit(benchmark::kMicrosecond);

// Reading ticks as a match runs them: the counter and the time label advance, the reader
// redraws at 15 and 30, the answer shows at 40 and the computer takes the card; a match
// that ends is started afresh outside the timing.
void ReadingTick(benchmark::State& state) {
  auto z = ReadyGame();
  z->options.Tsuyosa = 1;
  StartMatch(*z);
  for (auto _ : state) {
    z->timers.TimerPTimer(nullptr);
    tk::test::PaintPending();
    StartAgainAtTheEnd(state, *z);
  }
}
BENCHMARK(ReadingTick)->Unit(benchmark::kMicrosecond);

// The ticks that also redraw the reader display (15 and 30), the time label changing.
void ReadingTickWithQues(benchmark::State& state) {
  auto z = ReadyGame();
  z->options.Tsuyosa = 1;
  z->side.BtnStartClick(nullptr);
  TestPosition(z->match).SubTick = 10;
  bool second = false;
  for (auto _ : state) {
    TestPosition(z->match).YomiTick = second ? 29 : 14;
    second = !second;
    z->timers.TimerPTimer(nullptr);
    tk::test::PaintPending();
  }
}
BENCHMARK(ReadingTickWithQues)->Unit(benchmark::kMicrosecond);

// A right take by the program's judge, with the mark, the scores and the next reading.
void Take(benchmark::State& state) {
  auto z = ReadyGame();
  StartMatch(*z);
  for (auto _ : state) {
    int slot = z->match.State().YomiNo[z->match.State().QuesNo];
    z->board.Atari(nullptr, 'b', (slot - 1) % 10, (slot - 1) / 10);
    tk::test::PaintPending();
    StartAgainAtTheEnd(state, *z);
  }
}
BENCHMARK(Take)->Unit(benchmark::kMillisecond);

// A real mouse press on the right card, through the window's event path, until the mark
// is painted on the screen.
void ClickToMark(benchmark::State& state) {
  auto z = ReadyGame();
  StartMatch(*z);
  {
    // Once, untimed: the click does put the blue mark on the screen.
    int slot = z->match.State().YomiNo[z->match.State().QuesNo];
    auto [x, y] = SlotCentre(*z, slot);
    tk::test::MouseDown(z->board.IG, x, y);
    tk::test::PaintPending();
    int blue = 0;
    int x0 = (slot - 1) % 10 * z->board.CellW, y0 = (slot - 1) / 10 * z->board.CellH;
    for (int py = y0; py < y0 + z->board.CellH; py += 2)
      for (int px = x0; px < x0 + z->board.CellW; px += 2)
        blue += tk::test::ShownPixel(z->board.IG, px, py) == tk::clBlue;
    if (blue < 20) {
      state.SkipWithError("the click did not show the mark");
      return;
    }
  }
  for (auto _ : state) {
    auto [x, y] = SlotCentre(*z, z->match.State().YomiNo[z->match.State().QuesNo]);
    tk::test::MouseDown(z->board.IG, x, y);
    tk::test::PaintPending();
    StartAgainAtTheEnd(state, *z);
  }
}
BENCHMARK(ClickToMark)->Unit(benchmark::kMillisecond);

// A real mouse press on a wrong card until its frame is on the screen; the log grows by
// one entry each time.
void ClickWrongCard(benchmark::State& state) {
  auto z = ReadyGame();
  StartMatch(*z);
  int touches = 0;
  for (auto _ : state) {
    int right = z->match.State().YomiNo[z->match.State().QuesNo];
    int slot = right % 40 + 1;  // the next slot: never the one being read
    auto [x, y] = SlotCentre(*z, slot);
    tk::test::MouseDown(z->board.IG, x, y);
    tk::test::PaintPending();
    if (++touches == 30) {
      state.PauseTiming();
      touches = 0;
      StartMatch(*z);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(ClickWrongCard)->Unit(benchmark::kMillisecond);

// The results screen opening after a match: the record file read, the ranking shown.
void ResultsOpen(benchmark::State& state) {
  auto z = ReadyGame();
  for (auto _ : state) {
    z->resultsScreen.SBtnResClick(nullptr);
    tk::test::PaintPending();
    state.PauseTiming();
    z->resultsScreen.PanelResult->Hide();
    tk::test::PaintPending();
    state.ResumeTiming();
  }
}
BENCHMARK(ResultsOpen)->Unit(benchmark::kMillisecond);

// A whole match of 40 readings, the computer taking every card, each tick repainted; then
// the results screen reads the record file, the result is saved and a new game begins.
void WholeMatch(benchmark::State& state) {
  auto z = ReadyGame();
  z->options.Tsuyosa = 1;
  for (auto _ : state) {
    StartMatch(*z);
    const long ticks = PlayToTheEnd(*z);
    state.counters["ticks"] = static_cast<double>(ticks);
  }
  std::ifstream record(z->StartDir + "/Data/記録.dat", std::ios::binary);
  if (!record) state.SkipWithError("the match did not write the record file");
  state.counters["rss_MB"] = ResidentMegabytes();
  state.counters["font_MB"] = static_cast<double>(tk::ResidentFontFileKb()) / 1024.0;
}
BENCHMARK(WholeMatch)->Unit(benchmark::kMillisecond);
// A long session: forty matches in a row, for the resident set at its end (and a heap
// profiler's view of what stays allocated between matches).
BENCHMARK(WholeMatch)->Name("FortyMatches")->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
