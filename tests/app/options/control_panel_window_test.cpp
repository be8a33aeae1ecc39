// The control panel: strength and size chosen by a click, the selections a new game makes,
// and the panel as a window of its own beside the main window.
#include <utility>

#include "game/board_layout.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"

namespace {

class ControlPanelTest : public DealtGameTest {
 protected:
  TCpanel& cp() { return *z().Cpanel; }
  // The player opens the panel from the menu and clicks an item.
  void ChooseStrength(int item) {
    z().menus.N3->Trigger();
    tk::test::ClickItem(cp().RGrpFight, item);
  }
  void ChooseSize(int item) {
    z().menus.N3->Trigger();
    tk::test::ClickItem(cp().RGrpsize, item);
  }
  void TakeCurrentCard() {
    int slot = z().match.State().YomiNo[z().match.State().QuesNo];
    int col = (slot - 1) % 10, row = (slot - 1) / 10;
    tk::test::MouseDown(z().board.IG, col * z().board.CellW + z().board.CellW / 2,
                        row * z().board.CellH + z().board.CellH / 2);
  }
  void TickUntilYomiTick(int tick) {
    for (int n = 0; n < 200 && z().match.State().YomiTick < tick; ++n) z().timers.TimerP->Fire();
    ASSERT_GE(z().match.State().YomiTick, tick);
  }
};

}  // namespace

TEST_F(ControlPanelTest, StrengthSetsTheTimerAtOnceAndTheReaderValueAfterTheNextTake) {
  const struct {
    tk::MenuItem* MenuBar::*form;
    int item;
    int atOnce;     // the panel's table
    int afterTake;  // the reader display's rule, once it has drawn
    const char* name;
  } cases[] = {
      {&MenuBar::N6, 0, 300, 300, "神様"},     {&MenuBar::N8, 0, 300, 300, "神様"},
      {&MenuBar::N7, 0, 500, 400, "神様"},     {&MenuBar::N9, 0, 500, 400, "神様"},
      {&MenuBar::N6, 3, 1200, 1200, "初心者"}, {&MenuBar::N7, 4, 2500, 2000, "赤ちゃん"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + std::to_string(c.atOnce));
    cp().RGrpFight->SetItemIndex(2);  // from "平凡", so that the click below is a change
    (z().menus.*c.form)->Trigger();
    z().side.BtnStartClick(nullptr);
    ChooseStrength(c.item);
    EXPECT_EQ(z().options.Tsuyosa, c.item + 1);
    EXPECT_EQ(U8(z().strip.LabelF->Caption()), c.name);
    EXPECT_EQ(z().timers.TimerP->Interval(), c.atOnce);
    EXPECT_TRUE(z().timers.TimerP->Running());
    EXPECT_FALSE(tk::test::IsShown(&cp()));
    TickUntilYomiTick(15);  // the reader display draws its second phrase
    TakeCurrentCard();
    ASSERT_EQ(z().match.State().QuesNo, 2);
    EXPECT_EQ(z().timers.TimerP->Interval(), c.afterTake);
  }
}

TEST_F(ControlPanelTest, StrengthChosenDuringAPauseStartsTheTimerAgain) {
  z().side.BtnStartClick(nullptr);
  tk::test::Click(z().strip.SpeedButton1);
  ASSERT_FALSE(z().timers.TimerP->Running());
  ChooseStrength(1);
  EXPECT_TRUE(z().timers.TimerP->Running());
  EXPECT_EQ(z().timers.TimerP->Interval(), 600);
  EXPECT_EQ(U8(z().strip.LabelF->Caption()), "宿敵");
}

TEST_F(ControlPanelTest, ClickingTheSelectedItemDoesNothingAndThePanelStaysOpen) {
  z().side.BtnStartClick(nullptr);
  TakeCurrentCard();
  ASSERT_EQ(z().match.State().QuesNo, 2);
  const int interval = z().timers.TimerP->Interval();
  ChooseStrength(2);
  ChooseSize(2);
  EXPECT_TRUE(tk::test::IsShown(&cp()));
  EXPECT_EQ(z().options.Tsuyosa, 3);
  EXPECT_EQ(z().timers.TimerP->Interval(), interval);
  EXPECT_EQ(z().match.State().QuesNo, 2) << "no new game";
  EXPECT_TRUE(z().match.State().Playing);
}

TEST_F(ControlPanelTest, ANewSizeDealsANewGameEvenDuringAMatch) {
  z().side.BtnStartClick(nullptr);
  TakeCurrentCard();
  ASSERT_EQ(z().match.State().HitA, 1);
  ChooseSize(0);
  EXPECT_EQ(z().options.GamenSize, 1);
  EXPECT_FALSE(tk::test::IsShown(&cp()));
  EXPECT_FALSE(z().match.State().Playing);
  EXPECT_EQ(z().match.State().QuesNo, 1);
  EXPECT_EQ(z().match.State().HitA, 0);
  EXPECT_EQ(z().board.CellW, 64);
  EXPECT_EQ(z().board.IG->Width(), LayoutFor(1).ig.w);
  EXPECT_FALSE(z().side.ImgS->Visible());
  auto layout = [this] {
    return std::vector<int>{z().ClientWidth(),         z().ClientHeight(),
                            z().board.IG->Width(),     z().board.IG->Height(),
                            z().side.PanelSub->Left(), z().side.BtnExit->Top(),
                            z().side.IU->Height(),     z().board.LineStep};
  };
  const std::vector<int> small = layout();
  ChooseSize(1);
  EXPECT_EQ(z().options.GamenSize, 2);
  EXPECT_EQ(layout(), small) << "sizes 1 and 2 lay out alike";
  ChooseSize(2);
  EXPECT_EQ(z().board.CellW, 80);
  EXPECT_TRUE(z().side.ImgS->Visible());
  EXPECT_NE(layout(), small);
}

class StartSettingsTest : public GameTest {};

// Values from the settings file that the panel does not show yet run its handlers inside
// the first new game: strength 6 becomes 5, and size 1 deals a whole game inside it.
TEST_F(StartSettingsTest, FirstNewGameTakesStrengthAndSizeThroughThePanel) {
  TZashiki& z = Start();
  z.options.Tsuyosa = 6;
  z.options.GamenSize = 1;
  z.board.IG->GetCanvas().SetRecording(true);
  FirstTick();
  EXPECT_EQ(z.options.Tsuyosa, 5);
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "赤ちゃん");
  EXPECT_EQ(z.Cpanel->RGrpFight->ItemIndex(), 4);
  EXPECT_EQ(z.Cpanel->RGrpsize->ItemIndex(), 0);
  EXPECT_EQ(z.board.IG->Width(), LayoutFor(1).ig.w);
  EXPECT_EQ(z.timers.TimerP->Interval(), 0)
      << "the first tick stops the timer the strength set going";
  int boardClears = 0;
  for (const tk::DrawCall& c : z.board.IG->GetCanvas().Calls())
    if (c.kind == tk::DrawCall::Rect && c.x1 == 0 && c.y1 == 0 && c.x2 == z.board.BoardW &&
        c.y2 == z.board.BoardH)
      ++boardClears;
  EXPECT_EQ(boardClears, 2) << "the nested game and then the first one draw the board";
  EXPECT_FALSE(tk::test::IsShown(z.Cpanel));
}

TEST_F(StartSettingsTest, SettingsMatchingThePanelRunNoHandler) {
  TZashiki& z = Start();
  FirstTick();
  EXPECT_EQ(z.options.Tsuyosa, 3);
  EXPECT_EQ(z.timers.TimerP->Interval(), 0);
  EXPECT_EQ(z.Cpanel->RGrpFight->ItemIndex(), 2);
  EXPECT_EQ(z.Cpanel->RGrpsize->ItemIndex(), 2);
}

// The real window: shown from the menu, a window of its own, not modal, centred; its
// close box only hides it.
// F1 in the control panel is 説明: the instructions open on their first page, even when the
// key map was the page last shown.
TEST_F(ControlPanelTest, F1OpensTheInstructionsOnTheirFirstPage) {
  InstructionsPanel& help = z().instructions;
  z().menus.N15->Trigger();  // 操作 → キーボード: the key map's page
  ASSERT_EQ(help.PageKEY->ActivePage(), help.KTabSheetKEY);
  help.PanelKey->Hide();
  z().menus.N3->Trigger();
  tk::test::ShowActive(&cp());
  tk::test::PressKeys(&cp(), "F1");
  EXPECT_TRUE(help.PanelKey->Visible());
  EXPECT_EQ(help.PageKEY->ActivePage(), help.TabSheetMY);
}

TEST_F(ControlPanelTest, RealWindowIsSeparateAndNotModal) {
  tk::test::ShowActive(&z());
  z().menus.N3->Trigger();
  ASSERT_TRUE(tk::test::IsShown(&cp()));
  EXPECT_EQ(U8(cp().Caption()), "操作盤");
  EXPECT_TRUE(tk::test::IsOwnedWindow(&cp(), &z()));
  EXPECT_FALSE(tk::test::IsModal(&cp()));
  EXPECT_TRUE(tk::test::IsCentredOnScreen(&cp()));
  EXPECT_EQ(tk::test::OuterWidth(&cp()), 124);
  EXPECT_EQ(tk::test::OuterHeight(&cp()), 211 + 20) << "a row more, for 画面に合わせる";

  // The main window stays usable while the panel is open.
  TestPosition(z().match).QuesNo = 9;
  tk::test::Click(z().side.BtnHuda);
  EXPECT_EQ(z().match.State().QuesNo, 1);
  EXPECT_TRUE(tk::test::IsShown(&cp()));

  cp().Close();
  EXPECT_FALSE(tk::test::IsShown(&cp()));
  EXPECT_TRUE(tk::test::IsShown(&z()));
  z().menus.N3->Trigger();
  EXPECT_TRUE(tk::test::IsShown(&cp()));
  EXPECT_TRUE(tk::test::IsCentredOnScreen(&cp()));
}

// The stand-in face draws "1024x768（松）" wider than the original; the group keeps its
// design width, one row taller for 画面に合わせる, and every item's caption is whole.
TEST_F(ControlPanelTest, EveryItemCaptionIsWholeInTheDesignSizedGroups) {
  z().menus.N3->Trigger();
  tk::test::PaintPending();
  EXPECT_EQ(cp().RGrpsize->Width(), 113);
  EXPECT_EQ(cp().RGrpsize->Height(), 97);
  EXPECT_EQ(cp().RGrpFight->Width(), 113);
  for (tk::RadioGroup* group : {cp().RGrpFight, cp().RGrpsize})
    for (int i = 0; i < group->Count(); ++i)
      EXPECT_LE(tk::test::CaptionOverflow(group, i), 0) << "item " << i;
}
