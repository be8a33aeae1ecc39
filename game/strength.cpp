#include "game/strength.h"

#include <algorithm>

#include "game/array.h"
#include "toolkit/random.h"

const Text& TsuyosaName(int tsuyosa) {
  static const Array<Text, 1, 6> names = [] {
    Array<Text, 1, 6> t;
    const char* utf8[] = {"神様", "宿敵", "平凡", "初心者", "赤ちゃん", "楽勝"};
    for (int i = 1; i <= 6; ++i) t[i] = sj(utf8[i - 1]);
    return t;
  }();
  // Only a damaged settings file can hold another strength; its nearest name is shown
  // rather than an error on every label and proposal that names it.
  return names[std::clamp(tsuyosa, 1, 6)];
}

const Text& Strength::Name() const { return TsuyosaName(tsuyosa_); }

int Strength::ReadingTickMs(int keisiki, int current) const {
  if (keisiki == 1 || keisiki == 3) return tsuyosa_ * 300;
  if (keisiki == 2 || keisiki == 4) return tsuyosa_ * 400;
  return current;
}

int Strength::ChosenTickMs(int keisiki) const {
  return keisiki == 2 || keisiki == 4 ? tsuyosa_ * 500 : tsuyosa_ * 300;
}

int Strength::DrawComputerTick(int position) const {
  return tk::Random(40 - position) + 40 - position / 2;
}

Reaction Strength::PracticeReaction() const {
  // A practised player reacts in about a quarter second; a beginner needs a couple of
  // seconds to recognise the poem and find its card.
  static constexpr Reaction table[] = {
      {250, 50},    // 神様
      {550, 100},   // 宿敵
      {1000, 150},  // 平凡
      {2000, 250},  // 初心者
      {3000, 300},  // 赤ちゃん
  };
  return table[std::clamp(tsuyosa_, 1, 5) - 1];
}

int Strength::DrawPracticeReactionMs() const {
  Reaction r = PracticeReaction();
  return r.meanMs - r.spreadMs + tk::Random(2 * r.spreadMs + 1);
}
