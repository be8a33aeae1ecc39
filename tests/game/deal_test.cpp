/*
 * Checks how poems are dealt to the card slots and how the reading order is drawn, both held in
 * tables indexed from 1 to 100. A typical test seeds the shared generator, fills the tables with a
 * value no deal yields, deals, and compares stretches copied out as vectors. The order of calls
 * matters, since both deals draw from the same generator. Most tests check properties that hold
 * for any shuffle; the stored games at the end pin exact results, so a changed number or order of
 * draws shows there.
 */
#include "game/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/random.h"

namespace {

using Table = Array<int, 1, 100>;

// Both ends are included, and the indexes are the table's own, which start at 1.
std::vector<int> Entries(const Table& t, int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(t[i]);
  return v;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int p = from; p <= to; ++p) v.push_back(p);
  return v;
}

// The poems a range option deals from, ascending.
std::vector<int> ChosenPoems(int rangeItem) {
  if (rangeItem == 0) return Range(1, 100);
  // Ranges hold forty poems and start twenty apart, so neighbours overlap by half: item 1 is 1 to
  // 40, item 2 is 21 to 60, item 4 is 61 to 100.
  int first = 20 * (rangeItem - 1) + 1;
  return Range(first, first + 39);
}

bool IsPermutationOf1To100(const Table& t) {
  // Once sorted, equality with 1 to 100 rules out duplicates, gaps and leftover filler in a single
  // comparison.
  std::vector<int> v = Entries(t, 1, 100);
  std::sort(v.begin(), v.end());
  return v == Range(1, 100);
}

// A table full of a value no deal can produce, so leftovers of the old contents show.
Table Garbage() {
  Table t;
  t.Fill(-7);
  return t;
}

// rangeItem 0 deals from all hundred poems, 1 to 4 from the forty that ChosenPoems lists.
struct DealCase {
  int rangeItem;
  bool sortedCards;
  bool sortedOrder;
};

std::string Name(const DealCase& c) {
  return "range " + std::to_string(c.rangeItem) + (c.sortedCards ? ", sorted cards" : ", shuffled cards") +
         (c.sortedOrder ? ", sorted order" : ", shuffled order");
}

TEST(Deal, EveryCombinationOfRangeAndSorting) {
  // Five ranges times two card settings times two order settings make twenty cases.
  std::vector<DealCase> cases;
  for (int r = 0; r <= 4; ++r)
    for (bool sc : {false, true})
      for (bool so : {false, true}) cases.push_back({r, sc, so});

  for (const DealCase& c : cases) {
    SCOPED_TRACE(Name(c));
    // Seeding inside the loop makes each case independent of those before it, so a failure can be
    // reproduced alone.
    tk::RandSeed(20240 + static_cast<unsigned>(c.rangeItem));
    Table huda = Garbage();
    Table yomi = Garbage();
    DealCards(huda, c.rangeItem, c.sortedCards);
    DealReadingOrder(yomi, c.sortedOrder);

    // Fatal, because the slices compared below mean little if a poem is missing or repeated.
    ASSERT_TRUE(IsPermutationOf1To100(huda));
    std::vector<int> chosen = ChosenPoems(c.rangeItem);
    std::vector<int> board = Entries(huda, 1, 40);
    std::vector<int> boardSorted = board;
    std::sort(boardSorted.begin(), boardSorted.end());
    // Range 0 is left out: its shuffled board may hold any forty of the hundred, so there is no
    // fixed set to compare with.
    if (c.rangeItem != 0) {
      EXPECT_EQ(boardSorted, chosen);  // exactly the forty poems of the range
    }
    if (c.sortedCards) {
      // Slots count from 1 and the vector from 0. For range 0 only the first forty of the hundred
      // chosen poems are used.
      for (int s = 1; s <= 40; ++s)
        EXPECT_EQ(huda[s], chosen[static_cast<std::size_t>(s - 1)]) << "slot " << s;
    } else {
      // A shuffle could in principle come out sorted; the fixed seed keeps this check from failing
      // at random.
      EXPECT_NE(board, boardSorted) << "a shuffled board came out in slot order";
    }

    // The sixty poems off the board, ascending, whatever the options.
    std::vector<int> rest;
    // Worked out from the board actually dealt, since for a shuffled range 0 the remaining sixty
    // are not known beforehand.
    for (int p = 1; p <= 100; ++p)
      if (std::find(board.begin(), board.end(), p) == board.end()) rest.push_back(p);
    EXPECT_EQ(Entries(huda, 41, 100), rest);

    std::vector<int> order = Entries(yomi, 1, 40);
    std::vector<int> orderSorted = order;
    std::sort(orderSorted.begin(), orderSorted.end());
    EXPECT_EQ(orderSorted, Range(1, 40));
    if (c.sortedOrder) {
      EXPECT_EQ(order, Range(1, 40));
    } else {
      EXPECT_NE(order, Range(1, 40));
    }
    // Only the first forty places are shuffled; the rest keep their own numbers.
    EXPECT_EQ(Entries(yomi, 41, 100), Range(41, 100));
  }
}

TEST(Deal, SortedRangeTwoPutsPoemTwentyPlusSlotInEachSlot) {
  Table huda = Garbage();
  DealCards(huda, 2, true);
  for (int s = 1; s <= 40; ++s) EXPECT_EQ(huda[s], 20 + s) << "slot " << s;
  // Range two covers 21 to 60, so the poems left over come in two runs, 1 to 20 and then 61 to
  // 100.
  std::vector<int> rest = Range(1, 20);
  for (int p = 61; p <= 100; ++p) rest.push_back(p);
  EXPECT_EQ(Entries(huda, 41, 100), rest);
}

TEST(Deal, ShuffledRangeKeepsItsPoemsOnTheBoard) {
  // The exchanges stay among the forty chosen poems: none of the other sixty ever reaches
  // the board, over many seeds.
  for (unsigned seed = 1; seed <= 50; ++seed) {
    tk::RandSeed(seed);
    for (int r = 1; r <= 4; ++r) {
      Table huda = Garbage();
      DealCards(huda, r, false);
      int first = 20 * (r - 1) + 1;
      for (int s = 1; s <= 40; ++s) {
        ASSERT_GE(huda[s], first) << "seed " << seed << " range " << r << " slot " << s;
        ASSERT_LT(huda[s], first + 40) << "seed " << seed << " range " << r << " slot " << s;
      }
    }
  }
}

TEST(Deal, ShuffleOverAllPoemsReachesPoemsBeyondForty) {
  // Dealing from all poems must be able to put a poem above 40 on the board.
  tk::RandSeed(7);
  Table huda = Garbage();
  DealCards(huda, 0, false);
  std::vector<int> board = Entries(huda, 1, 40);
  EXPECT_TRUE(std::any_of(board.begin(), board.end(), [](int p) { return p > 40; }));
}

TEST(Deal, DealOverAllPoemsAfterARangeDealRepeatsNoPoem) {
  tk::RandSeed(99);
  Table huda = Garbage();
  DealCards(huda, 3, false);
  ASSERT_TRUE(IsPermutationOf1To100(huda));
  // The table is deliberately not refilled between deals. Each deal must start afresh, or poems
  // placed by the previous range could turn up twice or vanish.
  DealCards(huda, 0, false);
  EXPECT_TRUE(IsPermutationOf1To100(huda));
  DealCards(huda, 4, true);
  EXPECT_TRUE(IsPermutationOf1To100(huda));
  DealCards(huda, 0, true);
  EXPECT_EQ(Entries(huda, 1, 100), Range(1, 100));
}

TEST(Deal, SameSeedGivesTheSameDeal) {
  for (int r = 0; r <= 4; ++r) {
    SCOPED_TRACE("range " + std::to_string(r));
    Table hudaA = Garbage(), yomiA = Garbage(), hudaB = Garbage(), yomiB = Garbage();
    tk::RandSeed(12345);
    DealCards(hudaA, r, false);
    DealReadingOrder(yomiA, false);
    // Going back to the same seed replays the same draws, provided the cards and the reading order
    // are dealt in the same sequence as before.
    tk::RandSeed(12345);
    DealCards(hudaB, r, false);
    DealReadingOrder(yomiB, false);
    EXPECT_EQ(Entries(hudaA, 1, 100), Entries(hudaB, 1, 100));
    EXPECT_EQ(Entries(yomiA, 1, 100), Entries(yomiB, 1, 100));
  }
}

TEST(Deal, DifferentSeedsGiveDifferentShuffles) {
  Table huda1 = Garbage(), huda2 = Garbage(), yomi1 = Garbage(), yomi2 = Garbage();
  tk::RandSeed(1);
  DealCards(huda1, 0, false);
  DealReadingOrder(yomi1, false);
  tk::RandSeed(2);
  DealCards(huda2, 0, false);
  DealReadingOrder(yomi2, false);
  // Comparing with the unshuffled order as well shows that each seed really shuffled, not merely
  // that the two results differ.
  EXPECT_NE(Entries(huda1, 1, 40), Range(1, 40));
  EXPECT_NE(Entries(huda2, 1, 40), Range(1, 40));
  EXPECT_NE(Entries(huda1, 1, 40), Entries(huda2, 1, 40));
  EXPECT_NE(Entries(yomi1, 1, 40), Range(1, 40));
  EXPECT_NE(Entries(yomi2, 1, 40), Range(1, 40));
  EXPECT_NE(Entries(yomi1, 1, 40), Entries(yomi2, 1, 40));
}

}  // namespace

// The draw is our own reduction of the generator's 32-bit output (which the standard fixes),
// so a seed gives the same game with any compiler and standard library.
TEST(Random, ReducesTheGeneratorsOutputByMultiplyAndShift) {
  // 5489 is the default seed of std::mt19937. Each call with a positive bound below uses up the
  // next output, so these expectations depend on their order.
  tk::RandSeed(5489);  // the first outputs are 3499211612, 581869302, 3890346734, 3586334585
  EXPECT_EQ(tk::Random(100), 81);  // 3499211612 * 100 / 2^32 = 81.47
  EXPECT_EQ(tk::Random(30), 4);    // 581869302 * 30 / 2^32 = 4.06
  EXPECT_EQ(tk::Random(40), 36);   // 3890346734 * 40 / 2^32 = 36.23
  EXPECT_EQ(tk::Random(2), 1);     // 3586334585 * 2 / 2^32 = 1.67
  // A bound of zero or less has nothing to choose from and gives 0.
  EXPECT_EQ(tk::Random(0), 0);
  EXPECT_EQ(tk::Random(-5), 0);
}

TEST(Deal, StoredGamesForFixedSeeds) {
  struct Stored {
    unsigned seed;
    int rangeItem;
    std::vector<int> board;    // HudaNo[1..40]
    std::vector<int> reading;  // YomiNo[1..40]
  };
  // Shared by two games that have seed 1 but different ranges. It can only match both if dealing
  // the cards uses up the same number of draws whatever the range.
  const std::vector<int> readingSeed1 = {14, 31, 37, 23, 36, 16, 29, 19, 11, 25, 33, 15, 7, 18,
                                         20, 8,  40, 30, 34, 3,  28, 10, 4,  13, 22, 1,  9,  27,
                                         32, 21, 35, 17, 5,  12, 38, 24, 2,  6,  39, 26};
  const Stored games[] = {
      {1, 0,
       {66, 60, 32, 98, 3,  65, 31, 25, 42, 12, 82, 64, 7,  2,  94, 52, 33, 85, 34, 89,
        95, 5,  9,  81, 23, 74, 93, 92, 56, 54, 76, 55, 29, 16, 83, 30, 43, 51, 4,  53},
       readingSeed1},
      {1, 3,
       {48, 61, 47, 72, 60, 56, 64, 51, 43, 46, 41, 66, 68, 67, 49, 75, 69, 63, 62, 74,
        80, 57, 44, 53, 55, 71, 78, 50, 58, 54, 70, 45, 73, 59, 76, 77, 42, 52, 79, 65},
       readingSeed1},
      {2024, 0,
       {85, 69, 56, 96, 39, 63, 22, 78, 84, 7,  99, 81, 50, 53, 70, 79, 93, 9,  94, 98,
        2,  80, 89, 86, 77, 48, 88, 61, 74, 25, 87, 42, 36, 15, 57, 41, 90, 82, 95, 66},
       {30, 32, 13, 26, 18, 29, 37, 27, 1,  28, 21, 39, 2,  6,  16, 19, 5,  31, 11, 22,
        40, 14, 25, 36, 9,  35, 20, 10, 23, 3,  15, 38, 17, 4,  34, 8,  24, 33, 12, 7}},
  };
  for (const Stored& g : games) {
    SCOPED_TRACE("seed " + std::to_string(g.seed) + ", range " + std::to_string(g.rangeItem));
    // Seeded once per game: the reading order continues from wherever the card deal left the
    // generator, so swapping the two deals would change the stored results.
    tk::RandSeed(g.seed);
    Table huda, yomi;
    DealCards(huda, g.rangeItem, false);
    DealReadingOrder(yomi, false);
    EXPECT_EQ(Entries(huda, 1, 40), g.board);
    EXPECT_EQ(Entries(yomi, 1, 40), g.reading);
  }
}
