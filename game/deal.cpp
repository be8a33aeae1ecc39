#include "game/deal.h"

#include <algorithm>
#include <utility>

#include "game/weak_poems.h"
#include "toolkit/random.h"

namespace {

// 1000 random exchanges among entries 1..n, as the game has always shuffled.
void Shuffle(Array<int, 1, 100>& table, int n) {
  for (int i = 0; i < 1000; ++i) {
    int a = tk::Random(n) + 1;
    int b = tk::Random(n) + 1;
    std::swap(table[a], table[b]);
  }
}

}  // namespace

void DealCards(Array<int, 1, 100>& hudaNo, int rangeItem, bool sorted) {
  bool range = rangeItem >= 1 && rangeItem <= 4;
  int first = range ? 20 * (rangeItem - 1) + 1 : 1;
  // Every deal starts from the full table, so no poem can ever lie on two slots.
  int k = 1;
  for (int p = first; p < first + 40; ++p) hudaNo[k++] = p;
  for (int p = 1; p <= 100; ++p)
    if (p < first || p >= first + 40) hudaNo[k++] = p;
  if (!sorted) Shuffle(hudaNo, range ? 40 : 100);
  if (!sorted && !range) {
    // Shuffling all hundred stirs 41..100 too; the poems left off the board go back in order.
    Array<bool, 1, 100> onBoard;
    for (int s = 1; s <= 40; ++s) onBoard[hudaNo[s]] = true;
    k = 41;
    for (int p = 1; p <= 100; ++p)
      if (!onBoard[p]) hudaNo[k++] = p;
  }
}

void DealReadingOrder(Array<int, 1, 100>& yomiNo, bool sorted) {
  for (int k = 1; k <= 100; ++k) yomiNo[k] = k;
  if (!sorted) Shuffle(yomiNo, 40);
}

bool RangeHasChoice(int rangeItem) { return rangeItem < 1 || rangeItem > 4; }

void DealForReview(Array<int, 1, 100>& hudaNo, int rangeItem, bool sorted, const ReviewPlan& plan) {
  if (!RangeHasChoice(rangeItem)) {
    DealCards(hudaNo, rangeItem, sorted);
    return;
  }
  Array<bool, 1, 100> onBoard;
  for (int s = 1; s <= 40; ++s) {
    hudaNo[s] = plan.order[s];
    onBoard[plan.order[s]] = true;
  }
  // The plan is drawn afresh for every deal; the board shuffles its front as any deal does.
  if (sorted)
    std::sort(&hudaNo[1], &hudaNo[40] + 1);
  else
    Shuffle(hudaNo, 40);
  int k = 41;
  for (int p = 1; p <= 100; ++p)
    if (!onBoard[p]) hudaNo[k++] = p;
}
