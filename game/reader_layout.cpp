#include "game/reader_layout.h"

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
