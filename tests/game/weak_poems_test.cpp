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
  tk::RandSeed(9);
  std::set<int> newOnBoards;
  for (int d = 0; d < 20; ++d) {
    Array<int, 1, 100> hudaNo;
    DealForReview(hudaNo, 0, true, DrawReviews(m, kToday));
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

// A learner's record: 91 poems met three days ago and again today, nine never met. Every
// fifth met poem was missed today (Again, a lapse); the others were taken in time.
PoemMemories LearnerRecord(std::set<int>& weak) {
  PoemMemories m;
  for (int p = 1; p <= 91; ++p) {
    bool missed = p % 5 == 3 || p % 9 == 4;
    if (missed && weak.size() < 20) weak.insert(p);
    m[p] = AfterReview(AfterReview(PoemMemory(), kToday - 3, Grade::Good), kToday,
                       weak.count(p) ? Grade::Again : Grade::Good);
  }
  return m;
}

TEST(ReviewWeight, StabilityGradesAndLapsesMakeAPoemWeakOnTheDayOfPlay) {
  PoemMemory steady = Met(0, 10), shaky = Met(0, 1);
  EXPECT_GT(ReviewWeight(shaky, kToday), ReviewWeight(steady, kToday));
  PoemMemory hard = shaky, again = shaky, lapsed = shaky;
  shaky.lastGrade = static_cast<int>(Grade::Good);
  hard.lastGrade = static_cast<int>(Grade::Hard);
  again.lastGrade = static_cast<int>(Grade::Again);
  lapsed.lastGrade = static_cast<int>(Grade::Again);
  lapsed.lapses = 3;
  EXPECT_LT(ReviewWeight(shaky, kToday), ReviewWeight(hard, kToday));
  EXPECT_LT(ReviewWeight(hard, kToday), ReviewWeight(again, kToday));
  EXPECT_LT(ReviewWeight(again, kToday), ReviewWeight(lapsed, kToday));
  // A new poem weighs as one answered Hard the day before.
  EXPECT_DOUBLE_EQ(ReviewWeight(PoemMemory(), kToday),
                   ReviewWeight(AfterReview(PoemMemory(), kToday - 1, Grade::Hard), kToday));
  // A lapse is an Again once met; the first answer is none.
  PoemMemory first = AfterReview(PoemMemory(), kToday, Grade::Again);
  EXPECT_EQ(first.lapses, 0);
  EXPECT_EQ(AfterReview(first, kToday, Grade::Again).lapses, 1);
  EXPECT_EQ(AfterReview(first, kToday, Grade::Good).lastGrade, static_cast<int>(Grade::Good));
}

TEST(PlanReviews, OnTheDayOfPlayTheWeakestComeFirstNotTheLowestNumbers) {
  std::set<int> weak;
  PoemMemories m = LearnerRecord(weak);
  ReviewPlan plan = PlanReviews(m, kToday);
  EXPECT_EQ(plan.due, 0);
  EXPECT_EQ(plan.fresh, 9);
  std::set<int> front(&plan.order[1], &plan.order[20] + 1);
  EXPECT_EQ(front, weak);
  // The new poems follow the missed ones, before those taken in time.
  for (int k = 21; k <= 29; ++k) EXPECT_GT(plan.order[k], 91) << k;
}

// Sixty deals with review on: how many different boards, and how many of the twenty
// weakest a board holds on average (forty of a hundred by chance: 8).
struct DealFigures {
  std::size_t boards;
  double weakPerDeal;
};
DealFigures SixtyDeals(const PoemMemories& m, int today, const std::set<int>& weak) {
  std::set<std::set<int>> boards;
  int weakDealt = 0;
  for (int d = 0; d < 60; ++d) {
    Array<int, 1, 100> hudaNo;
    DealForReview(hudaNo, 0, false, DrawReviews(m, today));
    std::set<int> board(&hudaNo[1], &hudaNo[40] + 1);
    for (int p : weak) weakDealt += board.count(p) ? 1 : 0;
    boards.insert(board);
  }
  return {boards.size(), weakDealt / 60.0};
}

TEST(DrawReviews, SixtyDealsDifferWhileTheWeakestComeMost) {
  std::set<int> weak;
  PoemMemories m = LearnerRecord(weak);
  tk::RandSeed(36);
  DealFigures today = SixtyDeals(m, kToday, weak);
  EXPECT_GE(today.boards, 55u);
  EXPECT_GE(today.weakPerDeal, 16.0);
  // Two days later the missed poems are due and come first; the rest still varies.
  DealFigures later = SixtyDeals(m, kToday + 2, weak);
  EXPECT_GE(later.boards, 55u);
  EXPECT_EQ(later.weakPerDeal, 20.0);
}

TEST(DrawReviews, TheSameSeedDrawsTheSameOrder) {
  std::set<int> weak;
  PoemMemories m = LearnerRecord(weak);
  tk::RandSeed(7);
  ReviewPlan a = DrawReviews(m, kToday);
  tk::RandSeed(7);
  ReviewPlan b = DrawReviews(m, kToday);
  EXPECT_EQ(a.order, b.order);
  ReviewPlan c = DrawReviews(m, kToday);
  EXPECT_NE(a.order, c.order);
  std::set<int> all(&a.order[1], &a.order[100] + 1);
  EXPECT_EQ(all.size(), 100u);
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
