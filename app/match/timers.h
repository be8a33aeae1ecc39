#pragma once
// The reading timer and the spare 400 ms timer.

#include "toolkit/timer.h"

class TZashiki;

struct MatchTimers {
  tk::Timer* TimerP = nullptr;
  tk::Timer* TimerBmp = nullptr;
};

void CreateTimers(TZashiki& z);
