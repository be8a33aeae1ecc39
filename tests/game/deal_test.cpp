#include "game/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/random.h"

namespace {

using Table = Array<int, 1, 100>;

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
  int first = 20 * (rangeItem - 1) + 1;
  return Range(first, first + 39);
}

bool IsPermutationOf1To100(const Table& t) {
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
  std::vector<DealCase> cases;
  for (int r = 0; r <= 4; ++r)
    for (bool sc : {false, true})
      for (bool so : {false, true}) cases.push_back({r, sc, so});

  for (const DealCase& c : cases) {
    SCOPED_TRACE(Name(c));
    tk::RandSeed(20240 + static_cast<unsigned>(c.rangeItem));
    Table huda = Garbage();
    Table yomi = Garbage();
    DealCards(huda, c.rangeItem, c.sortedCards);
    DealReadingOrder(yomi, c.sortedOrder);

    ASSERT_TRUE(IsPermutationOf1To100(huda));
    std::vector<int> chosen = ChosenPoems(c.rangeItem);
    std::vector<int> board = Entries(huda, 1, 40);
    std::vector<int> boardSorted = board;
    std::sort(boardSorted.begin(), boardSorted.end());
    if (c.rangeItem != 0) {
      EXPECT_EQ(boardSorted, chosen);  // exactly the forty poems of the range
    }
    if (c.sortedCards) {
      for (int s = 1; s <= 40; ++s)
        EXPECT_EQ(huda[s], chosen[static_cast<std::size_t>(s - 1)]) << "slot " << s;
    } else {
      EXPECT_NE(board, boardSorted) << "a shuffled board came out in slot order";
    }

    // The sixty poems off the board, ascending, whatever the options.
    std::vector<int> rest;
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
    EXPECT_EQ(Entries(yomi, 41, 100), Range(41, 100));
  }
}

TEST(Deal, SortedRangeTwoPutsPoemTwentyPlusSlotInEachSlot) {
  Table huda = Garbage();
  DealCards(huda, 2, true);
  for (int s = 1; s <= 40; ++s) EXPECT_EQ(huda[s], 20 + s) << "slot " << s;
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
  EXPECT_NE(Entries(huda1, 1, 40), Range(1, 40));
  EXPECT_NE(Entries(huda2, 1, 40), Range(1, 40));
  EXPECT_NE(Entries(huda1, 1, 40), Entries(huda2, 1, 40));
  EXPECT_NE(Entries(yomi1, 1, 40), Range(1, 40));
  EXPECT_NE(Entries(yomi2, 1, 40), Range(1, 40));
  EXPECT_NE(Entries(yomi1, 1, 40), Entries(yomi2, 1, 40));
}

}  // namespace
