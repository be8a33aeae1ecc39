#include "game/board_layout.h"

#include <gtest/gtest.h>

#include "tests/game/glyph_print.h"

#include <string>
#include <vector>

#include "game/poems.h"

namespace {

// Field-by-field, so that a difference names the field.
void ExpectSameLayout(const ScreenLayout& a, const ScreenLayout& b) {
  // None of these checks stops the function, so one run reports each field that differs. The
  // caller's SCOPED_TRACE tells which pair of sizes was compared.
  EXPECT_EQ(a.cellW, b.cellW);
  EXPECT_EQ(a.cellH, b.cellH);
  EXPECT_EQ(a.clientW, b.clientW);
  EXPECT_EQ(a.clientH, b.clientH);
  EXPECT_EQ(a.boardW, b.boardW);
  EXPECT_EQ(a.boardH, b.boardH);
  EXPECT_EQ(a.boardFontPt, b.boardFontPt);
  EXPECT_EQ(a.lineStep, b.lineStep);
  EXPECT_EQ(a.showImgS, b.showImgS);
}

TEST(BoardLayout, CellSizeBySize) {
  EXPECT_EQ(LayoutFor(1).cellW, 64);
  EXPECT_EQ(LayoutFor(1).cellH, 120);
  EXPECT_EQ(LayoutFor(2).cellW, 64);
  EXPECT_EQ(LayoutFor(2).cellH, 120);
  EXPECT_EQ(LayoutFor(3).cellW, 80);
  EXPECT_EQ(LayoutFor(3).cellH, 160);
}

TEST(BoardLayout, SizesOneAndTwoShareALayoutAndOutsideSizesTakeTheNearest) {
  {
    SCOPED_TRACE("size 2 against size 1");
    ExpectSameLayout(LayoutFor(2), LayoutFor(1));
  }
  {
    SCOPED_TRACE("size 0 against size 1");
    ExpectSameLayout(LayoutFor(0), LayoutFor(1));
  }
  {
    SCOPED_TRACE("size -3 against size 1");
    ExpectSameLayout(LayoutFor(-3), LayoutFor(1));
  }
  {
    SCOPED_TRACE("size 7 against size 3");
    ExpectSameLayout(LayoutFor(7), LayoutFor(3));
  }
  // Guards the comparisons above, which would also pass if all sizes shared a single layout.
  EXPECT_NE(LayoutFor(1).lineStep, LayoutFor(3).lineStep);
}

// 画面に合わせる: the 松 window (1000 x 716, a 19-pixel menu bar and a 30-pixel title bar)
// at the largest scale, in hundredths, that fits the work area; never below 1.
TEST(BoardLayout, FitScaleIsTheLargestThatFitsTheWorkArea) {
  struct Case {
    int w, h;
    double scale;
  } cases[] = {
      {1920, 1080, 1.41},  // the height decides: 1080 / 765
      {2560, 1440, 1.88},  {3840, 2160, 2.82}, {1280, 800, 1.04},
      {1366, 768, 1.0},    // fits at 1.003: no hundredth larger
      {2000, 3000, 2.0},   // a tall screen: the width decides
      {1024, 700, 1.0},    {0, 0, 1.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FitScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(BoardLayout, SecondColumnDropIsLineStepTimesOnePointSixRounded) {
  EXPECT_EQ(Col2DropFor(13), 21);  // 20.8
  EXPECT_EQ(Col2DropFor(17), 27);  // 27.2
  // Ties the layouts to the formula: a drop of 21 fits a line step of 13, since 12 would give 19
  // and 14 would give 22.
  EXPECT_EQ(Col2DropFor(LayoutFor(1).lineStep), 21);
  EXPECT_EQ(Col2DropFor(LayoutFor(3).lineStep), 27);
  EXPECT_EQ(Col2DropFor(5), 8);    // exactly 8.0
  EXPECT_EQ(Col2DropFor(10), 16);  // exactly 16.0
}

TEST(BoardLayout, CardColumnsByFormAndSize) {
  struct Case {
    int keisiki, gamenSize, verse, x0, x1, x2;
  };
  // Forms 1 and 3 take verse 2, forms 2 and 4 take verse 1 with a third column set in from the
  // edge. Forms 0 and 5 fall back to 48, 24, 0 whatever the size. The last two rows show that an
  // outside size is clamped here too, 0 to 1 and 7 to 3.
  const Case cases[] = {
      {1, 1, 2, 37, 16, 0},  {1, 2, 2, 37, 16, 0}, {1, 3, 2, 46, 20, 0},
      {3, 1, 2, 37, 16, 0},  {3, 2, 2, 37, 16, 0}, {3, 3, 2, 46, 20, 0},
      {2, 1, 1, 44, 26, 8},  {2, 2, 1, 44, 26, 8}, {2, 3, 1, 54, 32, 10},
      {4, 1, 1, 44, 26, 8},  {4, 2, 1, 44, 26, 8}, {4, 3, 1, 54, 32, 10},
      {0, 1, 2, 48, 24, 0},  {5, 1, 2, 48, 24, 0}, {5, 3, 2, 48, 24, 0},
      {1, 0, 2, 37, 16, 0},  {2, 7, 1, 54, 32, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.keisiki) + " size " + std::to_string(c.gamenSize));
    CardColumns cc = CardColumnsFor(c.keisiki, c.gamenSize);
    EXPECT_EQ(cc.verse, c.verse);
    EXPECT_EQ(cc.x[0], c.x0);
    EXPECT_EQ(cc.x[1], c.x1);
    EXPECT_EQ(cc.x[2], c.x2);
  }
}

// The glyphs of poem n's verse on a card of this form and size, at (x0, y0).
std::vector<Glyph> CardOf(int poem, int keisiki, int gamenSize, int x0, int y0) {
  // The form decides both which verse is fetched and where its columns stand, so the two cannot
  // disagree.
  CardColumns cc = CardColumnsFor(keisiki, gamenSize);
  const ScreenLayout& l = LayoutFor(gamenSize);
  return CardGlyphs(UtaInit(poem, cc.verse), x0, y0, cc, l.lineStep, Col2DropFor(l.lineStep));
}

// Tells columns apart by x alone, which needs distinct column offsets. The drawing order within
// the column is kept.
std::vector<Glyph> Column(const std::vector<Glyph>& glyphs, int x) {
  std::vector<Glyph> out;
  for (const Glyph& g : glyphs)
    if (g.x == x) out.push_back(g);
  return out;
}

// One column running down from y0, a character per step. An empty Chr marks the end of the text;
// the full-width space is a character like any other and gets its own glyph.
std::vector<Glyph> Expected(int x, int y0, int step, const char* utf8) {
  Text t = sj(utf8);
  std::vector<Glyph> out;
  for (int k = 0; !Chr(t, k).empty(); ++k) out.push_back({x, y0 + k * step, Chr(t, k)});
  return out;
}

TEST(CardGlyphs, LowerVerseOfPoemOneAtSizeThree) {
  std::vector<Glyph> g = CardOf(1, 1, 3, 0, 4);
  std::vector<Glyph> want = Expected(46, 4, 17, "わが衣手は　");
  // The second column starts at 31, the card's top of 4 plus a drop of 27 for line step 17.
  std::vector<Glyph> col2 = Expected(20, 31, 17, "露にぬれつつ　");
  want.insert(want.end(), col2.begin(), col2.end());
  // Compares the order as well: the first column's glyphs come before the second's.
  EXPECT_EQ(g, want);
}

TEST(CardGlyphs, ColumnsFollowTheCardOrigin) {
  // The same card in another slot moves every glyph by the slot's origin.
  std::vector<Glyph> at0 = CardOf(1, 1, 3, 0, 4);
  std::vector<Glyph> moved = CardOf(1, 1, 3, 160, 168);
  ASSERT_EQ(moved.size(), at0.size());
  for (std::size_t i = 0; i < at0.size(); ++i) {
    EXPECT_EQ(moved[i].x, at0[i].x + 160);
    // The tops are 4 and 168, hence 164, while x moves by the full 160.
    EXPECT_EQ(moved[i].y, at0[i].y + 164);
    EXPECT_EQ(moved[i].ch, at0[i].ch);
  }
}

TEST(CardGlyphs, UpperVerseOfPoemFourFillsThreeColumns) {
  // Size 2 is left out because it shares its layout with size 1.
  for (int size : {1, 3}) {
    SCOPED_TRACE("size " + std::to_string(size));
    const ScreenLayout& l = LayoutFor(size);
    CardColumns cc = CardColumnsFor(2, size);
    int drop = Col2DropFor(l.lineStep);
    std::vector<Glyph> g = CardOf(4, 2, size, 10, 20);
    EXPECT_EQ(Column(g, 10 + cc.x[0]), Expected(10 + cc.x[0], 20, l.lineStep, "田子の浦に　"));
    EXPECT_EQ(Column(g, 10 + cc.x[1]),
              Expected(10 + cc.x[1], 20 + drop, l.lineStep, "うちいでてみれば　"));
    EXPECT_EQ(Column(g, 10 + cc.x[2]), Expected(10 + cc.x[2], 20 + 2 * drop, l.lineStep, "白妙の　"));
    // Each count includes the space that closes the column. The total also proves that no glyph
    // lies outside the three columns checked above.
    EXPECT_EQ(g.size(), 6u + 9u + 4u);
  }
}

// An eight-character phrase in the second column ran onto the card below (off the board in
// the bottom row): such a column is raised just enough to end in its cell, the others stay.
TEST(CardGlyphs, EveryColumnEndsInsideItsCell) {
  int raised = 0;
  for (int size : {1, 3}) {
    const ScreenLayout& l = LayoutFor(size);
    const int cell = size == 3 ? 19 : 15;  // 14 and 11 points
    for (int form = 1; form <= 2; ++form)
      for (int poem = 1; poem <= 100; ++poem) {
        std::vector<Glyph> g = CardOf(poem, form, size, 0, 4);
        const std::vector<Glyph> given = g;
        KeepColumnsInCell(g, 0, l.cellH, l.boardFontPt);
        raised += g != given;
        for (const Glyph& c : g) {
          if (c.ch == kZenkakuSpace) continue;
          EXPECT_LE(c.y + cell, l.cellH) << poem << " " << ToUtf8(c.ch);
          EXPECT_GE(c.y, 4) << poem;
        }
      }
  }
  EXPECT_GT(raised, 0);
  // 田子の浦に: うちいでてみれば at size 1 ends at 4 + 21 + 7 x 13 + 15 = 131, 11 too low.
  std::vector<Glyph> g = CardOf(4, 2, 1, 0, 4);
  KeepColumnsInCell(g, 0, 120, 11);
  const CardColumns cc = CardColumnsFor(2, 1);
  EXPECT_EQ(Column(g, cc.x[1]), Expected(cc.x[1], 4 + 21 - 11, 13, "うちいでてみれば　"));
  EXPECT_EQ(Column(g, cc.x[0]), Column(CardOf(4, 2, 1, 0, 4), cc.x[0])) << "田子の浦に stays";
}

TEST(CardGlyphs, PoemSixtyFiveLeavesOnlyItsLastSpaceForTheThirdColumn) {
  const ScreenLayout& l = LayoutFor(1);
  CardColumns cc = CardColumnsFor(1, 1);
  int drop = Col2DropFor(l.lineStep);
  std::vector<Glyph> g = CardOf(65, 1, 1, 0, 0);
  std::vector<Glyph> col3 = Column(g, cc.x[2]);
  // The lone space sits two drops down, at y 42 for this size, even though nothing visible is
  // drawn there.
  EXPECT_EQ(col3, (std::vector<Glyph>{{cc.x[2], 2 * drop, Text(kZenkakuSpace)}}));
}

TEST(CardGlyphs, ColumnsBreakWhenFullWithoutASpace) {
  // Twenty-five characters with no space: 9, then 10, then the column of 10 is cut short.
  const char* nine = "あいうえおかきくけ";
  const char* ten = "こさしすせそたちつて";
  const char* six = "となにぬねの";
  Text verse = sj(std::string(nine) + ten + six);
  CardColumns cc{2, {30, 15, 0}};
  std::vector<Glyph> g = CardGlyphs(verse, 100, 200, cc, 13, 21);
  // The offsets 30, 15 and 0 count from x 100, giving columns at 130, 115 and 100. Each starts 21
  // lower than the one before: 200, 221, 242.
  std::vector<Glyph> want = Expected(130, 200, 13, nine);
  for (const Glyph& e : Expected(115, 221, 13, ten)) want.push_back(e);
  for (const Glyph& e : Expected(100, 242, 13, six)) want.push_back(e);
  EXPECT_EQ(g, want);
}

TEST(CardGlyphs, ThirdColumnHoldsAtMostTenCharacters) {
  Text verse;
  for (int k = 0; k < 40; ++k) verse += sj("か");
  CardColumns cc{1, {30, 15, 0}};
  std::vector<Glyph> g = CardGlyphs(verse, 0, 0, cc, 13, 21);
  // 9 + 10 + 10 characters fit; the other 11 of the 40 are dropped rather than run on below the
  // card.
  EXPECT_EQ(g.size(), 29u);
  EXPECT_EQ(Column(g, 0).size(), 10u);
}

TEST(CardGlyphs, SpaceInTheNinthPlaceEndsTheFirstColumnOnce) {
  // A space that is also the ninth character must not make the second column skip.
  Text verse = sj("あいうえおかきく　けこ　");
  CardColumns cc{1, {30, 15, 0}};
  // Two reasons to break meet at the ninth character, the space and the full column. Counting both
  // would put the last three characters in the third column.
  std::vector<Glyph> g = CardGlyphs(verse, 0, 0, cc, 10, 16);
  EXPECT_EQ(Column(g, 30).size(), 9u);
  EXPECT_EQ(Column(g, 15), Expected(15, 16, 10, "けこ　"));
  EXPECT_TRUE(Column(g, 0).empty());
}

TEST(CardGlyphs, EmptyVerseDrawsNothing) {
  CardColumns cc{1, {30, 15, 0}};
  EXPECT_TRUE(CardGlyphs(Text(), 0, 0, cc, 13, 21).empty());
}

}  // namespace
