#include "game/strength.h"

#include <algorithm>

#include "game/array.h"
#include "toolkit/random.h"
#include "toolkit/translation.h"

namespace {

constexpr const char* kNames[] = {TrNoop("Strength", "神様"),   TrNoop("Strength", "宿敵"),
                                  TrNoop("Strength", "平凡"),   TrNoop("Strength", "初心者"),
                                  TrNoop("Strength", "赤ちゃん"), TrNoop("Strength", "楽勝")};

const char* NameOf(int tsuyosa) {
  // Only a damaged settings file can hold another strength; its nearest name is shown
  // rather than an error on every label and proposal that names it.
  return kNames[std::clamp(tsuyosa, 1, 6) - 1];
}

}  // namespace

const Text& TsuyosaName(int tsuyosa) {
  static const Array<Text, 1, 6> names = [] {
    Array<Text, 1, 6> t;
    for (int i = 1; i <= 6; ++i) t[i] = sj(NameOf(i));
    return t;
  }();
  return names[std::clamp(tsuyosa, 1, 6)];
}

Text TsuyosaShownName(int tsuyosa) { return sj(Tr("Strength", NameOf(tsuyosa))); }

const Text& Strength::Name() const { return TsuyosaName(tsuyosa_); }
Text Strength::ShownName() const { return TsuyosaShownName(tsuyosa_); }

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
