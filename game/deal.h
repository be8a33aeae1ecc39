#pragma once
// Dealing the board and the reading order.

#include "game/array.h"
#include "game/weak_poems.h"

// Fills HudaNo with a permutation of 1..100: the board's poems in 1..40, the other sixty in
// ascending order in 41..100. rangeItem 0 deals from all poems, 1..4 from poems 1..40,
// 21..60, 41..80 and 61..100. With sorted the board holds its poems in ascending order.
void DealCards(Array<int, 1, 100>& hudaNo, int rangeItem, bool sorted);

// Fills YomiNo[1..40] with the slots 1..40 in reading order (shuffled unless sorted);
// entries 41..100 hold 41..100.
void DealReadingOrder(Array<int, 1, 100>& yomiNo, bool sorted);

// As DealCards, with the board taken from the front of a review order (DrawReviews, drawn
// afresh for each deal). A range holds exactly forty poems, so only a deal from all hundred
// has a choice to make.
void DealForReview(Array<int, 1, 100>& hudaNo, int rangeItem, bool sorted,
                   const ReviewPlan& plan);
// Whether a deal of this range item has a choice for a review order to make (all hundred).
bool RangeHasChoice(int rangeItem);
