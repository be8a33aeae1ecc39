// The card sets players drill, the deal from a set, and a smaller match that reads only its
// cards.
#include "game/card_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/deal.h"
#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "game/practice_reading.h"
#include "tests/game/match_position.h"
#include "tests/game/match_recording.h"
#include "toolkit/random.h"

namespace {

TEST(CardSets, TheFiveColoursAreTwentyPoemsEachAndAllHundredTogether) {
  std::set<int> all;
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(PoemsOfColour(c).size(), 20u) << c;
    all.insert(PoemsOfColour(c).begin(), PoemsOfColour(c).end());
  }
  EXPECT_EQ(all.size(), 100u);
  EXPECT_EQ(ColourName(1), sj("青"));
  EXPECT_EQ(PoemsOfColour(2).front(), 1);  // 桃 holds 秋の田の
  EXPECT_EQ(PoemsOfColour(5).back(), 99);
}

TEST(CardSets, KimarijiClassesAreTheBooksSevenFortyTwoThirtySevenSixTwoSix) {
  const std::size_t sizes[] = {7, 42, 37, 6, 2, 6};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(PoemsOfKimarijiLength(n).size(), sizes[n - 1]) << n;
  // 一字決まり: む す め ふ さ ほ せ.
  EXPECT_EQ(PoemsOfKimarijiLength(1), (std::vector<int>{18, 22, 57, 70, 77, 81, 87}));
}

TEST(CardSets, TomofudaShareTheirFirstSyllable) {
  const std::vector<FirstSyllableGroup>& groups = TomofudaGroups();
  EXPECT_EQ(groups.size(), 20u);
  std::size_t poems = 0;
  for (const FirstSyllableGroup& g : groups) {
    ASSERT_GE(g.poems.size(), 2u) << ToUtf8(g.syllable);
    for (int p : g.poems) EXPECT_EQ(SyllablesOf(KanaOf(p).recited).front().kana, g.syllable) << p;
    poems += g.poems.size();
  }
  EXPECT_EQ(poems, 93u);  // all but the seven 一字決まり
  EXPECT_EQ(groups.front().syllable, sj("あ"));
  EXPECT_EQ(groups.front().poems.size(), 16u);
  // The あさぼらけ pair is in it.
  EXPECT_TRUE(std::count(groups.front().poems.begin(), groups.front().poems.end(), 31));
  EXPECT_TRUE(std::count(groups.front().poems.begin(), groups.front().poems.end(), 64));
}

TEST(CardSets, AChoiceOutOfRangeIsBroughtIntoIt) {
  EXPECT_EQ(Sanitized({static_cast<CardSetKind>(9), 3, true}),
            (CardSetChoice{CardSetKind::Range, 1, true}));
  EXPECT_EQ(Sanitized({CardSetKind::Colour, 8, false}).which, 5);
  EXPECT_EQ(Sanitized({CardSetKind::KimarijiLength, 0, false}).which, 1);
  EXPECT_EQ(PoemsOfSet({CardSetKind::TodaysMisses, 1, false}, {9, 3, 9, 0, 101}),
            (std::vector<int>{3, 9}));
  EXPECT_TRUE(PoemsOfSet({}, {1, 2}).empty());
}

// Forty of a larger set, all of a smaller one, filled or alone; the rest ascending after.
TEST(DealSet, SmallerSetsAloneOrFilledLargerOnesTrimmed) {
  const std::vector<int> blue = PoemsOfColour(1);
  const std::vector<int> twoSyllable = PoemsOfKimarijiLength(2);
  const struct {
    const char* what;
    std::vector<int> set;
    bool fill;
    int cards;
    std::size_t fromSet;
  } cases[] = {
      {"a colour alone", blue, false, 20, 20},
      {"a colour filled", blue, true, 40, 20},
      {"forty-two poems", twoSyllable, false, 40, 40},
      {"no poem: all hundred", {}, false, 40, 40},
      {"one poem alone", {77}, false, 1, 1},
  };
  tk::RandSeed(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Array<int, 1, 100> hudaNo;
    int cards = DealSet(hudaNo, c.set, c.fill, false, nullptr);
    EXPECT_EQ(cards, c.cards);
    std::set<int> all(&hudaNo[1], &hudaNo[100] + 1);
    EXPECT_EQ(all.size(), 100u);
    std::size_t fromSet = 0;
    for (int s = 1; s <= cards; ++s)
      fromSet += c.set.empty() || std::count(c.set.begin(), c.set.end(), hudaNo[s]) ? 1 : 0;
    EXPECT_EQ(fromSet, c.fromSet);
    for (int s = cards + 2; s <= 100; ++s) EXPECT_LT(hudaNo[s - 1], hudaNo[s]) << s;
  }
}

TEST(DealSet, AReviewPlanChoosesWhichOfTheSetAndSortedSortsTheBoard) {
  ReviewPlan plan;
  for (int k = 1; k <= 100; ++k) plan.order[k] = 101 - k;  // the highest numbers first
  Array<int, 1, 100> hudaNo;
  const std::vector<int> twoSyllable = PoemsOfKimarijiLength(2);
  ASSERT_EQ(DealSet(hudaNo, twoSyllable, false, true, &plan), 40);
  // The two of the 42 left off are the lowest numbers, the plan's last.
  std::vector<int> expected(twoSyllable.begin() + 2, twoSyllable.end());
  EXPECT_EQ(std::vector<int>(&hudaNo[1], &hudaNo[40] + 1), expected);
  // Filled: the set's poems, then the plan's front among the others.
  ASSERT_EQ(DealSet(hudaNo, {5, 10}, true, true, &plan), 40);
  std::set<int> board(&hudaNo[1], &hudaNo[40] + 1);
  EXPECT_TRUE(board.count(5) && board.count(10));
  EXPECT_TRUE(board.count(100) && board.count(63));
  EXPECT_FALSE(board.count(62));
}

TEST(DealReadingOrder, ASmallerMatchReadsOnlyItsSlots) {
  tk::RandSeed(2);
  Array<int, 1, 100> yomiNo;
  DealReadingOrder(yomiNo, false, 7);
  std::set<int> read(&yomiNo[1], &yomiNo[7] + 1);
  EXPECT_EQ(read, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  for (int k = 8; k <= 100; ++k) EXPECT_EQ(yomiNo[k], k);
}

class SmallerMatchTest : public match_test::MatchFixture {};

// A match of seven cards reads seven poems, leaves the empty places alone and ends.
TEST_F(SmallerMatchTest, ReadsItsCardsAndEndsAfterTheLast) {
  TestPosition(match).Cards = 7;
  match.NewGame();
  EXPECT_EQ(S().QuesMax, 7);
  for (int s = 8; s <= 40; ++s) EXPECT_EQ(S().Torifuda[s], 1) << s;
  match.Click(Col(20), Row(20), true);  // an empty place previews nothing
  EXPECT_FALSE(view.Saw("verse 20"));
  match.Start();
  match.Click(Col(20), Row(20), true);  // nor is it a wrong touch
  EXPECT_FALSE(view.Saw("wrong 20 b"));
  for (int k = 1; k <= 7; ++k) {
    ASSERT_TRUE(S().Playing) << k;
    match.Click(Col(Slot()), Row(Slot()), true);
  }
  EXPECT_FALSE(S().Playing);
  EXPECT_EQ(S().HitA, 7);
  EXPECT_EQ(std::count(listener.events.begin(), listener.events.end(), "match ended"), 1);
}

}  // namespace
