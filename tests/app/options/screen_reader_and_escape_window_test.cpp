// The game for a player who uses the keyboard or a screen reader: Esc closes each window
// as it closes a panel, a radio item switched by a screen reader acts as a click, and the
// fields and numbers that only their place explains have names.
#include "app/options/control_panel.h"
#include "app/stats/stats_window.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

class ScreenReaderTest : public DealtGameTest {};

TEST_F(ScreenReaderTest, EscClosesTheControlPanelAndTheStatisticsWindow) {
  z().menus.N3->Trigger();
  TCpanel& cp = *z().Cpanel;
  tk::test::ShowActive(&cp);
  ASSERT_TRUE(tk::test::IsShown(&cp));
  const int strength = z().options.Tsuyosa;
  tk::test::PressKeys(&cp, "Esc");
  EXPECT_FALSE(tk::test::IsShown(&cp));
  EXPECT_EQ(z().options.Tsuyosa, strength) << "nothing chosen";

  z().study.StatsItemClick(nullptr);
  TStatsWindow* stats = z().study.StatsWindow;
  ASSERT_NE(stats, nullptr);
  tk::test::RunEventsFor(50);
  tk::test::ShowActive(stats);
  tk::test::RunEventsFor(50);
  ASSERT_TRUE(tk::test::IsShown(stats));
  tk::test::PressKeys(stats, "Esc");
  EXPECT_FALSE(tk::test::IsShown(stats));
}

// Through the screen reader's actions as through clicks: a new item runs the handler once,
// the selected one nothing.
TEST_F(ScreenReaderTest, RadioItemsSwitchedByAScreenReaderActAsAClick) {
  TCpanel& cp = *z().Cpanel;
  z().menus.N3->Trigger();
  bool acted = false;
  for (const char* action : {"Toggle", "Press"}) {
    SCOPED_TRACE(action);
    const int item = z().options.Tsuyosa == 1 ? 3 : 0;
    z().menus.N3->Trigger();
    if (!tk::test::ScreenReaderAction(cp.RGrpFight, item, action)) continue;
    acted = true;
    tk::test::RunEventsFor(300);  // a press is shown as a short animated click
    EXPECT_EQ(z().options.Tsuyosa, item + 1);
    EXPECT_EQ(z().timers.TimerP->Interval(), (item + 1) * 300);
    EXPECT_FALSE(tk::test::IsShown(&cp)) << "hidden, as a click hides it";
    z().menus.N3->Trigger();
    z().timers.TimerP->SetInterval(0);
    tk::test::ScreenReaderAction(cp.RGrpFight, item, action);  // the selected item
    tk::test::RunEventsFor(300);
    EXPECT_EQ(z().timers.TimerP->Interval(), 0) << "nothing runs";
    EXPECT_TRUE(tk::test::IsShown(&cp));
  }
  EXPECT_TRUE(acted) << "the items offer no screen reader action";
  // The size group too: a new size deals a new game.
  ASSERT_TRUE(tk::test::ScreenReaderAction(cp.RGrpsize, 0, "Toggle") ||
              tk::test::ScreenReaderAction(cp.RGrpsize, 0, "Press"));
  tk::test::RunEventsFor(300);
  EXPECT_EQ(z().options.GamenSize, 1);
  EXPECT_EQ(z().board.CellW, 64);
}

TEST_F(ScreenReaderTest, KeyFieldsNameFieldAndScoresHaveNames) {
  const std::pair<tk::Control*, const char*> named[] = {
      {z().instructions.EditR1, "甲（南）が右へ進むキー"},
      {z().instructions.EditL1, "甲（南）が左へ進むキー"},
      {z().instructions.EditD1, "甲（南）が下へ進むキー"},
      {z().instructions.EditU1, "甲（南）が上へ進むキー"},
      {z().instructions.EditKet1, "甲（南）が札を取るキー"},
      {z().instructions.EditR2, "乙（北）が右へ進むキー"},
      {z().instructions.EditL2, "乙（北）が左へ進むキー"},
      {z().instructions.EditD2, "乙（北）が下へ進むキー"},
      {z().instructions.EditU2, "乙（北）が上へ進むキー"},
      {z().instructions.EditKet2, "乙（北）が札を取るキー"},
      {z().resultsScreen.EditN, "成績に残す名前"},
      {z().strip.LabelTA, "甲の点数"},
      {z().strip.LblA, "甲の取った札の数"},
      {z().strip.LabelTB, "乙の点数"},
      {z().strip.LblB, "乙の取った札の数"},
      {z().strip.LabelTC, "コンピュータの点数"},
      {z().strip.LblC, "コンピュータの取った札の数"},
      {z().side.LabelN, "詠んでいる歌の番号"},
      {z().resultsScreen.LabelPoint, "この対戦の点数"},
      {z().resultsScreen.LabelOder, "この対戦の順位"},
  };
  for (const auto& [control, name] : named) EXPECT_EQ(tk::test::ScreenReaderName(control), name);
  // A number's value is read as it is at the moment.
  z().side.BtnStartClick(nullptr);
  const int slot = z().match.State().YomiNo[1];
  tk::test::MouseDown(z().board.IG, (slot - 1) % 10 * z().board.CellW + 5,
                      (slot - 1) / 10 * z().board.CellH + 5);
  EXPECT_EQ(tk::test::ScreenReaderDescription(z().strip.LabelTA), U8(z().strip.LabelTA->Caption()));
  EXPECT_NE(U8(z().strip.LabelTA->Caption()), " 0");
  EXPECT_EQ(tk::test::ScreenReaderDescription(z().strip.LblA), "  1");
}

}  // namespace
