#pragma once
// 決まり字練習: when the computer takes, and what a take is worth, both counted from the
// decisive syllable.
#include "game/practice_reading.h"
#include "game/strength.h"

// What the computer does on `reading`, in ms after its first showing: a reaction of the
// strength after the decisive syllable (an empty reading counts from its start), the poem
// known by `factor`; a miss waits until the whole verse has been heard.
ComputerPlay ComputerPlayOn(const PracticeReading& reading, const Strength& strength,
                            double factor);
// When the whole verse has been heard: a syllable's length after its last one.
int HeardAtMs(const PracticeReading& reading);

// A take this long after the decisive syllable was shown (negative: a guess before it).
long long MsFromDecisive(const PracticeReading& reading, long long elapsedMs);

// Up to kFullScoreMs after the decisive syllable (and a right guess before it) a take
// scores the most, kMostPoints; each further 100 ms begun costs a point, down to
// kLeastPoints, what a take is worth when the ordinary reading shows the answer.
inline constexpr int kFullScoreMs = 300;
inline constexpr int kMostPoints = 25;
inline constexpr int kLeastPoints = 5;
int PracticeTakeScore(long long msFromDecisive);
