#include "app/main.h"
#include "game/deal.h"

void BoardArea::SQZ() {
  const int range = z.range.RGOfSet->ItemIndex();
  const bool sorted = z.range.RGSquiz->ItemIndex() == 1;
  // The record is asked for a review order only when the deal has a choice to make.
  if (z.study.WeakPractice && RangeHasChoice(range))
    z.match.DealBoardForReview(range, sorted, WeakPoemPlan(z));
  else
    z.match.DealBoard(range, sorted);
}

void BoardArea::SqzU() {
  z.match.DealReadingOrder(z.range.RGyomi->ItemIndex() == 1);
}
