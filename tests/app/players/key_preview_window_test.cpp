// Key preview on the main window: a key typed into a focused field reaches the players'
// key handler first and still lands in the field.
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"

TEST_F(DealtGameTest, KeyTypedIntoTheNameFieldAlsoMovesTheCursor) {
  tk::test::ShowActive(&z());
  TestPosition(z().match).PointA = 10;
  z().resultsScreen.SBtnResClick(nullptr);  // focuses the name field
  z().resultsScreen.EditN->SetText("");
  z().resultsScreen.EditN->SetFocus();
  ASSERT_EQ(z().sprites.ColA, 4);
  tk::test::Type(z().resultsScreen.EditN, "]");  // player A's key to the right
  EXPECT_EQ(z().sprites.ColA, 5) << "the window's key handler saw the key";
  EXPECT_EQ(z().resultsScreen.EditN->GetText(), "]") << "and the field still got it";
}

// A click leaves the keyboard focus on the button clicked; player B's select key (the space
// bar) must not press it again: "開　始" would restart the reading at every take.
TEST_F(DealtGameTest, PlayersKeysNeverPressTheButtonLastClicked) {
  tk::test::ShowActive(&z());
  ASSERT_NE(z().options.KeyMap.find(' '), std::string::npos) << "space is player B's select key";
  tk::test::Click(z().side.BtnStart);
  ASSERT_TRUE(z().match.State().Playing);
  ASSERT_TRUE(z().side.BtnStart->Focused());
  for (int n = 0; n < 20; ++n) z().timers.TimerP->Fire();
  const int reading = z().match.State().QuesNo, tick = z().match.State().YomiTick;
  ASSERT_GT(tick, 0);
  ASSERT_NE(z().match.State().YomiNo[reading], z().sprites.RowB * 10 + z().sprites.ColB + 1)
      << "B's cursor is on another card";
  tk::test::Type(z().side.BtnStart, " ");
  EXPECT_EQ(z().match.State().QuesNo, reading);
  EXPECT_EQ(z().match.State().YomiTick, tick) << "the reading runs on: Start was not pressed again";
  EXPECT_TRUE(z().match.State().Playing);
  EXPECT_EQ(z().match.State().MissB, 1)
      << "the key was player B's, touching the card under the cursor";

  // The registration panel's OK, clicked, keeps the focus as well.
  z().side.BtnHudaClick(nullptr);
  z().registration.N19Click(nullptr);
  tk::test::Click(z().registration.BBtnOK);
  ASSERT_FALSE(z().registration.PanelEnt->Visible());
  z().registration.N19Click(nullptr);
  z().registration.BBtnOK->SetFocus();
  tk::test::Type(z().registration.BBtnOK, " ");
  EXPECT_TRUE(z().registration.PanelEnt->Visible()) << "OK was not pressed by the space bar";

  // A key that is no player's still presses a focused button.
  z().options.KeyMap = "]:\\[;czxsv";
  tk::test::Type(z().registration.BBtnOK, " ");
  EXPECT_FALSE(z().registration.PanelEnt->Visible());
}

TEST_F(DealtGameTest, PlayersKeysStillTypeIntoTheNameFields) {
  tk::test::ShowActive(&z());
  z().registration.N19Click(nullptr);
  z().registration.CBoxA->SetFocus();
  tk::test::Type(z().registration.CBoxA, "s ;");
  EXPECT_NE(U8(z().registration.CBoxA->GetText()).find("s ;"), std::string::npos)
      << U8(z().registration.CBoxA->GetText());
}
