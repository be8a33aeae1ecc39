// The range and order panel: shown from the menu, dealing and closing on a changed
// selection, closing without a deal on its background, staying open otherwise.
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"

namespace {

class RangePanelTest : public DealtGameTest {
 protected:
  void SetUp() override {
    DealtGameTest::SetUp();
    TestPosition(z().match).QuesNo = 9;  // a new game sets it back to 1
    z().menus.N18->Trigger();
    ASSERT_TRUE(z().range.PnlOfSet->Visible());
  }
  bool NewGameRan() { return z().match.State().QuesNo == 1; }
  static bool Ascending(const Array<int, 1, 100>& a) {
    for (int s = 2; s <= 40; ++s)
      if (a[s] < a[s - 1]) return false;
    return true;
  }
};

}  // namespace

TEST_F(RangePanelTest, SitsOverTheBoardInItsOwnColour) {
  tk::Panel* p = z().range.PnlOfSet;
  EXPECT_EQ(std::vector<int>({p->Left(), p->Top(), p->Width(), p->Height()}),
            std::vector<int>({384, 114, 197, 297}));
  EXPECT_EQ(p->GetColor(), 0x708169u);
  EXPECT_EQ(z().range.RGOfSet->Count(), 5);
  EXPECT_EQ(z().range.RGSquiz->Count(), 2);
  EXPECT_EQ(z().range.RGyomi->Count(), 2);
  EXPECT_EQ(z().range.RGOfSet->GetFont().color, tk::clWhite);
}

TEST_F(RangePanelTest, StaysOpenWhileOnlyTheCurrentSelectionsAreClicked) {
  tk::test::ClickItem(z().range.RGOfSet, 0);
  tk::test::ClickItem(z().range.RGSquiz, 0);
  tk::test::ClickItem(z().range.RGyomi, 0);
  tk::test::ClickAt(z().range.RGOfSet, 130, 130);  // inside a group, beside its items
  EXPECT_TRUE(z().range.PnlOfSet->Visible());
  EXPECT_FALSE(NewGameRan());
}

TEST_F(RangePanelTest, AChangedSelectionDealsWithItAndCloses) {
  const struct {
    tk::RadioGroup* RangePanel::*group;
    int item;
  } cases[] = {{&RangePanel::RGOfSet, 1}, {&RangePanel::RGSquiz, 1}, {&RangePanel::RGyomi, 1}};
  for (const auto& c : cases) {
    TestPosition(z().match).QuesNo = 9;
    z().menus.N18->Trigger();
    tk::test::ClickItem(z().range.*c.group, c.item);
    EXPECT_TRUE(NewGameRan());
    EXPECT_FALSE(z().range.PnlOfSet->Visible());
  }
  // Poems 1 to 40, laid out in order and read in board order.
  for (int s = 1; s <= 40; ++s) {
    EXPECT_EQ(z().match.State().HudaNo[s], s);
    EXPECT_EQ(z().match.State().YomiNo[s], s);
  }
}

// 歌の表示 orders the cards and 詠む順番 the readings, each alone.
TEST_F(RangePanelTest, EachOrderGroupOrdersOnlyItsOwnSide) {
  tk::test::ClickItem(z().range.RGSquiz, 1);
  EXPECT_TRUE(Ascending(z().match.State().HudaNo));
  EXPECT_FALSE(Ascending(z().match.State().YomiNo));
  z().menus.N18->Trigger();
  tk::test::ClickItem(z().range.RGSquiz, 0);
  z().menus.N18->Trigger();
  tk::test::ClickItem(z().range.RGyomi, 1);
  EXPECT_FALSE(Ascending(z().match.State().HudaNo));
  EXPECT_TRUE(Ascending(z().match.State().YomiNo));
}

TEST_F(RangePanelTest, ItsBackgroundClosesItWithoutANewGame) {
  tk::test::ClickAt(z().range.PnlOfSet, 5, 5);
  EXPECT_FALSE(z().range.PnlOfSet->Visible());
  EXPECT_FALSE(NewGameRan());
}
