/*
 * Turns a practice reading into the two times the computer's plan needs, and a take's delay after
 * the decisive syllable into points.
 */
#include "game/practice_take.h"

#include <algorithm>

int HeardAtMs(const PracticeReading& reading) {
  return reading.syllables.empty() ? 0 : reading.syllables.back().shownAtMs + kSyllableMs;
}

ComputerPlay ComputerPlayOn(const PracticeReading& reading, const Strength& strength,
                            double factor) {
  return PlanComputerPlay(strength.PracticeReaction(), factor, reading.decisiveAtMs,
                          HeardAtMs(reading));
}

long long MsFromDecisive(const PracticeReading& reading, long long elapsedMs) {
  return elapsedMs - reading.decisiveAtMs;
}

int PracticeTakeScore(long long msFromDecisive) {
  constexpr long long step = 100, floorAt = kFullScoreMs + step * (kMostPoints - kLeastPoints);
  if (msFromDecisive <= kFullScoreMs) return kMostPoints;
  if (msFromDecisive >= floorAt) return kLeastPoints;
  // Adding step - 1 rounds up, so a step costs its point once begun: 301 and 400 ms both give 24,
  // 401 gives 23.
  long long begun = (msFromDecisive - kFullScoreMs + step - 1) / step;
  return kMostPoints - static_cast<int>(begun);
}
