// Key preview on the main window: a key typed into a focused field reaches the players'
// key handler first and still lands in the field.
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

TEST_F(DealtGameTest, KeyTypedIntoTheNameFieldAlsoMovesTheCursor) {
  tk::test::ShowActive(&z());
  z().match.State().PointA = 10;
  z().SBtnResClick(nullptr);  // focuses the name field
  z().EditN->SetText("");
  z().EditN->SetFocus();
  ASSERT_EQ(z().ColA, 4);
  tk::test::Type(z().EditN, "]");  // player A's key to the right
  EXPECT_EQ(z().ColA, 5) << "the window's key handler saw the key";
  EXPECT_EQ(z().EditN->GetText(), "]") << "and the field still got it";
}

// A click leaves the keyboard focus on the button clicked; player B's select key (the space
// bar) must not press it again: "開　始" would restart the reading at every take.
TEST_F(DealtGameTest, PlayersKeysNeverPressTheButtonLastClicked) {
  tk::test::ShowActive(&z());
  ASSERT_NE(z().KeyMap.find(' '), std::string::npos) << "space is player B's select key";
  tk::test::Click(z().BtnStart);
  ASSERT_TRUE(z().match.State().Playing);
  ASSERT_TRUE(z().BtnStart->Focused());
  for (int n = 0; n < 20; ++n) z().TimerP->Fire();
  const int reading = z().match.State().QuesNo, tick = z().match.State().YomiTick;
  ASSERT_GT(tick, 0);
  ASSERT_NE(z().match.State().YomiNo[reading], z().RowB * 10 + z().ColB + 1)
      << "B's cursor is on another card";
  tk::test::Type(z().BtnStart, " ");
  EXPECT_EQ(z().match.State().QuesNo, reading);
  EXPECT_EQ(z().match.State().YomiTick, tick) << "the reading runs on: Start was not pressed again";
  EXPECT_TRUE(z().match.State().Playing);
  EXPECT_EQ(z().match.State().MissB, 1)
      << "the key was player B's, touching the card under the cursor";

  // The registration panel's OK, clicked, keeps the focus as well.
  z().BtnHudaClick(nullptr);
  z().N19Click(nullptr);
  tk::test::Click(z().BBtnOK);
  ASSERT_FALSE(z().PanelEnt->Visible());
  z().N19Click(nullptr);
  z().BBtnOK->SetFocus();
  tk::test::Type(z().BBtnOK, " ");
  EXPECT_TRUE(z().PanelEnt->Visible()) << "OK was not pressed by the space bar";

  // A key that is no player's still presses a focused button.
  z().KeyMap = "]:\\[;czxsv";
  tk::test::Type(z().BBtnOK, " ");
  EXPECT_FALSE(z().PanelEnt->Visible());
}

TEST_F(DealtGameTest, PlayersKeysStillTypeIntoTheNameFields) {
  tk::test::ShowActive(&z());
  z().N19Click(nullptr);
  z().CBoxA->SetFocus();
  tk::test::Type(z().CBoxA, "s ;");
  EXPECT_NE(U8(z().CBoxA->GetText()).find("s ;"), std::string::npos) << U8(z().CBoxA->GetText());
}
