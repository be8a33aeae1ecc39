#pragma once
// Rounding to the nearest integer, halves to the even neighbour, wherever the game rounds.

#include <cmath>

inline int RoundHalfEven(double v) {
  return static_cast<int>(std::nearbyint(v));  // default mode: nearest, ties to even
}
