// The review order of weak-poem practice, and the deal that takes its front.
#include "game/weak_poems.h"

#include <gtest/gtest.h>

#include <set>

#include "game/deal.h"
#include "toolkit/random.h"

namespace {

constexpr int kToday = 20000;

// A poem reviewed `daysAgo` with the given stability.
PoemMemory Met(int daysAgo, double stability) {
  PoemMemory m;
  m.met = true;
  m.state = {stability, 5};
  m.lastDay = kToday - daysAgo;
  m.reviews = 1;
  return m;
}

TEST(PlanReviews, DueFirstByRetrievabilityThenNewThenTheRest) {
  PoemMemories m;
  for (int p = 1; p <= 100; ++p) m[p] = Met(0, 30);  // reviewed today, due in a month
  m[50] = Met(10, 3);   // long overdue: lowest retrievability
  m[20] = Met(4, 3);    // just over due
  m[30] = Met(3, 3);    // due today
  m[7] = PoemMemory();  // never met
  m[8] = PoemMemory();
  m[60] = Met(20, 30);  // not due, but the weakest of the rest
  ReviewPlan plan = PlanReviews(m, kToday);
  EXPECT_EQ(plan.due, 3);
  EXPECT_EQ(plan.fresh, 2);
  EXPECT_EQ(plan.order[1], 50);
  EXPECT_EQ(plan.order[2], 20);
  EXPECT_EQ(plan.order[3], 30);
  EXPECT_EQ(plan.order[4], 7);
  EXPECT_EQ(plan.order[5], 8);
  EXPECT_EQ(plan.order[6], 60);
  std::set<int> all(&plan.order[1], &plan.order[100] + 1);
  EXPECT_EQ(all.size(), 100u);
}

TEST(PlanReviews, NeverMetIsNewNotMissed) {
  // Nothing recorded: every poem is new and none is due.
  ReviewPlan plan = PlanReviews(PoemMemories(), kToday);
  EXPECT_EQ(plan.due, 0);
  EXPECT_EQ(plan.fresh, 100);
  EXPECT_EQ(plan.order[1], 1);
  // A poem missed yesterday (Again: stability under a day) is due; one never met is not.
  PoemMemories m;
  m[99].met = true;
  m[99].state = FirstReview(Grade::Again);
  m[99].lastDay = kToday - 1;
  plan = PlanReviews(m, kToday);
  EXPECT_EQ(plan.due, 1);
  EXPECT_EQ(plan.order[1], 99);
}

// Forty distinct poems on the board and the sixty others, ascending, after them.
void ExpectWholeDeal(const Array<int, 1, 100>& hudaNo) {
  std::set<int> seen;
  for (int s = 1; s <= 100; ++s) seen.insert(hudaNo[s]);
  EXPECT_EQ(seen.size(), 100u);
  for (int s = 42; s <= 100; ++s) EXPECT_LT(hudaNo[s - 1], hudaNo[s]) << s;
}

// As the learner measured it: a record with forty poems due, a hundred deals.
TEST(DealForReview, FortyDuePoemsFillAtLeastHalfOfEveryDeal) {
  PoemMemories m;
  for (int p = 1; p <= 100; ++p) m[p] = p % 5 < 2 ? Met(10, 2) : Met(1, 40);  // 40 due
  ReviewPlan plan = PlanReviews(m, kToday);
  ASSERT_EQ(plan.due, 40);
  tk::RandSeed(5);
  int due = 0, deals = 100;
  for (int d = 0; d < deals; ++d) {
    Array<int, 1, 100> hudaNo;
    DealForReview(hudaNo, 0, false, plan);
    ExpectWholeDeal(hudaNo);
    for (int s = 1; s <= 40; ++s) due += hudaNo[s] % 5 < 2;
  }
  EXPECT_GE(due, deals * 20);
  EXPECT_EQ(due, deals * 40);  // the due ones come first, so here they are the whole board
}

TEST(DealForReview, NewPoemsComeInADifferentOrderEachDeal) {
  // Ten due poems, the rest new: the board holds the ten and thirty of the ninety new ones.
  PoemMemories m;
  for (int p = 1; p <= 10; ++p) m[p] = Met(10, 2);
  ReviewPlan plan = PlanReviews(m, kToday);
  tk::RandSeed(9);
  std::set<int> newOnBoards;
  for (int d = 0; d < 20; ++d) {
    Array<int, 1, 100> hudaNo;
    DealForReview(hudaNo, 0, true, plan);
    ExpectWholeDeal(hudaNo);
    for (int s = 2; s <= 40; ++s) EXPECT_LT(hudaNo[s - 1], hudaNo[s]);  // "整列"
    int dueOnBoard = 0;
    for (int s = 1; s <= 40; ++s) {
      if (hudaNo[s] <= 10)
        ++dueOnBoard;
      else
        newOnBoards.insert(hudaNo[s]);
    }
    EXPECT_EQ(dueOnBoard, 10);
  }
  EXPECT_GT(newOnBoards.size(), 60u);
}

TEST(DealForReview, ARangeDealsItsFortyPoemsAsEver) {
  PoemMemories m;
  for (int p = 1; p <= 100; ++p) m[p] = p % 2 ? Met(10, 2) : Met(0, 40);
  for (int range = 1; range <= 4; ++range) {
    Array<int, 1, 100> plain, review;
    tk::RandSeed(3);
    DealCards(plain, range, false);
    tk::RandSeed(3);
    DealForReview(review, range, false, PlanReviews(m, kToday));
    EXPECT_EQ(plain, review) << range;
  }
}

}  // namespace
