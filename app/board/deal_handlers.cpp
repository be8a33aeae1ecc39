#include "app/main.h"
#include "game/deal.h"

void BoardArea::SQZ() {
  if (z.study.WeakPractice)
    DealForReview(z.match.State().HudaNo, z.range.RGOfSet->ItemIndex(),
                  z.range.RGSquiz->ItemIndex() == 1, WeakPoemPlan(z));
  else
    DealCards(z.match.State().HudaNo, z.range.RGOfSet->ItemIndex(),
              z.range.RGSquiz->ItemIndex() == 1);
}

void BoardArea::SqzU() {
  DealReadingOrder(z.match.State().YomiNo, z.range.RGyomi->ItemIndex() == 1);
}
