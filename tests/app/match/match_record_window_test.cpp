// What the study record keeps of matches played in the window: a press of Start after the
// end is no match, and player B's keys are no player against the computer.
#include "tests/app/game_fixture.h"
#include "tests/game/match_recording.h"
#include "tests/support/testing.h"

namespace {

class MatchRecordTest : public DealtGameTest {
 protected:
  const MatchState& M() { return z().match.State(); }
  // Clicks the middle of the card being read. Slots count from 1, ten to a row, so slot 23 lies at
  // column 2, row 2. A right take moves the match to its next reading, so repeated calls play it
  // through.
  void TakeCurrentCard() {
    int slot = M().YomiNo[M().QuesNo];
    int col = (slot - 1) % 10, row = (slot - 1) / 10;
    tk::test::MouseDown(z().board.IG, col * z().board.CellW + z().board.CellW / 2,
                        row * z().board.CellH + z().board.CellH / 2);
  }
};

}  // namespace

TEST_F(MatchRecordTest, StartAfterTheEndRecordsNoMatch) {
  z().side.BtnStartClick(nullptr);
  for (int k = 1; k <= 40; ++k) TakeCurrentCard();
  ASSERT_FALSE(M().Playing);
  ASSERT_EQ(z().study.Study->ProgressOf(z().options.NameA).size(), 1u);
  for (int press = 1; press <= 2; ++press) {
    // The panel is still open from the previous end; hiding it makes the visibility check below
    // prove that this end opened it again.
    z().resultsScreen.PanelResult->Hide();
    z().side.BtnStartClick(nullptr);
    for (int n = 0; n < 3000 && M().Playing; ++n) z().timers.TimerP->Fire();
    ASSERT_FALSE(M().Playing) << "the computer takes the last card again";
    EXPECT_TRUE(z().resultsScreen.PanelResult->Visible());
  }
  EXPECT_EQ(z().study.Study->ProgressOf(z().options.NameA).size(), 1u)
      << "no empty match of 0 points";
}

TEST_F(MatchRecordTest, PlayerBsKeysAgainstTheComputerAreNotRecorded) {
  z().options.Taisen = 0;  // against the computer
  z().side.BtnStartClick(nullptr);
  // The reverse of the slot arithmetic above, giving the slot under player B's cursor. If that
  // card is being read, taking it first moves on to another card, so the four presses below are
  // wrong touches.
  int slotB = z().sprites.RowB * 10 + z().sprites.ColB + 1;
  if (slotB == M().YomiNo[1]) TakeCurrentCard();  // B's cursor must stand on another card
  for (int n = 0; n < 4; ++n) z().sprites.Hantei(nullptr, 'g');
  EXPECT_EQ(M().MissB, 4) << "the keys still act on the screen";
  // Starts from the current reading, which is 1 or 2 depending on that extra take.
  for (int k = M().QuesNo; k <= 40; ++k) TakeCurrentCard();
  ASSERT_FALSE(M().Playing);
  for (const Text& name : z().study.Study->Players()) EXPECT_FALSE(name.empty());
  std::vector<MatchProgress> a = z().study.Study->ProgressOf(z().options.NameA);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].points, M().PointA);
}

TEST_F(MatchRecordTest, TheWeakPoemSwitchIsToldAsTheMatchsPractice) {
  match_test::RecordingListener heard;
  z().match.SetListener(heard);
  for (bool weak : {false, true}) {
    // Trigger flips the switch, so it is used only when the state differs from the wanted one.
    if (z().study.WeakPractice != weak) z().study.WeakPracticeItem->Trigger();
    z().side.BtnHudaClick(nullptr);
    z().side.BtnStartClick(nullptr);
    EXPECT_EQ(heard.setup.practice, weak ? 1 : 0);
    EXPECT_EQ(heard.setup.nameA, z().options.NameA);
  }
  // The match reports to heard by reference, and heard ends with this test while the window lives
  // until TearDown.
  z().match.SetListener(NoMatchListener());
}
