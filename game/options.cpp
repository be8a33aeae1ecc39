#include "game/options.h"

#include <algorithm>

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
