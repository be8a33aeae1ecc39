#include "toolkit/random.h"

#include <chrono>
#include <random>

namespace tk {
namespace {
// The standard fixes mt19937's output sequence exactly; its distributions are left to each
// library. So the game reduces the 32-bit output itself and a seed deals the same game
// with any compiler.
std::mt19937& Engine() {
  static std::mt19937 engine(5489u);
  return engine;
}
}  // namespace

void Randomize() {
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Engine().seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void RandSeed(std::uint32_t seed) { Engine().seed(seed); }

int Random(int n) {
  if (n <= 0) return 0;
  // Multiply and keep the high 32 bits: one output per draw, each value of 0..n-1 taken by
  // floor or ceil of 2^32 / n outputs, a bias below n / 2^32 (under 1e-7 for the game's n).
  std::uint64_t x = static_cast<std::uint32_t>(Engine()());
  return static_cast<int>((x * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace tk
