// The study record's costs: one event written on the user-interface thread, opening the
// statistics window on a record of 10,000 matches (400,000 readings) with no filter and with
// every filter set, and `--stats` and `--readings` on the same record. The record is made
// once in a start folder of the benchmark's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/main.h"
#include "app/stats/stats_window.h"
#include "tests/support/testing.h"

#ifndef UTA_PROGRAM
#define UTA_PROGRAM "uta-garuta"
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kMatches = 10000;

// A start folder with the data skeleton and a record of kMatches finished matches of 40
// readings each, made through the record's own events (so the record is what play makes).
const fs::path& BigRecordFolder() {
  static fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("uta-study-bench-v2-" + std::to_string(kMatches));
    if (!fs::exists(f / "Data" / "学習記録.db")) {
      fs::remove_all(f);
      fs::copy(UTA_SKELETON_DIR, f, fs::copy_options::recursive);
      StudyRecord r((f / "Data" / "学習記録.db").string(), {});
      MatchSetup s;
      s.nameA = sj("業平");
      s.nameB = sj("小町");
      s.twoPlayers = true;
      std::time_t now = std::time(nullptr);
      for (int m = 0; m < kMatches; ++m) {
        // Spread over the last sixty days, so that the period filters have work to do.
        r.SetClock([now, m] { return now - static_cast<std::time_t>(m % 60) * 24 * 3600; });
        s.strength = 1 + m % 6;
        r.MatchStarted(s);
        for (int k = 1; k <= 40; ++k) {
          int poem = 1 + (m * 7 + k * 13) % 100;
          Taker who = k % 3 == 0 ? Taker::Computer : k % 3 == 1 ? Taker::PlayerA : Taker::PlayerB;
          if (k % 10 == 0) r.WrongTouch(Taker::PlayerA, k, 1 + (poem + 3) % 100, poem);
          r.CardTaken(who, k, poem, 5 + (m + k) % 40, 10, 100 * (5 + (m + k) % 40));
          r.ReadingEnded(k, poem);
        }
        r.MatchEnded();
      }
    }
    return f;
  }();
  return folder;
}

// One event as a take makes it: a reading row, the match totals and the poem totals, in
// one transaction on this thread.
void BM_RecordOneTake(benchmark::State& state) {
  fs::path f = fs::temp_directory_path() / "uta-study-bench-events";
  fs::remove_all(f);
  fs::create_directories(f / "Data");
  StudyRecord r((f / "Data" / "学習記録.db").string(), {});
  MatchSetup s;
  s.nameA = sj("業平");
  int k = 0;
  for (auto _ : state) {
    if (k % 40 == 0) {
      state.PauseTiming();
      r.MatchStarted(s);
      state.ResumeTiming();
    }
    ++k;
    r.CardTaken(Taker::PlayerA, 1 + (k - 1) % 40, 1 + k % 100, k % 50, 10, 100 * (k % 50));
  }
  fs::remove_all(f);
}
BENCHMARK(BM_RecordOneTake)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->ComputeStatistics("max", [](const std::vector<double>& v) {
      return *std::max_element(v.begin(), v.end());
    });

// The menu item until the window is painted: the names, the hundred rows, the chart of
// 10,000 matches, the confused pairs; with state.range(0), every filter set first (神様, the
// first quiz form, two players, plain practice, the last thirty days).
void BM_OpenStatsWindowOnBigRecord(benchmark::State& state) {
  fs::path previous = fs::current_path();
  fs::current_path(BigRecordFolder());
  auto z = std::make_unique<TZashiki>();
  z->Show();
  tk::test::PaintPending();
  if (state.range(0) != 0) {
    z->study.StatsItemClick(nullptr);
    StatsFilters& f = z->study.StatsWindow->Filters;
    f.StrengthBox->Choose(6);
    f.QuizFormBox->Choose(1);
    f.OpponentBox->Choose(2);
    f.PracticeBox->Choose(1);
    f.PeriodBox->Choose(2);
    z->study.StatsWindow->Close();
    tk::test::PaintPending();
  }
  bool first = true;
  for (auto _ : state) {
    z->study.StatsItemClick(nullptr);
    tk::test::PaintPending();
    if (first) state.counters["points"] = z->study.StatsWindow->Chart->PointCount(0);
    first = false;
    state.PauseTiming();
    z->study.StatsWindow->Close();
    tk::test::PaintPending();
    state.ResumeTiming();
  }
  z.reset();
  fs::current_path(previous);
}
BENCHMARK(BM_OpenStatsWindowOnBigRecord)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Arg(0)->Arg(1);

// The whole command, a process of its own, on the same record.
void BM_StatsCommandOnBigRecord(benchmark::State& state) {
  std::string command = "cd '" + BigRecordFolder().string() + "' && '" UTA_PROGRAM
                        "' --stats > /dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("--stats failed");
}
BENCHMARK(BM_StatsCommandOnBigRecord)->Unit(benchmark::kMillisecond)->Iterations(10);

// `--readings`: all 400,000 lines.
void BM_ReadingsCommandOnBigRecord(benchmark::State& state) {
  std::string command = "cd '" + BigRecordFolder().string() + "' && '" UTA_PROGRAM
                        "' --readings > /dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("--readings failed");
}
BENCHMARK(BM_ReadingsCommandOnBigRecord)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
