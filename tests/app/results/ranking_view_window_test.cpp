// What the player sees of the ranking: the list opens at its first line, and a strength
// that only a damaged settings file can hold names nothing that fails.
#include <fstream>

#include "records/record_format.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"

TEST_F(DealtGameTest, RankingListOpensAtItsFirstLine) {
  SeisekiTable stored;
  for (int i = 1; i <= 100; ++i) {
    stored[i].Name = sj("記") + IntText(i);
    stored[i].Point = 200 - i;
  }
  std::ofstream(Folder() / "Data" / "記録.dat", std::ios::binary) << FormatRecords(stored);
  TestPosition(z().match).PointA = 10;
  z().resultsScreen.SBtnResClick(nullptr);
  tk::test::SelectPage(z().resultsScreen.PConRes, 1);  // the ranking sheet, shown and filled
  ASSERT_EQ(z().resultsScreen.MemoR->Count(), 100);
  EXPECT_EQ(z().resultsScreen.MemoR->TopLine(), 0);
  tk::test::SelectPage(z().resultsScreen.PConRes, 0);
  tk::test::SelectPage(z().resultsScreen.PConRes,
                       1);  // filled again while it was scrolled nowhere else
  EXPECT_EQ(z().resultsScreen.MemoR->TopLine(), 0);
}

TEST_F(DealtGameTest, StrengthOutsideItsRangeNamesTheNearest) {
  const struct {
    int tsuyosa;
    const char* name;
  } cases[] = {{0, "神様"}, {-4, "神様"}, {7, "赤ちゃん"}, {99, "赤ちゃん"}};
  // Past the weakest, the control panel's last item ("赤ちゃん") takes over in the new game.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tsuyosa);
    tk::ShownBoxes().clear();
    z().Cpanel->RGrpFight->SetItemIndex(2);  // the panel as at start-up
    z().options.Tsuyosa = c.tsuyosa;
    z().options.Taisen = 0;
    tk::test::Click(z().side.BtnHuda);
    EXPECT_EQ(U8(z().strip.LabelF->Caption()), c.name);
    z().resultsScreen.SBtnResClick(nullptr);
    EXPECT_EQ(U8(z().resultsScreen.EditN->GetText()), std::string("対[") + c.name + "]戦／");
    tk::test::Click(z().resultsScreen.BtnReturn);
    EXPECT_TRUE(tk::ShownBoxes().empty()) << tk::ShownBoxes().front().text;
  }
}
