#include "game/practice_take.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "game/options.h"
#include "game/score.h"
#include "toolkit/random.h"

namespace {

TEST(PracticeTake, ReactionByStrength) {
  struct Case {
    int tsuyosa;
    const char* name;
    Reaction want;
  } cases[] = {
      {1, "神様", {250, 50}},      {2, "宿敵", {550, 100}},  {3, "平凡", {1000, 150}},
      {4, "初心者", {2000, 250}},  {5, "赤ちゃん", {3000, 300}},
      {0, "神様", {250, 50}},      {6, "楽勝", {3000, 300}},  // only a damaged setting
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("strength " + std::to_string(c.tsuyosa));
    EXPECT_EQ(ToUtf8(TsuyosaName(c.tsuyosa)), c.name);
    EXPECT_EQ(Strength(c.tsuyosa).PracticeReaction(), c.want);
  }
}

// Drawn reactions stay inside mean ± spread, reach both ends and centre on the mean.
TEST(PracticeTake, ReactionsDrawnSpreadAroundTheMean) {
  tk::RandSeed(20261225);
  for (int tsuyosa = 1; tsuyosa <= 5; ++tsuyosa) {
    SCOPED_TRACE("strength " + std::to_string(tsuyosa));
    Reaction r = Strength(tsuyosa).PracticeReaction();
    int least = INT_MAX, most = INT_MIN;
    long long sum = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
      int ms = Strength(tsuyosa).DrawPracticeReactionMs();
      least = std::min(least, ms), most = std::max(most, ms), sum += ms;
    }
    EXPECT_EQ(least, r.meanMs - r.spreadMs);
    EXPECT_EQ(most, r.meanMs + r.spreadMs);
    EXPECT_NEAR(static_cast<double>(sum) / draws, r.meanMs, r.spreadMs / 10.0);
  }
}

TEST(PracticeTake, TheComputerTakesAReactionAfterTheDecisiveSyllable) {
  PracticeReading r = PracticeReadingOf(31, 1, UnreadPoems({}));  // decided at 1200 ms
  ASSERT_EQ(r.decisiveAtMs, 1200);
  for (int tsuyosa = 1; tsuyosa <= 5; ++tsuyosa) {
    tk::RandSeed(7);
    int take = ComputerTakeAtMs(r, Strength(tsuyosa));
    tk::RandSeed(7);
    EXPECT_EQ(take, 1200 + Strength(tsuyosa).DrawPracticeReactionMs());
  }
  // A seed gives the same computer whatever the run.
  tk::RandSeed(42);
  int first = ComputerTakeAtMs(r, Strength(3));
  tk::RandSeed(42);
  EXPECT_EQ(ComputerTakeAtMs(r, Strength(3)), first);
  // 神様 always beats the whole verse by far; 初心者 is beaten by one who knows the kimariji.
  for (int i = 0; i < 200; ++i) {
    EXPECT_LT(ComputerTakeAtMs(r, Strength(1)), r.syllables.back().shownAtMs);
    EXPECT_GT(ComputerTakeAtMs(r, Strength(4)), r.decisiveAtMs + kFullScoreMs);
  }
}

TEST(PracticeTake, TheScoreFallsFromTheDecisiveSyllable) {
  struct Case {
    long long ms;
    int points;
  } cases[] = {
      {LLONG_MIN, 25}, {-3000, 25}, {-1, 25},  // a right guess counts in full
      {0, 25},         {250, 25},   {300, 25}, // within the reaction allowed
      {301, 24},       {400, 24},   {401, 23}, {1300, 15},
      {2299, 5},       {2300, 5},   {10000, 5}, {LLONG_MAX, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(PracticeTakeScore(c.ms), c.points) << c.ms;
  int last = PracticeTakeScore(-1000);
  for (long long ms = -1000; ms <= 5000; ++ms) {
    int p = PracticeTakeScore(ms);
    ASSERT_LE(p, last) << ms;
    last = p;
  }
  // On the ordinary scale: the best take of a reading and a take when the answer shows.
  EXPECT_EQ(kMostPoints, TakeScore(0));
  EXPECT_EQ(kLeastPoints, TakeScore(40));
}

TEST(PracticeTake, TimeFromTheDecisiveSyllable) {
  PracticeReading r = PracticeReadingOf(7, 1, UnreadPoems({}));  // あまの: shown at 360 ms
  EXPECT_EQ(MsFromDecisive(r, 300), -60);
  EXPECT_EQ(MsFromDecisive(r, 360), 0);
  EXPECT_EQ(MsFromDecisive(r, 1000), 640);
  EXPECT_EQ(PracticeTakeScore(MsFromDecisive(r, 300)), 25);
  EXPECT_EQ(PracticeTakeScore(MsFromDecisive(r, 1000)), 21);
}

}  // namespace
