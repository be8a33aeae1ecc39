#include "game/practice_take.h"

#include <algorithm>

#include "toolkit/random.h"

Reaction ComputerReaction(int tsuyosa) {
  // A practised player reacts in about a quarter second; a beginner needs a couple of
  // seconds to recognise the poem and find its card. 楽勝 (6) plays as 赤ちゃん.
  static constexpr Reaction table[] = {
      {250, 50},     // 神様
      {550, 100},    // 宿敵
      {1000, 150},   // 平凡
      {2000, 250},   // 初心者
      {3000, 300},   // 赤ちゃん
  };
  return table[std::clamp(tsuyosa, 1, 5) - 1];
}

int ComputerReactionMs(int tsuyosa) {
  Reaction r = ComputerReaction(tsuyosa);
  return r.meanMs - r.spreadMs + tk::Random(2 * r.spreadMs + 1);
}

int ComputerTakeAtMs(const PracticeReading& reading, int tsuyosa) {
  return reading.decisiveAtMs + ComputerReactionMs(tsuyosa);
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
