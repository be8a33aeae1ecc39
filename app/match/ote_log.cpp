// The wrong-touch log: the poems to study after a match.
#include <vector>

#include "app/main.h"
#include "game/ote_entry.h"

void TZashiki::Mada(int Col, int Row, int Kind) {
  int n = ++OteCount;
  std::vector<Text> lines;  // written to the log in one step
  auto append = [this, n, &lines](OteMark mark, int poem) {
    for (const Text& line : OteEntry(n, mark, Uta[poem][1], Uta[poem][2])) lines.push_back(line);
  };
  int current = HudaNo[YomiNo[QuesNo]];
  if (Kind == 0) {
    if (Logged == 0) append(OteMark::Missed, current);
  } else if (Kind == 1) {
    if (Logged == 0) {
      append(OteMark::Right, current);
      Logged = 1;
    }
    append(OteMark::Wrong, HudaNo[Row * 10 + Col + 1]);
  }
  MemoOte->AddLines(lines);
}
