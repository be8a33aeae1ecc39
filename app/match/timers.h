#pragma once
// The reading timer and the spare 400 ms timer.

#include "toolkit/timer.h"

class TZashiki;

class MatchTimers {
 public:
  explicit MatchTimers(TZashiki& window) : z(window) {}

  tk::Timer* TimerP = nullptr;
  tk::Timer* TimerBmp = nullptr;

  // The reading tick: app/match/reading_timer.cpp (the rules: game/match.cpp).
  void TimerPTimer(tk::Object* Sender);
  // The reading timer as another panel runs it: stopped, or ticking every `periodMs`.
  void StopReadingTimer() { TimerP->SetInterval(0); }
  void RunReadingTimer(int periodMs) { TimerP->SetInterval(periodMs); }

 private:
  TZashiki& z;
};

void CreateTimers(TZashiki& z);
