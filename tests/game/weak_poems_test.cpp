// How weak a poem is, and the deal that draws weak poems more often.
#include "game/weak_poems.h"

#include <gtest/gtest.h>

#include <set>

#include "game/deal.h"
#include "toolkit/random.h"

namespace {

TEST(WeaknessWeight, GrowsWithMissedLateAndWrongTakes) {
  const struct {
    PoemHistory h;
    int weight;
    const char* why;
  } cases[] = {
      {{10, 10, 0, 0, 0}, 100, "always taken at once"},
      {{10, 10, 0, 250, 0}, 200, "always taken, at tick 25 on average"},
      {{10, 10, 0, 600, 0}, 300, "always taken, later than tick 50"},
      {{10, 5, 5, 50, 0}, 290, "half missed, the takes at tick 10"},
      {{10, 0, 10, 0, 0}, 600, "read and never taken"},
      {{0, 0, 0, 0, 0}, 600, "never read: counts as never taken"},
      {{10, 10, 0, 0, 5}, 200, "taken at once, but touched wrongly every other time"},
      {{2, 0, 2, 0, 9}, 800, "missed, and touched wrongly more often than read"},
  };
  for (const auto& c : cases) EXPECT_EQ(WeaknessWeight(c.h), c.weight) << c.why;
}

TEST(WeakestFirst, OrdersByWeightThenPoemNumber) {
  PoemHistories h;
  for (int p = 1; p <= 100; ++p) h[p] = {10, 10, 0, 0, 0};  // all strong
  h[42] = {10, 0, 10, 0, 0};
  h[7] = {10, 5, 5, 50, 0};
  Array<int, 1, 100> order = WeakestFirst(h);
  EXPECT_EQ(order[1], 42);
  EXPECT_EQ(order[2], 7);
  EXPECT_EQ(order[3], 1);
  EXPECT_EQ(order[100], 100);
}

// Forty distinct poems on the board and the sixty others, ascending, after them.
void ExpectWholeDeal(const Array<int, 1, 100>& hudaNo) {
  std::set<int> seen;
  for (int s = 1; s <= 100; ++s) seen.insert(hudaNo[s]);
  EXPECT_EQ(seen.size(), 100u);
  for (int s = 42; s <= 100; ++s) EXPECT_LT(hudaNo[s - 1], hudaNo[s]) << s;
}

TEST(DealWeightedCards, HeavyPoemsAreDealtMoreOften) {
  Array<int, 1, 100> weight;
  for (int p = 1; p <= 100; ++p) weight[p] = p <= 20 ? 800 : 100;
  tk::RandSeed(7);
  int heavy = 0, deals = 200;
  for (int d = 0; d < deals; ++d) {
    Array<int, 1, 100> hudaNo;
    DealWeightedCards(hudaNo, 0, false, weight);
    ExpectWholeDeal(hudaNo);
    for (int s = 1; s <= 40; ++s) heavy += hudaNo[s] <= 20;
  }
  // Unweighted, 8 of the 40 cards would be from the first twenty poems; weighted, most are.
  EXPECT_GT(heavy, deals * 15);
}

TEST(DealWeightedCards, EqualWeightsDealEveryPoemAlike) {
  Array<int, 1, 100> weight;
  weight.Fill(100);
  tk::RandSeed(11);
  Array<int, 1, 101> dealt{};
  for (int d = 0; d < 500; ++d) {
    Array<int, 1, 100> hudaNo;
    DealWeightedCards(hudaNo, 0, false, weight);
    for (int s = 1; s <= 40; ++s) ++dealt[hudaNo[s]];
  }
  for (int p = 1; p <= 100; ++p) EXPECT_NEAR(dealt[p], 200, 60) << p;
}

TEST(DealWeightedCards, ARangeDealsItsFortyPoemsAsEver) {
  Array<int, 1, 100> weight;
  for (int p = 1; p <= 100; ++p) weight[p] = p % 2 ? 800 : 100;
  for (int range = 1; range <= 4; ++range) {
    Array<int, 1, 100> plain, weighted;
    tk::RandSeed(3);
    DealCards(plain, range, false);
    tk::RandSeed(3);
    DealWeightedCards(weighted, range, false, weight);
    EXPECT_EQ(plain, weighted) << range;
  }
  // Sorted, the drawn board lies in ascending order.
  Array<int, 1, 100> sorted;
  DealWeightedCards(sorted, 0, true, weight);
  ExpectWholeDeal(sorted);
  for (int s = 2; s <= 40; ++s) EXPECT_LT(sorted[s - 1], sorted[s]);
}

}  // namespace
