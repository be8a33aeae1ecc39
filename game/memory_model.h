#pragma once
// How well a player remembers a poem: the FSRS-5 memory model (stability, difficulty and
// retrievability), with its published default parameters, and the grade a reading's
// outcome gives. Pure functions; docs/decisions.md states the formulas and their source.

#include <array>

// The four answers of the model.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
  double stability = 0;   // days until the chance of recall falls to 90 %
  double difficulty = 0;  // 1 (easy) to 10
};

using FsrsWeights = std::array<double, 19>;
// FSRS-5's published defaults.
extern const FsrsWeights kFsrs5Defaults;

// The chance of recall `elapsedDays` after the last review.
double Retrievability(double elapsedDays, double stability);
// The days until retrievability falls to `retention`, whole, at least 1.
int IntervalDays(double stability, double retention = 0.9);

// The state after the first review.
MemoryState FirstReview(Grade g, const FsrsWeights& w = kFsrs5Defaults);
// The state after a later review `elapsedDays` (whole days) after the one before; 0 is a
// review on the same day.
MemoryState NextReview(const MemoryState& s, int elapsedDays, Grade g,
                       const FsrsWeights& w = kFsrs5Defaults);

// What one reading tells of the player's memory of a poem.
enum class Outcome {
  TakenFast,     // taken by the player within kFastTakeMs
  TakenLate,     // taken by the player later
  TakenByOther,  // taken by the other side, or by nobody
  WrongTouch,    // a wrong touch on its card, or while it was read
};
// A take within this many milliseconds of the reading's first showing is fast.
inline constexpr int kFastTakeMs = 3000;
Grade GradeOf(Outcome o);
Outcome TakeOutcome(int takeMs);  // a take by the player, fast or late
