#include "game/weak_poems.h"

#include <algorithm>
#include <numeric>

namespace {

// A take at this tick or later counts as fully late: the third phrase is long shown.
constexpr double kLateTick = 50.0;

}  // namespace

double MeanTick(const PoemHistory& h) {
  return h.taken > 0 ? static_cast<double>(h.tickSum) / h.taken : 0.0;
}

int WeaknessWeight(const PoemHistory& h) {
  // A poem never read counts as never taken: practice brings it round.
  double missed = h.read > 0 ? static_cast<double>(h.read - h.taken) / h.read : 1.0;
  double late = h.taken > 0 ? std::min(1.0, MeanTick(h) / kLateTick) : 1.0;
  double wrong = h.wrong == 0 ? 0.0 : h.read > 0 ? std::min(1.0, double(h.wrong) / h.read) : 1.0;
  missed = std::clamp(missed, 0.0, 1.0);
  return 100 + static_cast<int>(300 * missed + 200 * late + 200 * wrong + 0.5);
}

Array<int, 1, 100> WeakestFirst(const PoemHistories& histories) {
  std::array<int, 100> order;
  std::iota(order.begin(), order.end(), 1);
  std::array<int, 101> weight{};
  for (int p = 1; p <= 100; ++p) weight[p] = WeaknessWeight(histories[p]);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return weight[a] > weight[b]; });
  Array<int, 1, 100> out;
  for (int k = 1; k <= 100; ++k) out[k] = order[k - 1];
  return out;
}
