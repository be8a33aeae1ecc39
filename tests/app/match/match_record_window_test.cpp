// What the study record keeps of matches played in the window: a press of Start after the
// end is no match, and player B's keys are no player against the computer.
#include "tests/app/game_fixture.h"
#include "tests/game/match_recording.h"
#include "tests/support/testing.h"

namespace {

class MatchRecordTest : public DealtGameTest {
 protected:
  const MatchState& M() { return z().match.State(); }
  void TakeCurrentCard() {
    int slot = M().YomiNo[M().QuesNo];
    int col = (slot - 1) % 10, row = (slot - 1) / 10;
    tk::test::MouseDown(z().IG, col * z().CellW + z().CellW / 2, row * z().CellH + z().CellH / 2);
  }
};

}  // namespace

TEST_F(MatchRecordTest, StartAfterTheEndRecordsNoMatch) {
  z().BtnStartClick(nullptr);
  for (int k = 1; k <= 40; ++k) TakeCurrentCard();
  ASSERT_FALSE(M().Playing);
  ASSERT_EQ(z().Study->ProgressOf(z().NameA).size(), 1u);
  for (int press = 1; press <= 2; ++press) {
    z().PanelResult->Hide();
    z().BtnStartClick(nullptr);
    for (int n = 0; n < 3000 && M().Playing; ++n) z().TimerP->Fire();
    ASSERT_FALSE(M().Playing) << "the computer takes the last card again";
    EXPECT_TRUE(z().PanelResult->Visible());
  }
  EXPECT_EQ(z().Study->ProgressOf(z().NameA).size(), 1u) << "no empty match of 0 points";
}

TEST_F(MatchRecordTest, PlayerBsKeysAgainstTheComputerAreNotRecorded) {
  z().Taisen = 0;  // against the computer
  z().BtnStartClick(nullptr);
  int slotB = z().RowB * 10 + z().ColB + 1;
  if (slotB == M().YomiNo[1]) TakeCurrentCard();  // B's cursor must stand on another card
  for (int n = 0; n < 4; ++n) z().Hantei(nullptr, 'g');
  EXPECT_EQ(M().MissB, 4) << "the keys still act on the screen";
  for (int k = M().QuesNo; k <= 40; ++k) TakeCurrentCard();
  ASSERT_FALSE(M().Playing);
  for (const Text& name : z().Study->Players()) EXPECT_FALSE(name.empty());
  std::vector<MatchProgress> a = z().Study->ProgressOf(z().NameA);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].points, M().PointA);
}

TEST_F(MatchRecordTest, TheWeakPoemSwitchIsToldAsTheMatchsPractice) {
  match_test::RecordingListener heard;
  z().match.SetListener(heard);
  for (bool weak : {false, true}) {
    if (z().WeakPractice != weak) z().WeakPracticeItem->Trigger();
    z().BtnHudaClick(nullptr);
    z().BtnStartClick(nullptr);
    EXPECT_EQ(heard.setup.practice, weak ? 1 : 0);
    EXPECT_EQ(heard.setup.nameA, z().NameA);
  }
  z().match.SetListener(NoMatchListener());
}
