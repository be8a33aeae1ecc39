/*
 * Checks how a verse is laid out for the reader in vertical columns and how much of it is drawn at
 * a given moment. Window size and form select a ReaderLayout, the tick count selects one to three
 * stages, and ReaderGlyphs turns verse, stage count and layout into positioned glyphs. Each stage
 * has its own column, further left than the one before, and starts one row lower. Expected and
 * Concat build the wanted glyph lists by hand, and since vectors are compared, the drawing order
 * counts as well as the positions.
 */
#include "game/reader_layout.h"

#include <gtest/gtest.h>

#include "tests/game/glyph_print.h"

#include <string>
#include <vector>

#include "game/poems.h"
#include "game/strength.h"

namespace {

// The interval matters just for a form outside 1 to 4. For the others 999 is a value that must not
// come back: forms 1 and 3 tick every 300 ms times the strength and forms 2 and 4 every 400 ms
// times it, so strength 3 gives 900 and 1200.
TEST(ReaderLayout, BySizeAndForm) {
  struct Case {
    int gamenSize, keisiki, tsuyosa, interval;
    ReaderLayout want;
    int period;
  };
  const Case cases[] = {
      {1, 1, 3, 999, {16, 28, {62, 37, 12}, 1}, 900},
      {2, 3, 2, 999, {16, 28, {62, 37, 12}, 1}, 600},
      {1, 2, 3, 999, {16, 28, {54, 18, 0}, 2}, 1200},
      {2, 4, 1, 999, {16, 28, {54, 18, 0}, 2}, 400},
      {3, 1, 2, 999, {20, 36, {74, 43, 12}, 1}, 600},
      {3, 3, 5, 999, {20, 36, {74, 43, 12}, 1}, 1500},
      {3, 2, 2, 999, {20, 36, {68, 24, 0}, 2}, 800},
      {3, 4, 5, 999, {20, 36, {68, 24, 0}, 2}, 2000},
      // An unknown form keeps the size's font and the timer's period.
      {1, 5, 3, 777, {16, 28, {66, 40, 14}, 2}, 777},
      {3, 5, 3, 777, {20, 36, {66, 40, 14}, 2}, 777},
      {2, 0, 3, 123, {16, 28, {66, 40, 14}, 2}, 123},
      // A damaged size takes the nearest.
      {0, 1, 1, 999, {16, 28, {62, 37, 12}, 1}, 300},
      {7, 2, 1, 999, {20, 36, {68, 24, 0}, 2}, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.gamenSize) + " form " + std::to_string(c.keisiki));
    ReaderLayout l = ReaderLayoutFor(c.gamenSize, c.keisiki);
    EXPECT_EQ(l.fontPt, c.want.fontPt);
    EXPECT_EQ(l.lineStep, c.want.lineStep);
    EXPECT_EQ(l.x[0], c.want.x[0]);
    EXPECT_EQ(l.x[1], c.want.x[1]);
    EXPECT_EQ(l.x[2], c.want.x[2]);
    EXPECT_EQ(l.verse, c.want.verse);
    EXPECT_EQ(Strength(c.tsuyosa).ReadingTickMs(c.keisiki, c.interval), c.period);
  }
}

// Both sides of each threshold are checked. Tick 0 already gives one stage, so the first phrase
// shows at once, and the count stays at 3 however long the reading runs.
TEST(ReaderLayout, StagesGrowAtFifteenAndThirtyTicks) {
  EXPECT_EQ(StagesFor(0), 1);
  EXPECT_EQ(StagesFor(14), 1);
  EXPECT_EQ(StagesFor(15), 2);
  EXPECT_EQ(StagesFor(29), 2);
  EXPECT_EQ(StagesFor(30), 3);
  EXPECT_EQ(StagesFor(500), 3);
}

// One column of glyphs, going down from y0 by step. Chr is empty past the end of the text, which
// ends the loop. The glyph's point size keeps its default, so a small kana needs its entry
// replaced.
std::vector<Glyph> Expected(int x, int y0, int step, const char* utf8) {
  Text t = sj(utf8);
  std::vector<Glyph> out;
  for (int k = 0; !Chr(t, k).empty(); ++k) out.push_back({x, y0 + k * step, Chr(t, k)});
  return out;
}

std::vector<Glyph> Concat(std::vector<std::vector<Glyph>> parts) {
  std::vector<Glyph> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The space that closes a phrase is a glyph of that phrase's stage. Stages start at y 8, 44 and
// 80, one 36-pixel step apart.
TEST(ReaderGlyphs, UpperVerseOfPoemOneStageByStage) {
  ReaderLayout l = ReaderLayoutFor(3, 1);
  const Text& verse = UtaInit(1, l.verse);
  ASSERT_EQ(verse, sj("秋の田の　かり穂の庵の　苫をあらみ　"));
  std::vector<Glyph> s1 = Expected(74, 8, 36, "秋の田の　");
  std::vector<Glyph> s2 = Expected(43, 44, 36, "かり穂の庵の　");
  std::vector<Glyph> s3 = Expected(12, 80, 36, "苫をあらみ　");

  std::vector<Glyph> g = ReaderGlyphs(verse, StagesFor(14), l);
  EXPECT_EQ(g, s1);
  g = ReaderGlyphs(verse, StagesFor(15), l);
  EXPECT_EQ(g, Concat({s1, s2}));
  g = ReaderGlyphs(verse, StagesFor(30), l);
  EXPECT_EQ(g, Concat({s1, s2, s3}));
}

// This layout's third column is at x 0, and a lower verse has two phrases, so asking for a third
// stage must add no glyph there.
TEST(ReaderGlyphs, LowerVerseLeavesTheThirdStageEmpty) {
  ReaderLayout l = ReaderLayoutFor(1, 2);
  const Text& verse = UtaInit(1, l.verse);
  std::vector<Glyph> two = ReaderGlyphs(verse, 2, l);
  std::vector<Glyph> three = ReaderGlyphs(verse, 3, l);
  EXPECT_EQ(three, two);
  EXPECT_EQ(two, Concat({Expected(54, 8, 28, "わが衣手は　"), Expected(18, 36, 28, "露にぬれつつ　")}));
}

TEST(ReaderGlyphs, AFullStageWithoutASpaceHandsTheRestToTheNext) {
  // Twelve characters with no space: nine in stage 1, the count runs on into stage 2.
  Text verse = sj("あいうえおかきくけこさし");
  // A pitch of 10 makes the handover easy to follow: the tenth character opens the second column
  // at x 30, y 18, as a phrase after a space would.
  ReaderLayout l{16, 10, {50, 30, 10}, 1};
  std::vector<Glyph> g = ReaderGlyphs(verse, 3, l);
  EXPECT_EQ(g, Concat({Expected(50, 8, 10, "あいうえおかきくけ"), Expected(30, 18, 10, "こさし")}));
}

// Vertical type sets a small kana smaller and in the upper right of its cell, at the same
// pitch: こいすちょう keeps six cells, its ょ at 14 points (a 19-pixel cell) moved right by
// the 8 pixels a 20-point (27-pixel) cell is wider. Full-size kana stay as they are.
TEST(ReaderGlyphs, SmallKanaSitUpAndRightAtTheSamePitch) {
  ReaderLayout l = ReaderLayoutFor(3, 1);
  ASSERT_EQ(l.fontPt, 20);
  std::vector<Glyph> expected = Expected(74, 8, 36, "こいすちょう　");
  // ょ is the fifth glyph, so index 4: x is 82 and y is 152, the row a full-size kana would have.
  expected[4] = {74 + 8, 8 + 4 * 36, sj("ょ"), 14};
  EXPECT_EQ(ReaderGlyphs(sj("こいすちょう　"), 1, l), expected);
  for (const char* small : {"ぁ", "っ", "ゃ", "ゅ", "ゎ", "ッ", "ョ"})
    EXPECT_TRUE(IsSmallKana(sj(small))) << small;
  for (const char* full : {"よ", "つ", "ち", "ヨ", "　", "a"})
    EXPECT_FALSE(IsSmallKana(sj(full))) << full;
  // About seven tenths of the full size, in whole points: 20 gives 14 and 16 gives 11.
  EXPECT_EQ(SmallKanaPt(16), 11);
}

// Zero stages of a real verse and three stages of an empty one both give an empty list.
TEST(ReaderGlyphs, NoStagesDrawNothing) {
  ReaderLayout l = ReaderLayoutFor(1, 1);
  EXPECT_TRUE(ReaderGlyphs(UtaInit(1, 1), 0, l).empty());
  EXPECT_TRUE(ReaderGlyphs(Text(), 3, l).empty());
}

}  // namespace
