#include "game/practice_take.h"

#include <algorithm>

int ComputerTakeAtMs(const PracticeReading& reading, const Strength& strength) {
  return reading.decisiveAtMs + strength.DrawPracticeReactionMs();
}

long long MsFromDecisive(const PracticeReading& reading, long long elapsedMs) {
  return elapsedMs - reading.decisiveAtMs;
}

int PracticeTakeScore(long long msFromDecisive) {
  constexpr long long step = 100, floorAt = kFullScoreMs + step * (kMostPoints - kLeastPoints);
  if (msFromDecisive <= kFullScoreMs) return kMostPoints;
  if (msFromDecisive >= floorAt) return kLeastPoints;
  long long begun = (msFromDecisive - kFullScoreMs + step - 1) / step;
  return kMostPoints - static_cast<int>(begun);
}
