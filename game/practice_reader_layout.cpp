#include "game/practice_reader_layout.h"

#include <algorithm>

std::vector<PracticeGlyph> PracticeReaderGlyphs(const PracticeReading& reading, int shown,
                                                const ReaderLayout& layout) {
  const auto& syllables = reading.syllables;
  int count = std::clamp(shown, 0, static_cast<int>(syllables.size()));
  // The verse as far as it is heard, phrase spaces in place, so that the reading by phrases
  // places it: the same columns and pitch whatever the verse.
  Text heard;
  int marked = 0;  // characters of the kimariji, from the start
  for (int i = 0; i < count; ++i) {
    heard += syllables[i].kana;
    bool phraseEnds = i + 1 == static_cast<int>(syllables.size()) ||
                      syllables[i + 1].phrase != syllables[i].phrase;
    if (i <= reading.decisive) marked = static_cast<int>(heard.size() / 2);
    if (phraseEnds) heard += kZenkakuSpace;
  }
  std::vector<PracticeGlyph> glyphs;
  int k = 0;
  // Kana run longer than the card texts: 8 kana in the second column would pass the
  // bottom of the display.
  std::vector<Glyph> placed = ReaderGlyphs(heard, 3, layout);
  KeepColumnsInSight(placed, layout);
  for (const Glyph& g : placed) {
    // ReaderGlyphs places the characters in order, so glyph k is character k of `heard`.
    glyphs.push_back({g, k < marked && g.ch != kZenkakuSpace});
    ++k;
  }
  return glyphs;
}
