/*
 * Holds the measurements of the board and turns a verse into placed characters. CardColumnsFor
 * picks the verse and column offsets for a quiz form from one of two fixed layouts, and CardGlyphs
 * lays the characters out with them. KeepColumnsInCell then adjusts the finished list, and relies
 * on the glyphs of a column standing next to each other in it.
 */
#include "game/board_layout.h"

#include <algorithm>
#include <cmath>

#include "game/rounding.h"

// The initialisers are positional and must follow the field order of ScreenLayout: a field
// inserted there shifts the values after it.
const ScreenLayout& LayoutFor(int gamenSize) {
  static const ScreenLayout small{
      64, 120, 788, 550, 4, {0, 0, 664, 548}, {0, 0, 640, 480},
      {660, 0, 124, 550}, {8, 490, 730, 54}, {18, 18, 90, 300}, {10, 9, 110, 324},
      {18, 368, 93, 26}, {18, 452, 93, 26}, {18, 480, 93, 60},
      120, 60, 800, 600, 11, 13, false,
      {{37, 16, 0}, {44, 26, 8}},
      16, 28, {{62, 37, 12}, {54, 18, 0}},
      {6, 6}, {37, 96},
      {68, 350, 14, 13}, {86, 344, 35, 22}, {4, 396, 51, 21}, {57, 396, 25, 21}, {84, 396, 38, 21},
      {6, 417, 112, 35}, 10};
  static const ScreenLayout large{
      80, 160, 1000, 716, 0, {0, 0, 832, 716}, {0, 0, 802, 680},
      {830, 0, 160, 716}, {8, 652, 814, 60}, {20, 24, 120, 390}, {10, 17, 140, 328},
      {20, 368, 120, 22}, {20, 614, 120, 22}, {20, 642, 120, 70},
      200, 100, 800, 640, 14, 17, true,
      {{46, 20, 0}, {54, 32, 10}},
      20, 36, {{74, 43, 12}, {68, 24, 0}},
      {8, 8}, {52, 130},
      {82, 350, 14, 13}, {114, 344, 35, 22}, {16, 396, 51, 21}, {74, 396, 25, 21}, {104, 396, 47, 21},
      {14, 577, 132, 37}, 11};
  return IsLargeSize(gamenSize) ? large : small;
}

double FitScale(int areaW, int areaH) {
  // The menu bar and a title bar, as a desktop's frame adds them.
  constexpr int kMenuBar = 19, kTitleBar = 30;
  const ScreenLayout& l = LayoutFor(3);
  const double across = static_cast<double>(areaW) / l.clientW;
  const double down = static_cast<double>(areaH) / (l.clientH + kMenuBar + kTitleBar);
  // Cutting to hundredths keeps the window inside the area: 1920 x 1040 gives 1.92 across and 1040
  // / 765 = 1.359 down, hence 1.35.
  const double scale = std::floor(std::min(across, down) * 100) / 100;
  return std::max(1.0, scale);
}

CardColumns CardColumnsFor(int keisiki, int gamenSize) {
  const ScreenLayout& l = LayoutFor(gamenSize);
  auto columns = [](int verse, const int (&x)[3]) { return CardColumns{verse, {x[0], x[1], x[2]}}; };
  switch (keisiki) {
    case 1:
    case 3:
      return columns(2, l.cardX[0]);
    case 2:
    case 4:
      return columns(1, l.cardX[1]);
    default:
      return CardColumns{2, {48, 24, 0}};  // the same at every size
  }
}

int Col2DropFor(int lineStep) { return RoundHalfEven(lineStep * 1.6); }

void KeepColumnsInCell(std::vector<Glyph>& glyphs, int cellTop, int cellH, int fontPt) {
  const int cell = RoundHalfEven(fontPt * 96 / 72.0);
  for (std::size_t first = 0; first < glyphs.size();) {
    // A column is a run of glyphs at one x.
    std::size_t end = first;
    int lowest = -1;
    while (end < glyphs.size() && glyphs[end].x == glyphs[first].x) {
      if (glyphs[end].ch != kZenkakuSpace) lowest = std::max(lowest, glyphs[end].y);
      ++end;
    }
    // At 11 points a character is 15 pixels high, so one placed 112 below the top of a 120-pixel
    // cell ends at 127 and its column rises by 7. Spaces don't count, as they show nothing; a
    // column of spaces alone leaves `lowest` at -1 and stays put.
    const int over = lowest + cell - (cellTop + cellH);
    if (lowest >= 0 && over > 0)
      for (std::size_t k = first; k < end; ++k) glyphs[k].y -= over;
    first = end;
  }
}

std::vector<Glyph> CardGlyphs(const Text& verse, int x0, int y0, const CardColumns& columns,
                              int lineStep, int col2Drop) {
  std::vector<Glyph> glyphs;
  glyphs.reserve(24);
  static constexpr int kPlaces[3] = {9, 10, 10};
  int k = 0;
  for (int c = 0; c < 3; ++c) {
    int top = y0 + c * col2Drop;
    for (int m = 0; m < kPlaces[c]; ++m) {
      Text ch = Chr(verse, k++);
      if (!ch.empty()) glyphs.push_back({x0 + columns.x[c], top + m * lineStep, ch});
      // The space has already used its index in `k`, which runs on across the columns, so the next
      // column starts with the character after it.
      if (ch == kZenkakuSpace) break;
    }
  }
  return glyphs;
}
