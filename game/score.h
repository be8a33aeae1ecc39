#pragma once
// Scoring a take and showing the counters.

#include "game/rounding.h"
#include "toolkit/text.h"

// The points of a take at reading tick m: earlier takes score more.
inline int TakeScore(int m) { return RoundHalfEven((60 - m) / 2.0 - 5); }

// A counter of the score strip, right-aligned in three places.
inline Text CounterText(int v) { return Fmt("%3d", v); }
