#include "game/practice_reader_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/kimariji.h"
#include "tests/game/glyph_print.h"

inline void PrintTo(const PracticeGlyph& g, std::ostream* os) {
  PrintTo(g.glyph, os);
  if (g.kimariji) *os << "*";
}

namespace {

// The characters of `marked` then `rest` in one column from y0, the marked ones flagged.
std::vector<PracticeGlyph> Column(int x, int y0, int step, const char* marked, const char* rest) {
  std::vector<PracticeGlyph> out;
  for (auto [utf8, flag] : {std::pair{marked, true}, std::pair{rest, false}}) {
    Text t = sj(utf8);
    for (int k = 0; !Chr(t, k).empty(); ++k) {
      Text ch = Chr(t, k);
      int y = y0 + static_cast<int>(out.size()) * step;
      out.push_back({{x, y, ch}, flag && ch != kZenkakuSpace});
    }
  }
  return out;
}

std::vector<PracticeGlyph> Concat(std::vector<std::vector<PracticeGlyph>> parts) {
  std::vector<PracticeGlyph> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(PracticeReaderGlyphs, TheUpperVerseSyllableBySyllableInPhraseColumns) {
  ReaderLayout l = ReaderLayoutFor(3, 1);                        // x 74, 43, 12; pitch 36
  PracticeReading r = PracticeReadingOf(1, 1, UnreadPoems({}));  // あきの
  auto c1 = Column(74, 8, 36, "あきの", "たの　");
  auto c2 = Column(43, 44, 36, "", "かりほのいおの　");
  auto c3 = Column(12, 80, 36, "", "とまをあらみ　");
  struct Case {
    int shown;
    std::vector<PracticeGlyph> want;
  } cases[] = {
      {0, {}},
      {-1, {}},
      {1, {c1.begin(), c1.begin() + 1}},
      {4, {c1.begin(), c1.begin() + 4}},
      {5, c1},  // the phrase is whole: its space with it
      {6, Concat({c1, {c2.begin(), c2.begin() + 1}})},
      {17, Concat({c1, c2, {c3.begin(), c3.end() - 2}})},
      {18, Concat({c1, c2, c3})},
      {40, Concat({c1, c2, c3})},
  };
  for (const Case& c : cases) EXPECT_EQ(PracticeReaderGlyphs(r, c.shown, l), c.want) << c.shown;

  // Whole, it stands where the reading by phrases puts the same kana.
  std::vector<Glyph> whole;
  for (const PracticeGlyph& g : PracticeReaderGlyphs(r, 18, l)) whole.push_back(g.glyph);
  EXPECT_EQ(whole, ReaderGlyphs(r.verse, 3, l));
}

TEST(PracticeReaderGlyphs, MarksCrossPhrasesAndKeepSmallKana) {
  ReaderLayout l = ReaderLayoutFor(1, 1);  // x 62, 37, 12; pitch 28
  // あさぼらけ　あ: the kimariji runs into the second column, its space unmarked.
  PracticeReading dawn = PracticeReadingOf(31, 1, UnreadPoems({}));
  std::vector<PracticeGlyph> g = PracticeReaderGlyphs(dawn, 7, l);
  EXPECT_EQ(g, Concat({Column(62, 8, 28, "あさぼらけ　", ""), Column(37, 36, 28, "あ", "り")}));
  // After 64 and 39 are read it is decided at あさ.
  PracticeReading later = PracticeReadingOf(31, 1, UnreadPoems({64, 39}));
  EXPECT_EQ(PracticeReaderGlyphs(later, 3, l), Column(62, 8, 28, "あさ", "ぼ"));
  // こいすちょう: ちょ is one syllable of two characters, both in the column, the small ょ
  // smaller and to the right (11 points, a cell 6 pixels narrower than 16 points).
  PracticeReading love = PracticeReadingOf(41, 1, UnreadPoems({}));
  std::vector<PracticeGlyph> loveGlyphs = Column(62, 8, 28, "こい", "すちょ");
  loveGlyphs[4].glyph = {62 + 6, 8 + 4 * 28, sj("ょ"), 11};
  EXPECT_EQ(PracticeReaderGlyphs(love, 4, l), loveGlyphs);
}

TEST(PracticeReaderGlyphs, TheLowerVerseInItsTwoColumns) {
  ReaderLayout l = ReaderLayoutFor(1, 2);  // x 54, 18; pitch 28
  PracticeReading r = PracticeReadingOf(1, 2, UnreadPoems({}));
  EXPECT_EQ(PracticeReaderGlyphs(r, 14, l),
            Concat({Column(54, 8, 28, "わがころもでは　", ""),
                    Column(18, 36, 28, "", "つゆにぬれつつ　")}));
  // No poem, nothing shown.
  EXPECT_TRUE(PracticeReaderGlyphs(PracticeReadingOf(0, 2, {}), 14, l).empty());
}

// Every verse of the hundred, whole, stands in the display's columns as the phrase reading
// puts it, and in sight: an eight-kana phrase in the second column (77's あはむとぞおもふ)
// is raised just enough to end above the poem-number row.
TEST(PracticeReaderGlyphs, EveryVerseWholeAndInSight) {
  int raised = 0;
  for (int size : {1, 3}) {
    for (int keisiki : {1, 2}) {
      ReaderLayout l = ReaderLayoutFor(size, keisiki);
      const int cell = size == 3 ? 27 : 21;  // 20 and 16 points
      for (int n = 1; n <= 100; ++n) {
        PracticeReading r = PracticeReadingOf(n, keisiki, UnreadPoems({}));
        std::vector<PracticeGlyph> g = PracticeReaderGlyphs(r, 99, l);
        std::vector<Glyph> whole;
        int marked = 0;
        for (const PracticeGlyph& p : g) whole.push_back(p.glyph), marked += p.kimariji;
        std::vector<Glyph> byPhrases = ReaderGlyphs(r.verse, 3, l);
        raised += whole != byPhrases;
        KeepColumnsInSight(byPhrases, l);
        EXPECT_EQ(whole, byPhrases) << n;
        EXPECT_EQ(marked, KanaLength(r.kimariji)) << n;
        for (const Glyph& c : whole) {
          if (c.ch != kZenkakuSpace) {
            EXPECT_LE(c.y + cell, l.shownH) << n << " " << ToUtf8(c.ch);
          }
        }
      }
    }
  }
  EXPECT_EQ(ReaderLayoutFor(3, 2).shownH, 320) << "344, the number row, less the display's 24";
  EXPECT_EQ(ReaderLayoutFor(1, 2).shownH, 300) << "the display's own height";
  EXPECT_GT(raised, 0);
  // The glyphs of 77's lower verse at size 3: the second column starts 3 pixels higher.
  std::vector<PracticeGlyph> meet =
      PracticeReaderGlyphs(PracticeReadingOf(77, 2, UnreadPoems({})), 99, ReaderLayoutFor(3, 2));
  ASSERT_GT(meet.size(), 8u);
  EXPECT_EQ(ToUtf8(meet[8].glyph.ch), "あ");  // after われてもすゑに and its space
  EXPECT_EQ(meet[8].glyph.y, 36 + 8 - 3);
}

}  // namespace
