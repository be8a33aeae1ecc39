#include "game/reader_layout.h"

#include <algorithm>

#include "game/rounding.h"

namespace {

// The top of the row under the reader display (歌番号, the poem number, 保存) in the side
// panel, which stands above the display where the display reaches down to it.
constexpr int kNumberRowTop = 344;

int PointsToPixels(int pt) { return RoundHalfEven(pt * 96 / 72.0); }

}  // namespace

ReaderLayout ReaderLayoutFor(int gamenSize, int keisiki) {
  const ScreenLayout& screen = LayoutFor(gamenSize);
  ReaderLayout l{screen.readerFontPt, screen.readerLineStep, {66, 40, 14}, 2,
                 std::min(screen.iu.h, kNumberRowTop - screen.iu.y)};
  auto take = [&l](const int (&x)[3]) { l.x[0] = x[0], l.x[1] = x[1], l.x[2] = x[2]; };
  if (keisiki == 1 || keisiki == 3) {
    l.verse = 1;
    take(screen.readerX[0]);
  } else if (keisiki == 2 || keisiki == 4) {
    l.verse = 2;
    take(screen.readerX[1]);
  }
  return l;
}

bool IsSmallKana(const Text& ch) {
  static const Text small = sj("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ");
  if (ch.size() != 2) return false;
  for (std::size_t at = 0; at + 1 < small.size(); at += 2)
    if (small.compare(at, 2, ch) == 0) return true;
  return false;
}

// Seven tenths of the size: in the brush faces a small kana's glyph is nearly as large as
// the full one, so the size, not the face, makes it small.
int SmallKanaPt(int pt) { return RoundHalfEven(pt * 0.7); }

namespace {

// A small kana's smaller cell put in the upper right of the full one.
Glyph Placed(int x, int y, const Text& ch, int pt) {
  if (!IsSmallKana(ch)) return {x, y, ch};
  const int small = SmallKanaPt(pt);
  return {x + PointsToPixels(pt) - PointsToPixels(small), y, ch, small};
}

}  // namespace

std::vector<Glyph> ReaderGlyphs(const Text& verse, int stages, const ReaderLayout& layout) {
  std::vector<Glyph> glyphs;
  int k = 0;
  for (int s = 0; s < stages && s < 3; ++s) {
    for (int j = 0; j < 9; ++j) {
      Text ch = Chr(verse, k++);
      if (!ch.empty())
        glyphs.push_back(Placed(layout.x[s], 8 + (j + s) * layout.lineStep, ch, layout.fontPt));
      if (ch == kZenkakuSpace) break;
    }
  }
  return glyphs;
}

void KeepColumnsInSight(std::vector<Glyph>& glyphs, const ReaderLayout& layout) {
  const int cell = PointsToPixels(layout.fontPt);
  // A small kana stands right of its column's x, inside the cell.
  auto inColumn = [cell](const Glyph& g, int x) { return g.x >= x && g.x < x + cell; };
  for (int column : layout.x) {
    int lowest = -1;
    for (const Glyph& g : glyphs)
      if (inColumn(g, column) && g.ch != kZenkakuSpace) lowest = std::max(lowest, g.y);
    const int over = lowest + cell - layout.shownH;
    if (lowest < 0 || over <= 0) continue;
    for (Glyph& g : glyphs)
      if (inColumn(g, column)) g.y -= over;
  }
}
