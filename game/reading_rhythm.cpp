/*
 * Plans when a reading's upper verse starts and picks the kana that lead into it.
 */
#include "game/reading_rhythm.h"

#include <algorithm>

#include "game/poem_kana.h"

RhythmPlan CompetitionRhythm(int position, int previousPoem, long long leadLengthMs) {
  RhythmPlan plan;
  plan.joka = position <= 1 || previousPoem < 1 || previousPoem > 100;
  plan.leadPoem = plan.joka ? 0 : previousPoem;
  // A 9500 ms lead outlasts the 8000 ms minimum, so the upper verse starts at 10500.
  const long long held = std::max<long long>(kRhythmLowerMs + kRhythmHoldMs, std::max(0LL, leadLengthMs));
  plan.upperAtMs = held + kRhythmBreathMs;
  return plan;
}

Text RhythmLeadKana(const RhythmPlan& plan) {
  if (plan.joka) return sj(kJokaUpperKana) + sj(kJokaLowerKana);
  return KanaOf(plan.leadPoem).lower;
}
