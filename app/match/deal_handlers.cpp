// The deal: the board's handlers that have the match deal from the range panel's and the
// study record's choices.
#include <optional>

#include "app/board/board_area.h"
#include "app/options/range_panel.h"
#include "app/stats/study.h"
#include "game/card_sets.h"
#include "game/deal.h"
#include "game/match.h"

void BoardArea::SQZ() {
  const int range = range_.Range();
  const bool sorted = range_.CardsInOrder();
  if (study_.CardSet.kind != CardSetKind::Range) {
    std::optional<ReviewPlan> plan;
    if (study_.WeakPractice) plan = study_.WeakPoemPlan();
    match_.DealBoardFromSet(PoemsOfSet(study_.CardSet, study_.TodaysMisses()), study_.CardSet.fill,
                            sorted, plan ? &*plan : nullptr);
    return;
  }
  // The record is asked for a review order only when the deal has a choice to make.
  if (study_.WeakPractice && RangeHasChoice(range))
    match_.DealBoardForReview(range, sorted, study_.WeakPoemPlan());
  else
    match_.DealBoard(range, sorted);
}

void BoardArea::SqzU() {
  // The kimariji practice reads its 空札 among the cards; plain readings have none.
  match_.DealReadingOrder(range_.ReadingsInOrder(),
                          study_.KimarijiPractice ? study_.DeadCards : 0);
}
