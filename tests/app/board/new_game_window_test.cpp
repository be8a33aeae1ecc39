// A new game with a screen size the control panel does not show yet: the size's game is
// dealt inside the new game, without the size group's handler running the new game again.
#include "tests/app/game_fixture.h"

TEST_F(GameTest, ANewSizeDealsItsGameWithoutTheSizeHandlerReenteringTheNewGame) {
  const unsigned seed = 77;
  TZashiki& z = Start(seed);
  z.options.GamenSize = 1;  // as a settings file may give it; the panel shows the large size
  int clicks = 0;
  tk::Notify handler = z.Cpanel->RGrpsize->OnClick;
  z.Cpanel->RGrpsize->OnClick = [&](tk::Object* sender) {
    ++clicks;
    handler(sender);
  };
  FirstTick();
  EXPECT_EQ(clicks, 0) << "the group's click runs a new game of its own";
  EXPECT_EQ(z.Cpanel->RGrpsize->ItemIndex(), 0);
  EXPECT_EQ(z.options.GamenSize, 1);
  EXPECT_EQ(z.board.CellW, 64);
  EXPECT_EQ(z.ClientHeight(), 550);
  const MatchState dealt = z.match.State();

  // The same seed with the panel already at the small size: the board of the second of two
  // new games.
  TZashiki& again = Start(seed);
  again.options.GamenSize = 1;
  again.Cpanel->RGrpsize->SelectQuietly(0);
  FirstTick();
  again.side.BtnHudaClick(nullptr);
  EXPECT_EQ(again.match.State().HudaNo, dealt.HudaNo);
  EXPECT_EQ(again.match.State().YomiNo, dealt.YomiNo);
}
