#pragma once
// How weak a player is on each poem, from the study record, and the weight a weak poem
// gets in a deal that practises weak poems.

#include "game/array.h"

// One player's history with one poem.
struct PoemHistory {
  int read = 0;            // readings of the poem that ended in the player's matches
  int taken = 0;           // taken by the player
  int other = 0;           // taken by the other side or the computer
  long long tickSum = 0;   // reading ticks of the player's takes, summed
  int wrong = 0;           // the player's wrong touches on the poem's card
};
using PoemHistories = Array<PoemHistory, 1, 100>;

// The mean reading tick of the player's takes; only meaningful when taken > 0.
double MeanTick(const PoemHistory& h);

// The deal weight of a poem, 100 (always taken at once, never touched wrongly) to 800.
int WeaknessWeight(const PoemHistory& h);

// The hundred poem numbers, weakest first (equal weights by poem number).
Array<int, 1, 100> WeakestFirst(const PoemHistories& histories);
