/*
 * Resolves the reading position in two steps, QuesNo to a slot through YomiNo and the slot to a
 * poem through HudaNo, and draws the decoy slots.
 */
#include "game/reading_mode.h"

#include "game/practice_reading.h"
#include "toolkit/random.h"

Strength ReadingContext::CurrentStrength() const { return Strength(Options().Tsuyosa); }

int ReadingContext::CurrentSlot() {
  MatchState& s = Position();
  return s.YomiNo[s.QuesNo];
}

int ReadingContext::CurrentPoem() { return Position().HudaNo[CurrentSlot()]; }

bool ReadingContext::DeadReading() { return CurrentSlot() > Position().Cards; }

std::vector<int> ReadingContext::StillReadable() {
  const MatchState& s = Position();
  std::vector<int> order;
  for (int k = 1; k <= s.QuesMax; ++k) order.push_back(s.HudaNo[s.YomiNo[k]]);
  return StillToRead(order, ReadPoems());
}

int DrawDecoySlot(int lastSlot) {
  // An odd first draw means no decoy and leaves the second undrawn; 0 is a valid slot, hence -1
  // for none.
  if (tk::Random(30) % 2 != 0) return -1;
  int b = tk::Random(100);
  return b != lastSlot ? b : -1;
}
