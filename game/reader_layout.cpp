#include "game/reader_layout.h"

#include "game/rounding.h"

ReaderLayout ReaderLayoutFor(int gamenSize, int keisiki) {
  const ScreenLayout& screen = LayoutFor(gamenSize);
  ReaderLayout l{screen.readerFontPt, screen.readerLineStep, {66, 40, 14}, 2};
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

int ReadingPeriodFor(int keisiki, int tsuyosa, int interval) {
  if (keisiki == 1 || keisiki == 3) return tsuyosa * 300;
  if (keisiki == 2 || keisiki == 4) return tsuyosa * 400;
  return interval;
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

int PointsToPixels(int pt) { return RoundHalfEven(pt * 96 / 72.0); }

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
