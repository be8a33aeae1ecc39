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

HumanReaction Strength::PracticeReaction() const {
  // A practised player reacts in about a quarter second; a beginner needs a couple of
  // seconds to recognise the poem and find its card. Means of 250, 550, 1000, 2000 and
  // 3000 ms, each an ex-Gaussian: mu + tau is the mean, tau the tail of late takes.
  static constexpr HumanReaction table[] = {
      {190, 20, 60, 0, 0},         // 神様: never misses, never touches wrongly
      {420, 50, 130, 10, 10},      // 宿敵
      {760, 90, 240, 30, 30},      // 平凡
      {1500, 200, 500, 80, 60},    // 初心者
      {2200, 300, 800, 150, 100},  // 赤ちゃん
  };
  return table[std::clamp(tsuyosa_, 1, 5) - 1];
}
