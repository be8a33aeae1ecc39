#include "game/reader_layout.h"

ReaderLayout ReaderLayoutFor(int gamenSize, int keisiki, int tsuyosa, int interval) {
  bool large = gamenSize >= 3;  // a damaged size takes the nearest layout
  ReaderLayout l{large ? 20 : 16, large ? 36 : 28, {66, 40, 14}, 2, interval};
  if (keisiki == 1 || keisiki == 3) {
    l.verse = 1;
    l.interval = tsuyosa * 300;
    if (large) l.x[0] = 74, l.x[1] = 43, l.x[2] = 12;
    else l.x[0] = 62, l.x[1] = 37, l.x[2] = 12;
  } else if (keisiki == 2 || keisiki == 4) {
    l.verse = 2;
    l.interval = tsuyosa * 400;
    if (large) l.x[0] = 68, l.x[1] = 24, l.x[2] = 0;
    else l.x[0] = 54, l.x[1] = 18, l.x[2] = 0;
  }
  return l;
}

std::vector<Glyph> ReaderGlyphs(const Text& verse, int stages, const ReaderLayout& layout) {
  std::vector<Glyph> glyphs;
  int k = 0;
  for (int s = 0; s < stages && s < 3; ++s) {
    for (int j = 0; j < 9; ++j) {
      Text ch = Chr(verse, k++);
      if (!ch.empty()) glyphs.push_back({layout.x[s], 8 + (j + s) * layout.lineStep, ch});
      if (ch == kZenkakuSpace) break;
    }
  }
  return glyphs;
}
