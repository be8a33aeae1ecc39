#pragma once
// What the launch figures and the window's benchmarks both do to the real window: start a
// match on a fresh board, play it to its end at the strongest computer, and read the
// process's resident set.

#include <fstream>

#include "app/main.h"
#include "tests/support/testing.h"

// A new match from a fresh board, its first reading begun.
inline void StartMatch(TZashiki& z) {
  z.side.BtnHudaClick(nullptr);
  z.side.BtnStartClick(nullptr);
  tk::test::PaintPending();
}

// Ticks the match to its end, saves its result and returns to a new board; the ticks it
// took.
inline long PlayToTheEnd(TZashiki& z) {
  long ticks = 0;
  while (z.match.State().Playing) {
    z.timers.TimerPTimer(nullptr);
    tk::test::PaintPending();
    ++ticks;
  }
  z.resultsScreen.BtnSaveClick(nullptr);
  z.resultsScreen.BtnReturnClick(nullptr);
  tk::test::PaintPending();
  return ticks;
}

inline double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}
