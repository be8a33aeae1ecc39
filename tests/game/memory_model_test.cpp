// The memory model against the published FSRS-5 model's own examples, and the grades the
// outcomes of a reading give.
#include "game/memory_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The parameters of the FSRS reference implementation's tests (fsrs-rs, FSRS-5, 19 weights)
// and the states it gives for its review history; its results are 32-bit floats.
const FsrsWeights kReferenceWeights = {
    0.6845422, 1.6790825, 4.7349424, 10.042885, 7.4410233, 0.64219797, 1.071918,
    0.0025195254, 1.432437, 0.1544, 0.8692766, 2.0696752, 0.0953, 0.2975,
    2.4691248, 0.19542035, 3.201072, 0.18046261, 0.121442534};

TEST(MemoryModel, MatchesTheReferenceImplementationsNextStates) {
  // Again on the first day, Good one, three and eight days later; then each grade 21 days on.
  MemoryState s = FirstReview(Grade::Again, kReferenceWeights);
  for (int days : {1, 3, 8}) s = NextReview(s, days, Grade::Good, kReferenceWeights);
  const struct {
    Grade grade;
    double stability, difficulty;
  } expected[] = {
      {Grade::Again, 2.9691455, 8.000659},
      {Grade::Hard, 17.091452, 7.6913934},
      {Grade::Good, 31.722992, 7.382128},
      {Grade::Easy, 71.7502, 7.0728626},
  };
  for (const auto& e : expected) {
    MemoryState n = NextReview(s, 21, e.grade, kReferenceWeights);
    EXPECT_NEAR(n.stability, e.stability, 1e-4) << static_cast<int>(e.grade);
    EXPECT_NEAR(n.difficulty, e.difficulty, 1e-5) << static_cast<int>(e.grade);
  }
  MemoryState n = NextReview({20.925528, 7.005062}, 21, Grade::Good, kReferenceWeights);
  EXPECT_NEAR(n.stability, 40.87456, 1e-4);
  EXPECT_NEAR(n.difficulty, 6.9913807, 1e-5);
}

TEST(MemoryModel, ForgettingCurveAndIntervals) {
  // Stability is the time to 90 %; the curve is the power law (1 + 19/81 t/S)^-0.5.
  EXPECT_DOUBLE_EQ(Retrievability(0, 5), 1.0);
  EXPECT_NEAR(Retrievability(10, 10), 0.9, 1e-12);
  EXPECT_NEAR(Retrievability(30, 10), 1 / std::sqrt(1 + 19.0 / 81 * 3), 1e-12);
  EXPECT_EQ(IntervalDays(10), 10);
  EXPECT_EQ(IntervalDays(0.4), 1);  // at least a day
  EXPECT_EQ(IntervalDays(100, 0.8), 240);  // 100 · 81/19 · (0.8^-2 − 1) = 239.8
}

// Outcome sequences of a poem, one reading a day apart unless said, and the interval until
// its next review with FSRS-5's defaults (first stabilities 0.40, 1.18, 3.17 and 15.69 days).
TEST(MemoryModel, OutcomeSequencesGiveTheirIntervals) {
  const struct {
    std::vector<Outcome> outcomes;
    int gap;  // days between readings
    int interval;
    const char* why;
  } cases[] = {
      {{Outcome::TakenByOther}, 1, 1, "missed once: again tomorrow"},
      {{Outcome::TakenLate}, 1, 1, "taken late once: S0(Hard) = 1.18"},
      {{Outcome::TakenFast}, 1, 3, "taken fast once: S0(Good) = 3.17"},
      {{Outcome::TakenFast, Outcome::TakenFast}, 3, 11, "fast, and fast again when due"},
      {{Outcome::TakenFast, Outcome::TakenFast, Outcome::TakenFast}, 10, 45, "fast three times"},
      {{Outcome::TakenFast, Outcome::TakenFast, Outcome::WrongTouch}, 10, 3,
       "a wrong touch after two fast takes"},
      {{Outcome::TakenFast, Outcome::TakenFast}, 0, 4, "twice on one day: a little longer"},
      {{Outcome::WrongTouch, Outcome::TakenByOther}, 0, 1, "confused, then missed"},
      {{Outcome::TakenFast, Outcome::TakenLate}, 10, 8, "fast, then late: Hard's penalty"},
      {{Outcome::TakenFast, Outcome::TakenFast, Outcome::WrongTouch}, 100, 6,
       "a lapse long overdue keeps more of its stability"},
  };
  for (const auto& c : cases) {
    MemoryState s = FirstReview(GradeOf(c.outcomes[0]));
    for (std::size_t i = 1; i < c.outcomes.size(); ++i)
      s = NextReview(s, c.gap, GradeOf(c.outcomes[i]));
    EXPECT_EQ(IntervalDays(s.stability), c.interval) << c.why << " S=" << s.stability;
  }
}

TEST(MemoryModel, OutcomesMapToGrades) {
  EXPECT_EQ(GradeOf(TakeOutcome(0)), Grade::Good);
  EXPECT_EQ(GradeOf(TakeOutcome(kFastTakeMs)), Grade::Good);
  EXPECT_EQ(GradeOf(TakeOutcome(kFastTakeMs + 1)), Grade::Hard);
  EXPECT_EQ(GradeOf(Outcome::TakenByOther), Grade::Again);
  EXPECT_EQ(GradeOf(Outcome::WrongTouch), Grade::Again);
  // Same-day reviews: Good lengthens a little, Again shortens.
  MemoryState s = FirstReview(Grade::Good);
  EXPECT_GT(NextReview(s, 0, Grade::Good).stability, s.stability);
  EXPECT_LT(NextReview(s, 0, Grade::Again).stability, s.stability);
}

}  // namespace
