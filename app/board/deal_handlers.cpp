#include <optional>

#include "app/main.h"
#include "game/card_sets.h"
#include "game/deal.h"

void BoardArea::SQZ() {
  const int range = z.range.RGOfSet->ItemIndex();
  const bool sorted = z.range.RGSquiz->ItemIndex() == 1;
  if (z.study.CardSet.kind != CardSetKind::Range) {
    std::optional<ReviewPlan> plan;
    if (z.study.WeakPractice) plan = z.study.WeakPoemPlan();
    z.match.DealBoardFromSet(PoemsOfSet(z.study.CardSet, z.study.TodaysMisses()), z.study.CardSet.fill,
                             sorted, plan ? &*plan : nullptr);
    return;
  }
  // The record is asked for a review order only when the deal has a choice to make.
  if (z.study.WeakPractice && RangeHasChoice(range))
    z.match.DealBoardForReview(range, sorted, z.study.WeakPoemPlan());
  else
    z.match.DealBoard(range, sorted);
}

void BoardArea::SqzU() {
  // The kimariji practice reads its 空札 among the cards; plain readings have none.
  z.match.DealReadingOrder(z.range.RGyomi->ItemIndex() == 1,
                           z.study.KimarijiPractice ? z.study.DeadCards : 0);
}
