#include "app/main.h"
#include "game/deal.h"

void TZashiki::SQZ() {
  if (WeakPractice)
    DealForReview(match.State().HudaNo, RGOfSet->ItemIndex(), RGSquiz->ItemIndex() == 1,
                  WeakPoemPlan(*this));
  else
    DealCards(match.State().HudaNo, RGOfSet->ItemIndex(), RGSquiz->ItemIndex() == 1);
}

void TZashiki::SqzU() { DealReadingOrder(match.State().YomiNo, RGyomi->ItemIndex() == 1); }
