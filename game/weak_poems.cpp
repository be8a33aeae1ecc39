/*
 * Averages a player's take times and ranks the hundred poems for practice. PlanReviews sorts each
 * poem into exactly one of three lists, using DueDay for the split and RetrievabilityOn for the
 * order within due and rest.
 */
#include "game/weak_poems.h"

#include <algorithm>
#include <vector>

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

// A last review on day 100 with stability 3.173 falls due on day 103.
int DueDay(const PoemMemory& m) { return m.lastDay + IntervalDays(m.state.stability); }

double RetrievabilityOn(const PoemMemory& m, int day) {
  return Retrievability(day - m.lastDay, m.state.stability);
}

ReviewPlan PlanReviews(const PoemMemories& memories, int today) {
  std::vector<int> due, fresh, rest;
  for (int p = 1; p <= 100; ++p) {
    const PoemMemory& m = memories[p];
    if (!m.met)
      fresh.push_back(p);
    else if (DueDay(m) <= today)
      due.push_back(p);
    else
      rest.push_back(p);
  }
  auto weakestFirst = [&](int a, int b) {
    return RetrievabilityOn(memories[a], today) < RetrievabilityOn(memories[b], today);
  };
  // Poems of equal retrievability stay in number order, since the lists were filled that way and
  // the sort is stable.
  std::stable_sort(due.begin(), due.end(), weakestFirst);
  std::stable_sort(rest.begin(), rest.end(), weakestFirst);
  ReviewPlan plan;
  plan.due = static_cast<int>(due.size());
  plan.fresh = static_cast<int>(fresh.size());
  int k = 1;
  for (const auto* part : {&due, &fresh, &rest})
    for (int p : *part) plan.order[k++] = p;
  return plan;
}
