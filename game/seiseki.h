#pragma once
// One stored match result and the table of them.

#include "game/array.h"
#include "toolkit/text.h"

struct Tseiseki {
  Text Name;
  int Hit = 0;
  int Miss = 0;
  int Point = 0;
  int Spare = 0;
  Text DateText;
  bool operator==(const Tseiseki&) const = default;
};

// 1..100 stored results, 101 the merge slot, 102 always 0 points (ends the place walk).
using SeisekiTable = Array<Tseiseki, 0, 102>;

// The results of the run: the stored table as last read or merged, its ranking lines as
// shown, and the date text of the match on the results screen.
struct Results {
  SeisekiTable Seiseki;
  Array<Text, 1, 101> ResLine;
  Text ResDate;
};
