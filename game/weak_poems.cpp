/*
 * Turns a player's record of the hundred poems into averages, memory updates and review orders.
 * For an order, Weighed sorts the poems into due and rest and gives each a ReviewWeight, then
 * Ordered sorts each part by descending key and joins them, due first. PlanReviews uses the
 * weights themselves as keys, while DrawReviews has them replaced by random keys first.
 */
#include "game/weak_poems.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "toolkit/random.h"

double MeanTick(const PoemHistory& h) {
  return h.taken > 0 ? static_cast<double>(h.tickSum) / h.taken : 0.0;
}

double MeanSeconds(const PoemHistory& h) {
  return h.timed > 0 ? static_cast<double>(h.takeMsSum) / h.timed / 1000.0 : 0.0;
}

double MeanKimarijiSeconds(const PoemHistory& h) {
  return h.kimarijiTimed > 0 ? static_cast<double>(h.kimarijiMsSum) / h.kimarijiTimed / 1000.0
                             : 0.0;
}

int DueDay(const PoemMemory& m) { return m.lastDay + IntervalDays(m.state.stability); }

double RetrievabilityOn(const PoemMemory& m, int day) {
  return Retrievability(day - m.lastDay, m.state.stability);
}

// The first review starts the state afresh and is never a lapse, even when graded Again. Later
// ones build on the days since lastDay, so m must still hold the previous day when the state is
// computed.
PoemMemory AfterReview(const PoemMemory& m, int day, Grade g) {
  PoemMemory after = m;
  after.state = m.met ? NextReview(m.state, day - m.lastDay, g) : FirstReview(g);
  if (m.met && g == Grade::Again) ++after.lapses;
  after.met = true;
  after.lastDay = day;
  after.lastGrade = static_cast<int>(g);
  ++after.reviews;
  return after;
}

namespace {

// For example, a last grade of Again with two lapses gives 2.0 * 2.0, four times the bare chance
// of forgetting. Lapses stop counting at six, a factor of 4. The floor keeps the weight above
// zero, since Ordered divides by it.
double MetWeight(const PoemMemory& m, int today) {
  double forgetting = 1 - Retrievability(std::max(today - m.lastDay, 1), m.state.stability);
  double grade = m.lastGrade == static_cast<int>(Grade::Again)  ? 2.0
                 : m.lastGrade == static_cast<int>(Grade::Hard) ? 1.5
                                                                : 1.0;
  double lapses = 1 + 0.5 * std::min(m.lapses, 6);
  return std::max(forgetting * grade * lapses, 1e-6);
}

// The due poems, then the rest, each as poem numbers with their weights.
struct Parts {
  std::vector<std::pair<int, double>> due, rest;
  int fresh = 0;
};

Parts Weighed(const PoemMemories& memories, int today) {
  Parts parts;
  for (int p = 1; p <= 100; ++p) {
    const PoemMemory& m = memories[p];
    if (!m.met) ++parts.fresh;
    // met is tested first, so a new poem goes to the rest whatever its empty memory would give as
    // a due day.
    auto& part = m.met && DueDay(m) <= today ? parts.due : parts.rest;
    part.emplace_back(p, ReviewWeight(m, today));
  }
  return parts;
}

ReviewPlan Ordered(Parts& parts, bool drawn) {
  for (auto* part : {&parts.due, &parts.rest}) {
    if (drawn) {
      // Each poem's turn comes after an exponential wait of mean 1 / weight; the order of
      // the turns is a weighted draw without replacement. Kept negated, so that the
      // soonest sorts first as the heaviest does.
      for (auto& entry : *part) {
        // The half keeps a draw of 0 from reaching log(0).
        double u = (tk::Random(1 << 30) + 0.5) / (1 << 30);
        // With u = 0.5, weight 2 gives about -0.35 and weight 1 about -0.69, so the heavier sorts
        // first.
        entry.second = std::log(u) / entry.second;
      }
    }
    // Stable, so poems of equal weight stay in number order in the undrawn plan.
    std::stable_sort(part->begin(), part->end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
  }
  ReviewPlan plan;
  plan.due = static_cast<int>(parts.due.size());
  plan.fresh = parts.fresh;
  int k = 1;
  for (const auto* part : {&parts.due, &parts.rest})
    for (const auto& entry : *part) plan.order[k++] = entry.first;
  return plan;
}

}  // namespace

double ReviewWeight(const PoemMemory& m, int today) {
  if (m.met) return MetWeight(m, today);
  PoemMemory hardYesterday = AfterReview(PoemMemory(), today - 1, Grade::Hard);
  return MetWeight(hardYesterday, today);
}

ReviewPlan PlanReviews(const PoemMemories& memories, int today) {
  Parts parts = Weighed(memories, today);
  return Ordered(parts, false);
}

ReviewPlan DrawReviews(const PoemMemories& memories, int today) {
  Parts parts = Weighed(memories, today);
  return Ordered(parts, true);
}
