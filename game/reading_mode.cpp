#include "game/reading_mode.h"

#include "toolkit/random.h"

Strength ReadingContext::CurrentStrength() const { return Strength(Options().Tsuyosa); }

int ReadingContext::CurrentSlot() {
  MatchState& s = Position();
  return s.YomiNo[s.QuesNo];
}

int ReadingContext::CurrentPoem() { return Position().HudaNo[CurrentSlot()]; }

int DrawDecoySlot(int lastSlot) {
  if (tk::Random(30) % 2 != 0) return -1;
  int b = tk::Random(100);
  return b != lastSlot ? b : -1;
}
