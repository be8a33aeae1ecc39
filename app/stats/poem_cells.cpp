#include "app/stats/poem_cells.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/array.h"
#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "game/poem_romaji.h"

namespace {

// Each poem's place when the recited upper verses are put in the order of the kana
// syllabary (code page 932 holds the hiragana in that order).
const Array<int, 1, 100>& RecitedRank() {
  static const Array<int, 1, 100> rank = [] {
    std::array<int, 100> poems;
    for (int i = 0; i < 100; ++i) poems[i] = i + 1;
    std::stable_sort(poems.begin(), poems.end(),
                     [](int a, int b) { return KanaOf(a).recited < KanaOf(b).recited; });
    Array<int, 1, 100> r;
    for (int i = 0; i < 100; ++i) r[poems[i]] = i + 1;
    return r;
  }();
  return rank;
}

}  // namespace

tk::TableCell UpperVerseCell(int poem, const Text& firstPhrase) {
  return {firstPhrase, static_cast<double>(RecitedRank()[poem])};
}

tk::TableCell PoetCell(int poem) { return {KanaOf(poem).poet, std::nan("")}; }

tk::TableCell KimarijiCell(int poem) {
  Text kimariji = UpperKimariji(poem);
  return {kimariji, 1000.0 * KanaLength(kimariji) + RecitedRank()[poem]};
}

tk::TableCell KimarijiRomajiCell(int poem) { return {UpperKimarijiRomaji(poem), std::nan(""), true}; }
