#include "app/main.h"
#include "game/deal.h"

void TZashiki::SQZ() {
  if (WeakPractice)
    DealWeightedCards(HudaNo, RGOfSet->ItemIndex(), RGSquiz->ItemIndex() == 1,
                      WeakPoemWeights(*this));
  else
    DealCards(HudaNo, RGOfSet->ItemIndex(), RGSquiz->ItemIndex() == 1);
}

void TZashiki::SqzU() { DealReadingOrder(YomiNo, RGyomi->ItemIndex() == 1); }
