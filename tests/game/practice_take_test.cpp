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
    int meanMs;
  } cases[] = {
      {1, "神様", 250},      {2, "宿敵", 550},  {3, "平凡", 1000},
      {4, "初心者", 2000},   {5, "赤ちゃん", 3000},
      {0, "神様", 250},      {6, "楽勝", 3000},  // only a damaged setting
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("strength " + std::to_string(c.tsuyosa));
    EXPECT_EQ(ToUtf8(TsuyosaName(c.tsuyosa)), c.name);
    EXPECT_EQ(Strength(c.tsuyosa).PracticeReaction().MeanMs(), c.meanMs);
  }
  EXPECT_EQ(Strength(6).PracticeReaction(), Strength(5).PracticeReaction());
}

TEST(PracticeTake, TheComputerTakesAReactionAfterTheDecisiveSyllable) {
  PracticeReading r = PracticeReadingOf(31, 1, UnreadPoems({}));  // decided at 1200 ms
  ASSERT_EQ(r.decisiveAtMs, 1200);
  ASSERT_EQ(HeardAtMs(r), r.syllables.back().shownAtMs + kSyllableMs);
  // A seed gives the same computer whatever the run.
  tk::RandSeed(42);
  ComputerPlay first = ComputerPlayOn(r, Strength(3), 1.0);
  tk::RandSeed(42);
  EXPECT_EQ(ComputerPlayOn(r, Strength(3), 1.0), first);
  // 神様 always beats the whole verse by far and never errs; 初心者 is beaten by one who
  // knows the kimariji.
  for (int i = 0; i < 200; ++i) {
    ComputerPlay god = ComputerPlayOn(r, Strength(1), 1.0);
    EXPECT_LT(god.takeAtMs, r.syllables.back().shownAtMs);
    EXPECT_GT(god.takeAtMs, r.decisiveAtMs);
    EXPECT_FALSE(god.missed);
    EXPECT_LT(god.wrongAtMs, 0);
    EXPECT_GT(ComputerPlayOn(r, Strength(4), 1.0).takeAtMs, r.decisiveAtMs + kFullScoreMs);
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
