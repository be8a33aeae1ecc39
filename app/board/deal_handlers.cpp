#include "app/main.h"
#include "game/deal.h"

void TZashiki::SQZ() {
  if (WeakPractice)
    DealForReview(HudaNo, RGOfSet->ItemIndex(), RGSquiz->ItemIndex() == 1,
                  WeakPoemPlan(*this));
  else
    DealCards(HudaNo, RGOfSet->ItemIndex(), RGSquiz->ItemIndex() == 1);
}

void TZashiki::SqzU() { DealReadingOrder(YomiNo, RGyomi->ItemIndex() == 1); }
