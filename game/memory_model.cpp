/*
 * Turns graded reviews into a stability and a difficulty, and these into a chance of recall and a
 * next interval. FirstReview makes the starting state, and a later answer passes it through
 * NextReview, which works out the new state from the old. Retrievability and IntervalDays read the
 * same curve in opposite directions, so both rest on kFactor and kDecay and must change together.
 */
#include "game/memory_model.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDecay = -0.5;
constexpr double kFactor = 19.0 / 81.0;  // so that R(S, S) = 0.9
constexpr double kMinStability = 0.01;
constexpr double kMaxStability = 36500;

double Clamp(double d, double lo, double hi) { return std::min(std::max(d, lo), hi); }
double G(Grade g) { return static_cast<double>(static_cast<int>(g)); }

double InitialDifficulty(Grade g, const FsrsWeights& w) {
  return w[4] - std::exp(w[5] * (G(g) - 1)) + 1;
}

}  // namespace

const FsrsWeights kFsrs5Defaults = {0.40255, 1.18385, 3.173,   15.69105, 7.1949,
                                    0.5345,  1.4604,  0.0046,  1.54575,  0.1192,
                                    1.01925, 1.9395,  0.11,    0.29605,  2.2698,
                                    0.2315,  2.9898,  0.51655, 0.6621};

double Retrievability(double elapsedDays, double stability) {
  if (stability <= 0) return 0;
  return std::pow(1 + kFactor * std::max(0.0, elapsedDays) / stability, kDecay);
}

// At the default retention, 0.9^-2 - 1 equals kFactor, so the interval is the stability rounded:
// 3.173 gives 3 days, and 0.4 rounds to 0 and is raised to 1.
int IntervalDays(double stability, double retention) {
  double days = stability / kFactor * (std::pow(retention, 1 / kDecay) - 1);
  return static_cast<int>(Clamp(std::round(days), 1, kMaxStability));
}

MemoryState FirstReview(Grade g, const FsrsWeights& w) {
  return {std::max(kMinStability, w[static_cast<int>(g) - 1]),
          Clamp(InitialDifficulty(g, w), 1, 10)};
}

MemoryState NextReview(const MemoryState& s, int elapsedDays, Grade g, const FsrsWeights& w) {
  // Difficulty: moved by the grade, damped near 10, pulled back towards an easy first answer.
  double delta = -w[6] * (G(g) - 3);
  // Again at difficulty 5 gives a delta of 2.92 and 5 + 2.92 * 5 / 9 = 6.62; at 10 this step is
  // zero.
  double damped = s.difficulty + delta * (10 - s.difficulty) / 9;
  double d = Clamp(w[7] * InitialDifficulty(Grade::Easy, w) + (1 - w[7]) * damped, 1, 10);

  double stability;
  if (elapsedDays <= 0) {
    // Reviews on the same day.
    stability = s.stability * std::exp(w[17] * (G(g) - 3 + w[18]));
  } else {
    double r = Retrievability(elapsedDays, s.stability);
    if (g == Grade::Again) {
      double forgot = w[11] * std::pow(s.difficulty, -w[12]) *
                      (std::pow(s.stability + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
      // The cap makes forgetting cost stability: with the default weights at most 71 % of it is
      // left, before the floor is applied.
      stability = std::min(forgot, s.stability / std::exp(w[17] * w[18]));
    } else {
      double hard = g == Grade::Hard ? w[15] : 1;
      double easy = g == Grade::Easy ? w[16] : 1;
      // With difficulty at most 10 and r at most 1, the growth term is not negative; the lower r
      // was, the larger the gain.
      stability = s.stability * (1 + std::exp(w[8]) * (11 - s.difficulty) *
                                         std::pow(s.stability, -w[9]) *
                                         (std::exp(w[10] * (1 - r)) - 1) * hard * easy);
    }
  }
  return {Clamp(stability, kMinStability, kMaxStability), d};
}

// Easy is never given: even a fast take counts as Good.
Grade GradeOf(Outcome o) {
  switch (o) {
    case Outcome::TakenFast:
      return Grade::Good;
    case Outcome::TakenLate:
      return Grade::Hard;
    case Outcome::TakenByOther:
    case Outcome::WrongTouch:
      break;
  }
  return Grade::Again;
}

Outcome TakeOutcome(int takeMs) {
  return takeMs <= kFastTakeMs ? Outcome::TakenFast : Outcome::TakenLate;
}
