#pragma once
// The layout of the reader display and the characters of each stage of a reading.

#include <vector>

#include "game/board_layout.h"

struct ReaderLayout {
  int fontPt;
  int lineStep;
  int x[3];
  int verse;
  int shownH = 400;  // how far down the display is in sight, above the poem-number row
};

// Chosen afresh for every drawing. An unknown quiz form reads the lower verse at the
// middle columns; a damaged size takes the nearest layout.
ReaderLayout ReaderLayoutFor(int gamenSize, int keisiki);

// Raises each column whose last character would run out of sight (an eight-kana phrase
// in the second column) just far enough to end in sight, its pitch kept.
void KeepColumnsInSight(std::vector<Glyph>& glyphs, const ReaderLayout& layout);

// A small kana, which vertical type sets in the upper right of its cell; `ch` is one
// character's bytes.
bool IsSmallKana(const Text& ch);
// The point size of a small kana in a column of `pt` points.
int SmallKanaPt(int pt);

// How many phrases are shown after this many reading ticks.
inline int StagesFor(int yomiTick) { return yomiTick < 15 ? 1 : yomiTick < 30 ? 2 : 3; }

// The characters of the first `stages` stages: stage s in column s, each later column one
// pitch lower; a stage ends after an ideographic space or 9 characters, and the count runs
// on across stages. A small kana (ゃ, っ, ...) is set as vertical type sets it: smaller,
// in the upper right of its cell.
std::vector<Glyph> ReaderGlyphs(const Text& verse, int stages, const ReaderLayout& layout);
