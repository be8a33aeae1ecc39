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
  z().N3->Trigger();
  TCpanel& cp = *z().Cpanel;
  tk::test::ShowActive(&cp);
  ASSERT_TRUE(tk::test::IsShown(&cp));
  const int strength = z().Tsuyosa;
  tk::test::PressKeys(&cp, "Esc");
  EXPECT_FALSE(tk::test::IsShown(&cp));
  EXPECT_EQ(z().Tsuyosa, strength) << "nothing chosen";

  z().StatsItemClick(nullptr);
  TStatsWindow* stats = z().StatsWindow;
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
  z().N3->Trigger();
  bool acted = false;
  for (const char* action : {"Toggle", "Press"}) {
    SCOPED_TRACE(action);
    const int item = z().Tsuyosa == 1 ? 3 : 0;
    z().N3->Trigger();
    if (!tk::test::ScreenReaderAction(cp.RGrpFight, item, action)) continue;
    acted = true;
    tk::test::RunEventsFor(300);  // a press is shown as a short animated click
    EXPECT_EQ(z().Tsuyosa, item + 1);
    EXPECT_EQ(z().TimerP->Interval(), (item + 1) * 300);
    EXPECT_FALSE(tk::test::IsShown(&cp)) << "hidden, as a click hides it";
    z().N3->Trigger();
    z().TimerP->SetInterval(0);
    tk::test::ScreenReaderAction(cp.RGrpFight, item, action);  // the selected item
    tk::test::RunEventsFor(300);
    EXPECT_EQ(z().TimerP->Interval(), 0) << "nothing runs";
    EXPECT_TRUE(tk::test::IsShown(&cp));
  }
  EXPECT_TRUE(acted) << "the items offer no screen reader action";
  // The size group too: a new size deals a new game.
  ASSERT_TRUE(tk::test::ScreenReaderAction(cp.RGrpsize, 0, "Toggle") ||
              tk::test::ScreenReaderAction(cp.RGrpsize, 0, "Press"));
  tk::test::RunEventsFor(300);
  EXPECT_EQ(z().GamenSize, 1);
  EXPECT_EQ(z().CellW, 64);
}

TEST_F(ScreenReaderTest, KeyFieldsNameFieldAndScoresHaveNames) {
  const std::pair<tk::Control*, const char*> named[] = {
      {z().EditR1, "甲（南）が右へ進むキー"}, {z().EditL1, "甲（南）が左へ進むキー"},
      {z().EditD1, "甲（南）が下へ進むキー"}, {z().EditU1, "甲（南）が上へ進むキー"},
      {z().EditKet1, "甲（南）が札を取るキー"}, {z().EditR2, "乙（北）が右へ進むキー"},
      {z().EditL2, "乙（北）が左へ進むキー"}, {z().EditD2, "乙（北）が下へ進むキー"},
      {z().EditU2, "乙（北）が上へ進むキー"}, {z().EditKet2, "乙（北）が札を取るキー"},
      {z().EditN, "成績に残す名前"},         {z().LabelTA, "甲の点数"},
      {z().LblA, "甲の取った札の数"},         {z().LabelTC, "コンピュータの点数"},
  };
  for (const auto& [control, name] : named) EXPECT_EQ(tk::test::ScreenReaderName(control), name);
  // A number's value is read as it is at the moment.
  z().BtnStartClick(nullptr);
  const int slot = z().match.State().YomiNo[1];
  tk::test::MouseDown(z().IG, (slot - 1) % 10 * z().CellW + 5, (slot - 1) / 10 * z().CellH + 5);
  EXPECT_EQ(tk::test::ScreenReaderDescription(z().LabelTA), U8(z().LabelTA->Caption()));
  EXPECT_NE(U8(z().LabelTA->Caption()), " 0");
  EXPECT_EQ(tk::test::ScreenReaderDescription(z().LblA), "  1");
}

}  // namespace
