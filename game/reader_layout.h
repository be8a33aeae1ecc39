#pragma once
// The layout of the reader display and the characters of each stage of a reading.

#include <vector>

#include "game/board_layout.h"

struct ReaderLayout {
  int fontPt;
  int lineStep;
  int x[3];
  int verse;
};

// Chosen afresh for every drawing. An unknown quiz form reads the lower verse at the
// middle columns; a damaged size takes the nearest layout.
ReaderLayout ReaderLayoutFor(int gamenSize, int keisiki);

// How many phrases are shown after this many reading ticks.
inline int StagesFor(int yomiTick) { return yomiTick < 15 ? 1 : yomiTick < 30 ? 2 : 3; }

// The characters of the first `stages` stages: stage s in column s, each later column one
// pitch lower; a stage ends after an ideographic space or 9 characters, and the count runs
// on across stages.
std::vector<Glyph> ReaderGlyphs(const Text& verse, int stages, const ReaderLayout& layout);
