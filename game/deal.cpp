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

void DealReadingOrder(Array<int, 1, 100>& yomiNo, bool sorted, int cards) {
  for (int k = 1; k <= 100; ++k) yomiNo[k] = k;
  if (!sorted) Shuffle(yomiNo, std::clamp(cards, 1, 40));
}

int AddDeadReadings(Array<int, 1, 100>& yomiNo, int cards, int dead) {
  dead = std::clamp(dead, 0, std::min(kMostDeadCards, 100 - cards));
  if (dead == 0) return 0;
  // Which poems off the board: a shuffle of their slots, the first `dead` of them.
  std::vector<int> off;
  for (int s = cards + 1; s <= 100; ++s) off.push_back(s);
  for (int i = static_cast<int>(off.size()) - 1; i > 0; --i)
    std::swap(off[static_cast<std::size_t>(i)],
              off[static_cast<std::size_t>(tk::Random(i + 1))]);
  std::vector<int> order(&yomiNo[1], &yomiNo[cards] + 1);
  for (int k = 0; k < dead; ++k) {
    int at = tk::Random(static_cast<int>(order.size()) + 1);
    order.insert(order.begin() + at, off[static_cast<std::size_t>(k)]);
  }
  for (int k = 1; k <= cards + dead; ++k) yomiNo[k] = order[static_cast<std::size_t>(k - 1)];
  for (int k = cards + dead + 1; k <= 100; ++k) yomiNo[k] = k;
  return dead;
}

int DealSet(Array<int, 1, 100>& hudaNo, const std::vector<int>& set, bool fill, bool sorted,
            const ReviewPlan* plan) {
  Array<bool, 1, 100> inSet;
  int size = 0;
  for (int p : set)
    if (Array<int, 1, 100>::InRange(p) && !inSet[p]) {
      inSet[p] = true;
      ++size;
    }
  if (size == 0) inSet.Fill(true);
  // Every poem in the order that chooses: the plan's, or the game's shuffle of 1..100.
  Array<int, 1, 100> order;
  if (plan != nullptr) {
    order = plan->order;
  } else {
    for (int p = 1; p <= 100; ++p) order[p] = p;
    Shuffle(order, 100);
  }
  const int fromSet = size == 0 ? 40 : std::min(size, 40);
  const int cards = size == 0 || fill ? 40 : fromSet;
  Array<bool, 1, 100> onBoard;
  int k = 1;
  for (int i = 1; i <= 100 && k <= fromSet; ++i)
    if (inSet[order[i]]) onBoard[hudaNo[k++] = order[i]] = true;
  for (int i = 1; i <= 100 && k <= cards; ++i)
    if (!onBoard[order[i]]) onBoard[hudaNo[k++] = order[i]] = true;
  if (sorted)
    std::sort(&hudaNo[1], &hudaNo[cards] + 1);
  else
    Shuffle(hudaNo, cards);
  for (int p = 1; p <= 100; ++p)
    if (!onBoard[p]) hudaNo[k++] = p;
  return cards;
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
