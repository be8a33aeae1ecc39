#pragma once
// Dealing the board and the reading order.

#include <vector>

#include "game/array.h"
#include "game/weak_poems.h"

// Fills HudaNo with a permutation of 1..100: the board's poems in 1..40, the other sixty in
// ascending order in 41..100. rangeItem 0 deals from all poems, 1..4 from poems 1..40,
// 21..60, 41..80 and 61..100. With sorted the board holds its poems in ascending order.
void DealCards(Array<int, 1, 100>& hudaNo, int rangeItem, bool sorted);

// Fills YomiNo[1..cards] with the slots 1..cards in reading order (shuffled unless
// sorted); the entries after them hold their own numbers.
void DealReadingOrder(Array<int, 1, 100>& yomiNo, bool sorted, int cards = 40);

// The most 空札 a match reads: as in competitive play, sixty of the hundred are on no board.
inline constexpr int kMostDeadCards = 60;
// Puts `dead` (at most 60, and no more than there are) 空札 into a reading order of `cards`
// board slots: slots past the cards, whose poems lie on no board, drawn at random and read
// at random places among the cards. Returns how many.
int AddDeadReadings(Array<int, 1, 100>& yomiNo, int cards, int dead);

// Deals from a set of poems and says how many cards lie on the board (slots 1..n): forty of
// a larger set; all of a smaller one, filled up to forty with other poems when `fill`. With
// a review plan its order chooses which (the set's poems in that order, then the others),
// else chance. The poems off the board lie after the cards in ascending order. An empty set
// deals from all hundred.
int DealSet(Array<int, 1, 100>& hudaNo, const std::vector<int>& set, bool fill, bool sorted,
            const ReviewPlan* plan);

// As DealCards, with the board taken from the front of a review order (DrawReviews, drawn
// afresh for each deal). A range holds exactly forty poems, so only a deal from all hundred
// has a choice to make.
void DealForReview(Array<int, 1, 100>& hudaNo, int rangeItem, bool sorted,
                   const ReviewPlan& plan);
// Whether a deal of this range item has a choice for a review order to make (all hundred).
bool RangeHasChoice(int rangeItem);
