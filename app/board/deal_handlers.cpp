#include <optional>
#include <vector>

#include "app/main.h"
#include "game/card_sets.h"
#include "game/deal.h"

void BoardArea::SQZ() {
  const int range = z.range.RGOfSet->ItemIndex();
  const bool sorted = z.range.RGSquiz->ItemIndex() == 1;
  MatchState& s = z.match.State();
  if (z.study.CardSet.kind != CardSetKind::Range) {
    std::optional<ReviewPlan> plan;
    if (z.study.WeakPractice) plan = WeakPoemPlan(z);
    s.Cards = DealSet(s.HudaNo, PoemsOfSet(z.study.CardSet, TodaysMisses(z)),
                      z.study.CardSet.fill, sorted, plan ? &*plan : nullptr);
    return;
  }
  s.Cards = kSlots;
  // The record is asked for a review order only when the deal has a choice to make.
  if (z.study.WeakPractice && RangeHasChoice(range))
    DealForReview(s.HudaNo, range, sorted, WeakPoemPlan(z));
  else
    DealCards(s.HudaNo, range, sorted);
}

void BoardArea::SqzU() {
  DealReadingOrder(z.match.State().YomiNo, z.range.RGyomi->ItemIndex() == 1,
                   z.match.State().Cards);
}
