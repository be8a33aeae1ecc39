#pragma once
// 決まり字練習 on the reader display: the verse written a syllable at a time in the same
// phrase columns, faces and sizes as a reading by phrases.
#include <vector>

#include "game/practice_reading.h"
#include "game/reader_layout.h"

struct PracticeGlyph {
  Glyph glyph;
  bool kimariji;  // one of the characters that decide the poem, marked once the reading ends
  bool operator==(const PracticeGlyph&) const = default;
};

// The characters of the first `shown` syllables of `reading` (0 and less: none; past the
// end: the whole verse), placed as ReaderGlyphs places the whole phrases: phrase p in
// column p, each later column one pitch lower, but never running out of sight below. A
// phrase's closing space is placed once its last syllable is shown.
std::vector<PracticeGlyph> PracticeReaderGlyphs(const PracticeReading& reading, int shown,
                                                const ReaderLayout& layout);
