#pragma once
// The program's one uniform random generator. Seeded from the clock once at start-up;
// tests reseed it so that deals are reproducible. Window-free, like text.h.

#include <cstdint>

namespace tk {

void Randomize();                 // seed from the clock
void RandSeed(std::uint32_t seed);
// Uniform in 0..n-1 (0 when n <= 0): the high 32 bits of n times one 32-bit output.
int Random(int n);

}  // namespace tk
