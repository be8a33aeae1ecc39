// The computer's human-like reactions: the strength's mean kept, a right skew, poems it knows
// better, and misses and wrong touches at the lower strengths, all from the seed.
#include "game/human_opponent.h"
#include "game/strength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "toolkit/random.h"

namespace {

struct Moments {
  double mean, sd, skew;
};
Moments MomentsOf(const std::vector<double>& x) {
  double n = static_cast<double>(x.size()), mean = 0, m2 = 0, m3 = 0;
  for (double v : x) mean += v / n;
  for (double v : x) {
    m2 += (v - mean) * (v - mean) / n;
    m3 += (v - mean) * (v - mean) * (v - mean) / n;
  }
  return {mean, std::sqrt(m2), m3 / std::pow(m2, 1.5)};
}

TEST(HumanOpponent, EachStrengthKeepsItsMeanWithARightSkewedSpread) {
  const int means[] = {250, 550, 1000, 2000, 3000};
  tk::RandSeed(36);
  for (int t = 1; t <= 5; ++t) {
    SCOPED_TRACE(t);
    HumanReaction r = Strength(t).PracticeReaction();
    EXPECT_EQ(r.MeanMs(), means[t - 1]);
    std::vector<double> ms;
    PoemKnowledge knows;
    for (int match = 0; match < 200; ++match) {
      knows.Draw();
      for (int poem = 1; poem <= 40; ++poem) ms.push_back(DrawHumanReactionMs(r, knows.FactorOf(poem)));
    }
    Moments m = MomentsOf(ms);
    EXPECT_NEAR(m.mean, means[t - 1], 0.02 * means[t - 1]);
    EXPECT_GT(m.skew, 0.5);                 // a tail of late takes, not a flat band
    EXPECT_GT(m.sd, 0.2 * means[t - 1]);   // no player learns it to 50 ms
  }
  EXPECT_EQ(Strength(6).PracticeReaction(), Strength(5).PracticeReaction());
  EXPECT_EQ(Strength(0).PracticeReaction(), Strength(1).PracticeReaction());
}

TEST(HumanOpponent, ItKnowsSomePoemsBetterThisMatchAndOthersTheNext) {
  tk::RandSeed(3);
  PoemKnowledge knows;
  knows.Draw();
  double sum = 0, lowest = 2, highest = 0;
  for (int p = 1; p <= 100; ++p) {
    double f = knows.FactorOf(p);
    EXPECT_EQ(f, knows.FactorOf(p));  // the same poem, the same factor all match
    sum += f;
    lowest = std::min(lowest, f);
    highest = std::max(highest, f);
  }
  EXPECT_NEAR(sum / 100, 1.0, 0.05);
  EXPECT_LT(lowest, 0.85);
  EXPECT_GT(highest, 1.15);
  const double before = knows.FactorOf(7);
  knows.Draw();
  EXPECT_NE(knows.FactorOf(7), before);
}

TEST(HumanOpponent, MissesAndWrongTouchesComeAtTheirRatesAndNeverAtTheTop) {
  const struct {
    int tsuyosa;
    double miss, wrong;
  } cases[] = {{1, 0, 0}, {2, 0.01, 0.01}, {3, 0.03, 0.03}, {4, 0.08, 0.06}, {5, 0.15, 0.10}};
  tk::RandSeed(11);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tsuyosa);
    HumanReaction r = Strength(c.tsuyosa).PracticeReaction();
    int misses = 0, wrongs = 0, n = 20000;
    for (int i = 0; i < n; ++i) {
      ComputerPlay p = PlanComputerPlay(r, 1.0, 1000, 3500);
      if (p.missed) {
        ++misses;
        EXPECT_GE(p.takeAtMs, 3500 + 100);  // found only after the whole verse
      } else if (p.wrongAtMs >= 0) {
        ++wrongs;
        EXPECT_GT(p.takeAtMs, p.wrongAtMs);  // the right card after the wrong one
        EXPECT_GE(p.wrongAtMs, 1100);
      } else {
        EXPECT_GE(p.takeAtMs, 1100);
      }
    }
    EXPECT_NEAR(misses / static_cast<double>(n), c.miss, 0.01);  // four standard errors
    EXPECT_NEAR(wrongs / static_cast<double>(n), c.wrong, 0.01);
  }
}

TEST(HumanOpponent, TheSameSeedPlaysTheSameComputer) {
  auto play = [] {
    tk::RandSeed(99);
    PoemKnowledge knows;
    knows.Draw();
    std::vector<ComputerPlay> plays;
    for (int poem = 1; poem <= 20; ++poem)
      plays.push_back(PlanComputerPlay(Strength(4).PracticeReaction(), knows.FactorOf(poem), 900, 3000));
    return plays;
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
