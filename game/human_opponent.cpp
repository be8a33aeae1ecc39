/*
 * Turns a strength's reaction figures into timed moves for one reading, and picks the card the
 * computer would mistake for the one read. Draw stores one seed per match, and FactorOf hashes it
 * with the poem, so asking again gives the same factor and uses up no random numbers.
 * PlanComputerPlay scales each reaction it draws by that factor.
 */
#include "game/human_opponent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolkit/random.h"

namespace {

// A uniform in (0, 1) from the game's generator.
double Uniform() { return (tk::Random(1 << 30) + 0.5) / (1 << 30); }

// A standard normal from two uniforms (Box and Muller).
double Normal(double u1, double u2) {
  return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

// A uniform in (0, 1) from a number, the same number always giving the same value.
double Hashed(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  // The top 53 bits fill a double's precision; the added half keeps the result above zero, where
  // Normal's logarithm would be infinite.
  return (static_cast<double>(x >> 11) + 0.5) / 9007199254740992.0;
}

constexpr double kPoemSpread = 0.15;
constexpr int kQuickestMs = 100;

}  // namespace

void PoemKnowledge::Draw() { seed_ = static_cast<std::uint32_t>(tk::Random(1 << 30)); }

double PoemKnowledge::FactorOf(int poem) const {
  // A log-normal of mean 1: exp(s z − s² / 2).
  std::uint64_t key = (static_cast<std::uint64_t>(seed_) << 8) ^ static_cast<std::uint64_t>(poem);
  double z = Normal(Hashed(2 * key), Hashed(2 * key + 1));
  return std::exp(kPoemSpread * z - kPoemSpread * kPoemSpread / 2);
}

int DrawHumanReactionMs(const HumanReaction& r, double factor) {
  double u1 = Uniform(), u2 = Uniform(), u3 = Uniform();
  double ms = r.muMs + r.sigmaMs * Normal(u1, u2) - r.tauMs * std::log(u3);
  return std::max(kQuickestMs, static_cast<int>(std::lround(ms * factor)));
}

ComputerPlay PlanComputerPlay(const HumanReaction& r, double factor, int decisiveAtMs,
                              int heardAtMs) {
  int chance = tk::Random(1000);
  ComputerPlay play;
  // With 50 misses and 100 wrong touches per thousand, 0..49 misses, 50..149 touches wrongly and
  // 150..999 simply takes.
  if (chance < r.missPerMille) {
    play.missed = true;
    play.takeAtMs = std::max(heardAtMs, decisiveAtMs) + DrawHumanReactionMs(r, factor);
  } else if (chance < r.missPerMille + r.wrongPerMille) {
    play.wrongAtMs = decisiveAtMs + DrawHumanReactionMs(r, factor);
    // Counted from the wrong touch, so the take follows it by at least kQuickestMs.
    play.takeAtMs = play.wrongAtMs + DrawHumanReactionMs(r, factor);
  } else {
    play.takeAtMs = decisiveAtMs + DrawHumanReactionMs(r, factor);
  }
  return play;
}

int ConfusableCard(const Text& verse, const std::vector<std::pair<int, Text>>& cards) {
  std::vector<int> best;
  std::size_t longest = 0;
  for (const auto& [slot, kana] : cards) {
    std::size_t same = 0;
    while (same + 1 < verse.size() && same + 1 < kana.size() && verse[same] == kana[same] &&
           verse[same + 1] == kana[same + 1])
      same += 2;  // a double-byte character at a time
    if (same > longest) {
      best.clear();
      longest = same;
    }
    // When no card shares the first character, longest stays 0 and all cards tie, so the draw is
    // among all of them.
    if (same == longest) best.push_back(slot);
  }
  if (best.empty()) return 0;
  return best[static_cast<std::size_t>(tk::Random(static_cast<int>(best.size())))];
}
