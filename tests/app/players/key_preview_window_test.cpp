// Key preview on the main window: a key typed into a focused field reaches the players'
// key handler first and still lands in the field.
#include "tests/app/game_fixture.h"
#include "toolkit/testing.h"

TEST_F(DealtGameTest, KeyTypedIntoTheNameFieldAlsoMovesTheCursor) {
  tk::test::ShowActive(&z());
  z().PointA = 10;
  z().SBtnResClick(nullptr);  // focuses the name field
  z().EditN->SetText("");
  z().EditN->SetFocus();
  ASSERT_EQ(z().ColA, 4);
  tk::test::Type(z().EditN, "]");  // player A's key to the right
  EXPECT_EQ(z().ColA, 5) << "the window's key handler saw the key";
  EXPECT_EQ(z().EditN->GetText(), "]") << "and the field still got it";
}
