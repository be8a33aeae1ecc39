// What the statistics window shows of the poems themselves: the poet and kimariji columns,
// the verses in the order they sound, and the poem chosen in the table, whole.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/stats/stats_window.h"
#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

class PoemViewTest : public DealtGameTest {
 protected:
  void SetUp() override {
    DealtGameTest::SetUp();
    z().study.StatsItem->Trigger();
    w = z().study.StatsWindow;
    ASSERT_NE(w, nullptr);
  }
  int PoemIn(int row) { return std::stoi(U8(w->PoemTable->CellText(row, 0))); }
  int RowOf(int poem) {
    for (int r = 0; r < w->PoemTable->RowCount(); ++r)
      if (PoemIn(r) == poem) return r;
    return -1;
  }
  TStatsWindow* w = nullptr;
};

TEST_F(PoemViewTest, PoetAndKimarijiFollowThePresentColumns) {
  std::vector<Text> headers = w->PoemTable->Headers();
  ASSERT_EQ(headers.size(), 12u);
  EXPECT_EQ(U8(headers[6]), "お手つき");
  EXPECT_EQ(U8(headers[11]), "決まり字後（秒）");  // the kimariji practice's, at the end
  EXPECT_EQ(U8(headers[7]), "作者");
  EXPECT_EQ(U8(headers[8]), "決まり字");
  struct Case {
    int poem;
    const char* poet;
    const char* kimariji;
  } cases[] = {{1, "天智天皇", "あきの"}, {44, "中納言朝忠", "おうこ"}, {87, "寂蓮法師", "む"},
               {100, "順徳院", "もも"}};
  for (const Case& c : cases) {
    int r = RowOf(c.poem);
    EXPECT_EQ(U8(w->PoemTable->CellText(r, 7)), c.poet);
    EXPECT_EQ(U8(w->PoemTable->CellText(r, 8)), c.kimariji);
  }
}

// Beside the kimariji, the same in romaji, as it sounds: a particle inside a phrase (wa),
// a long vowel however the kana write it (おう, おお), a kimariji running into the second
// phrase. The column sorts as letters do.
TEST_F(PoemViewTest, TheKimarijiInRomajiStandBesideTheKana) {
  EXPECT_EQ(U8(w->PoemTable->Headers()[9]), "ローマ字");
  const struct {
    int poem;
    const char* romaji;
  } cases[] = {{35, "hitowa"},        {93, "yononakawa"}, {44, "\u014Dko"},
               {60, "\u014De"},        {31, "asaborake a"}, {87, "mu"}};
  for (const auto& c : cases) EXPECT_EQ(w->PoemTable->CellUtf8(RowOf(c.poem), 9), c.romaji);
  std::string least = w->PoemTable->CellUtf8(0, 9);
  for (int r = 1; r < 100; ++r) least = std::min(least, w->PoemTable->CellUtf8(r, 9));
  w->PoemTable->ClickHeader(9);
  EXPECT_EQ(w->PoemTable->CellUtf8(0, 9), least);
}

TEST_F(PoemViewTest, KimarijiSortByLengthAndVersesByTheirSound) {
  w->PoemTable->ClickHeader(8);
  std::set<std::string> first;
  for (int r = 0; r < 7; ++r) first.insert(U8(w->PoemTable->CellText(r, 8)));
  EXPECT_EQ(first, (std::set<std::string>{"む", "す", "め", "ふ", "さ", "ほ", "せ"}));
  for (int r = 1; r < 100; ++r)
    EXPECT_LE(KanaLength(w->PoemTable->CellText(r - 1, 8)),
              KanaLength(w->PoemTable->CellText(r, 8)))
        << "row " << r;
  w->PoemTable->ClickHeader(8);  // the longest first: the six of six sounds
  EXPECT_EQ(KanaLength(w->PoemTable->CellText(5, 8)), 6);
  EXPECT_EQ(KanaLength(w->PoemTable->CellText(6, 8)), 5);

  w->PoemTable->ClickHeader(1);
  for (int r = 1; r < 100; ++r)
    EXPECT_LT(KanaOf(PoemIn(r - 1)).recited, KanaOf(PoemIn(r)).recited) << "row " << r;
  // 秋の田の (あきのたの) among the あ phrases, 奥山に (おくやまに) after 大江山 (おおえやま).
  EXPECT_LT(RowOf(1), RowOf(3));
  EXPECT_LT(RowOf(60), RowOf(5));
  EXPECT_LT(RowOf(5), RowOf(26));
}

TEST_F(PoemViewTest, PoetsSortByTheirNames) {
  w->PoemTable->ClickHeader(7);
  // Whatever the collation, names that start alike lie together: the four 中納言 of
  // poems 6, 16, 27 and 44, far apart in the poems' order.
  std::vector<int> rows;
  for (int r = 0; r < 100; ++r)
    if (U8(w->PoemTable->CellText(r, 7)).starts_with("中納言")) rows.push_back(r);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows.back() - rows.front(), 3);
}

TEST_F(PoemViewTest, AChosenPoemIsShownWholeWithItsKimarijiMarked) {
  PoemView& v = *w->ChosenPoem;
  EXPECT_EQ(v.Poem(), 0);
  EXPECT_TRUE(tk::test::IsShown(v.NumberLabel));
  EXPECT_FALSE(tk::test::IsShown(v.UpperText));

  w->PoemTable->ClickRow(RowOf(44));
  EXPECT_EQ(v.Poem(), 44);
  EXPECT_EQ(U8(v.NumberLabel->Caption()), "第44番");
  EXPECT_EQ(U8(v.PoetLabel->Caption()), "中納言朝忠");
  EXPECT_EQ(U8(v.UpperText->Shown()), "逢ふことの\n絶えてしなくは\nなかなかに");
  EXPECT_EQ(U8(v.UpperText->Marked()), "");
  EXPECT_EQ(U8(v.UpperKana->Shown()), "あふことの\nたえてしなくは\nなかなかに");
  EXPECT_EQ(U8(v.RecitedKana->Shown()), "おうことの\nたえてしなくは\nなかなかに");
  EXPECT_EQ(U8(v.RecitedKana->Marked()), "おうこ");
  EXPECT_EQ(U8(v.LowerText->Shown()), "人をも身をも\n恨みざらまし");
  EXPECT_EQ(U8(v.LowerKana->Marked()), "ひとを");
  EXPECT_EQ(U8(v.KimarijiText->Shown()), "上の句　おうこ（3字）\n下の句　ひとを（3字）");
  // Both verses as recited in romaji, a phrase a line, their kimariji marked alike.
  EXPECT_EQ(v.UpperRomaji->ShownUtf8(), "\u014Dkotono\ntaeteshinakuwa\nnakanakani");
  EXPECT_EQ(v.UpperRomaji->MarkedUtf8(), "\u014Dko");
  EXPECT_EQ(v.LowerRomaji->ShownUtf8(), "hitoomomiomo\nuramizaramashi");
  EXPECT_EQ(v.LowerRomaji->MarkedUtf8(), "hitoo");
  EXPECT_TRUE(tk::test::IsShown(v.UpperRomaji));
  EXPECT_TRUE(tk::test::IsShown(v.PoetLabel));
  EXPECT_TRUE(tk::test::IsShown(v.UpperText));
  EXPECT_TRUE(tk::test::IsShown(v.LowerKana));
  // The game's faces: brush writing for the verses, the textbook hand for the kana.
  EXPECT_EQ(tk::test::DrawnFamily(v.UpperText->GetFont().face), "KouzanBrushFontGyousyo");
  EXPECT_EQ(tk::test::DrawnFamily(v.RecitedKana->GetFont().face), "Klee One");
  EXPECT_EQ(tk::test::DrawnFamily(v.PoetLabel->GetFont().face), "AoyagiSosekiFont2");

  // A kimariji that runs past the first phrase is marked on into the second.
  w->PoemTable->ClickRow(RowOf(31));
  EXPECT_EQ(U8(v.RecitedKana->Marked()), "あさぼらけあ");
  EXPECT_EQ(U8(v.LowerKana->Marked()), "よし");
  EXPECT_EQ(v.UpperRomaji->MarkedUtf8(), "asaborakea");
  // Sorting keeps the poem shown; the next choice is the row now in that place.
  w->PoemTable->ClickHeader(8);
  EXPECT_EQ(v.Poem(), 31);
  w->PoemTable->ClickRow(0);
  EXPECT_EQ(v.Poem(), PoemIn(0));
  EXPECT_EQ(KanaLength(UpperKimariji(v.Poem())), 1);
  // The arrow keys walk the table, and the poem shown goes with them.
  tk::test::ShowActive(w);
  w->PoemTable->SetFocus();
  tk::test::PressArrow(w->PoemTable, tk::test::Arrow::Down);
  EXPECT_EQ(w->PoemTable->ChosenRow(), 1);
  EXPECT_EQ(v.Poem(), PoemIn(1));
  // The rows shown anew drop the choice, not the poem shown.
  const int shown = v.Poem();
  w->Refresh();
  EXPECT_EQ(w->PoemTable->ChosenRow(), -1);
  EXPECT_EQ(v.Poem(), shown);
}

}  // namespace
