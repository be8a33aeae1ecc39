#pragma once
// The window layout for each screen size and the place of every character drawn on a card.

#include <vector>

#include "toolkit/text.h"

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Offset {
  int dx = 0, dy = 0;
};

// Every value that depends on the screen size. Index [0] of the column tables is for the
// quiz forms that read the upper verse (1 and 3), [1] for those that read the lower one.
struct ScreenLayout {
  int cellW, cellH;
  int clientW, clientH, clientLeft;
  Box panelMain;  // size only
  Box ig;         // size only
  Box panelSub, panelG, iu, bevel2, btnStart, btnHuda, btnExit;
  int panelKeyX, panelKeyY;
  int boardW, boardH;
  int boardFontPt;
  int lineStep;
  bool showImgS;
  int cardX[2][3];  // the card's three text columns, right to left
  int readerFontPt;
  int readerLineStep;
  int readerX[2][3];  // the reader display's three stages, right to left
  Offset cursorA, cursorB;  // the players' sprites inside a cell
  // The side panel's rows under the reader: at the small sizes the panel is narrower than
  // the rows as designed, so they stand further left there, ending inside it.
  Box labelN, sBtext, btnAns, sBtnRes, btnPrn;
  // The romaji under the reader display, when switched on: between the buttons under it
  // (and at 松 the illustration) and 新歌会, three phrases high, in a face of this height.
  Box readerRomaji;
  int readerRomajiPx;
};

// Which of the two layouts a screen size takes: sizes 1 and 2 share one, and a size
// outside 1..3 (only a damaged settings file holds one) takes the nearest.
inline bool IsLargeSize(int gamenSize) { return gamenSize >= 3; }
const ScreenLayout& LayoutFor(int gamenSize);

// 画面に合わせる: the scale at which the 松 window (its client, menu bar and a frame's title
// bar) fills as much of a work area of `areaW` x `areaH` pixels as it can, whole, in
// hundredths, rounded down; 1 where it fits only at 1 or less.
double FitScale(int areaW, int areaH);

// Which verse the cards show and the x offsets of their three columns.
struct CardColumns {
  int verse;
  int x[3];
};
CardColumns CardColumnsFor(int keisiki, int gamenSize);

// One character to draw at a point.
struct Glyph {
  int x, y;
  Text ch;
  int pt = 0;  // a point size of its own (a small kana in vertical text), or 0
  bool operator==(const Glyph&) const = default;
};

// The second column of a card starts lower by LineStep x 1.6, rounded.
int Col2DropFor(int lineStep);

// The characters of one card: up to three columns, column 1 on the right; a column ends
// after an ideographic space or when it is full (9, 10 and 10 characters). Characters past
// the end of the verse draw nothing and are left out.
std::vector<Glyph> CardGlyphs(const Text& verse, int x0, int y0, const CardColumns& columns,
                              int lineStep, int col2Drop);
// Raises each column of a card whose last character, in a face of `fontPt` points, would
// run past the bottom of its cell (`cellTop` + `cellH`: a phrase of eight characters in
// the second column) just far enough to end inside it, its pitch kept.
void KeepColumnsInCell(std::vector<Glyph>& glyphs, int cellTop, int cellH, int fontPt);
