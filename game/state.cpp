/*
 * Builds its fixed texts once, on the first call, and returns references that later calls share.
 */
#include "game/state.h"

#include <stdexcept>

const Text& TsuyosaName(int tsuyosa) {
  static const Array<Text, 1, 6> names = [] {
    Array<Text, 1, 6> t;
    const char* utf8[] = {"神様", "宿敵", "平凡", "初心者", "赤ちゃん", "楽勝"};
    // The Array counts from 1, the C array from 0.
    for (int i = 1; i <= 6; ++i) t[i] = sj(utf8[i - 1]);
    return t;
  }();
  if (!Array<Text, 1, 6>::InRange(tsuyosa))
    throw std::out_of_range("強さ " + std::to_string(tsuyosa) + " は 1..6 の外です");
  return names[tsuyosa];
}

const Text& EraseAllMsg() {
  static const Text msg = sj("えっ！本当に過去の記録を全部消すのですか！？");
  return msg;
}
