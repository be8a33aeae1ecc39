#include "app/main.h"
#include "game/deal.h"

void BoardArea::SQZ() {
  const int range = z.range.RGOfSet->ItemIndex();
  const bool sorted = z.range.RGSquiz->ItemIndex() == 1;
  // The record is asked for a review order only when the deal has a choice to make.
  if (z.study.WeakPractice && RangeHasChoice(range))
    DealForReview(z.match.State().HudaNo, range, sorted, WeakPoemPlan(z));
  else
    DealCards(z.match.State().HudaNo, range, sorted);
}

void BoardArea::SqzU() {
  DealReadingOrder(z.match.State().YomiNo, z.range.RGyomi->ItemIndex() == 1);
}
