#pragma once
// A player's history with each poem from the study record, the memory the record keeps of
// it, and the order in which weak-poem practice brings poems back: the due first, then the
// weakest, drawn afresh for every deal so that successive boards differ.

#include "game/array.h"
#include "game/memory_model.h"

// One player's history with one poem.
// The counts are as wide as the record's integers, so that what is stored is what is shown.
struct PoemHistory {
  long long read = 0;       // readings of the poem that ended in the player's matches
  long long taken = 0;      // taken by the player
  long long other = 0;      // taken by the other side or the computer
  long long tickSum = 0;    // reading ticks of the player's takes, summed
  long long wrong = 0;      // the player's wrong touches on the poem's card
  long long timed = 0;      // takes whose time is known (a record's first version kept none)
  long long takeMsSum = 0;  // their milliseconds from the reading's first showing, summed
  // The player's takes in the kimariji practice and their milliseconds from the decisive
  // syllable, summed (a guess counts negative); filled by the filtered histories.
  long long kimarijiTimed = 0;
  long long kimarijiMsSum = 0;
};
using PoemHistories = Array<PoemHistory, 1, 100>;

// The mean reading tick of the player's takes; only meaningful when taken > 0.
double MeanTick(const PoemHistory& h);
// The mean take time in seconds; only meaningful when timed > 0.
double MeanSeconds(const PoemHistory& h);
// The mean time from the decisive syllable in seconds; only meaningful when kimarijiTimed > 0.
double MeanKimarijiSeconds(const PoemHistory& h);

// What the memory model knows of one poem for one player.
struct PoemMemory {
  bool met = false;  // false: never reviewed, a new poem
  MemoryState state;
  int lastDay = 0;   // the day of the last review (days since 1970-01-01, local)
  int reviews = 0;
  int lapses = 0;     // reviews graded Again once the poem had been met
  int lastGrade = 0;  // the last review's Grade, 0 when the record does not know it
};
using PoemMemories = Array<PoemMemory, 1, 100>;

// The memory after a review on `day` with grade g.
PoemMemory AfterReview(const PoemMemory& m, int day, Grade g);

// The day a met poem falls due (its retrievability reaches 90 %).
int DueDay(const PoemMemory& m);
double RetrievabilityOn(const PoemMemory& m, int day);

// How much a poem needs reviewing on `today`: the chance of forgetting it, counted at least
// a day after its last review so that poems reviewed today still differ by stability,
// raised by a last answer of Again or Hard and by every lapse. A new poem weighs as one
// answered Hard the day before. Always above zero.
double ReviewWeight(const PoemMemory& m, int today);

// The hundred poems in review order on `today`: the due ones, then the others and the new
// ones together.
struct ReviewPlan {
  Array<int, 1, 100> order;
  int due = 0;    // order[1..due] are due
  int fresh = 0;  // how many of the poems are new
};
// Each part heaviest first (the statistics window's order).
ReviewPlan PlanReviews(const PoemMemories& memories, int today);
// Each part in a weighted random order drawn from the game's generator: a poem comes
// before another with the odds of their weights, so the weak come most but every deal
// differs.
ReviewPlan DrawReviews(const PoemMemories& memories, int today);
