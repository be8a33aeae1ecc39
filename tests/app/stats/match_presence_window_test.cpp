// What the study record keeps of matches as the window plays them: 開始 before the first
// deal keeps nothing, and a second player who never pressed a key is no player of the match
// until a cursor key or a select key says otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/game_fixture.h"
#include "tests/records/study_record_queries.h"
#include "tests/support/testing.h"

namespace {

class MatchPresenceWindowTest : public GameTest {
 protected:
  std::string Db() const { return (Folder() / "Data" / "学習記録.db").string(); }
  long long Query(const std::string& sql) const { return QueryNumber(Db(), sql); }
  // The card being read, taken by player A's mouse.
  void TakeWithTheMouse(TZashiki& z) {
    int slot = z.match.State().YomiNo[z.match.State().QuesNo];
    int col = (slot - 1) % 10, row = (slot - 1) / 10;
    tk::test::MouseDown(z.board.IG, col * z.board.CellW + z.board.CellW / 2,
                        row * z.board.CellH + z.board.CellH / 2);
  }
  // Readings taken by A until `readings` have ended, then a new game.
  void PlayAndLeave(TZashiki& z, int readings) {
    for (int k = 0; k < readings; ++k) {
      for (int i = 0; i < 40; ++i) z.timers.TimerP->Fire();
      TakeWithTheMouse(z);
    }
    z.side.BtnHudaClick(nullptr);
    z.side.BtnStartClick(nullptr);  // the next match's start settles the one before
  }
};

TEST_F(MatchPresenceWindowTest, StartBeforeTheFirstDealKeepsNoMatch) {
  TZashiki& z = Start();
  z.side.BtnStartClick(nullptr);  // within the first 0.6 s, before the first game is dealt
  for (int i = 0; i < 50; ++i) z.timers.TimerP->Fire();
  FirstTick();
  game.reset();
  EXPECT_LE(Query("SELECT count(*) FROM matches"), 0);
}

TEST_F(MatchPresenceWindowTest, ASecondPlayerWhoNeverPressedAKeyIsNoPlayerOfTheMatch) {
  TZashiki& z = Start();
  FirstTick();
  ASSERT_EQ(z.options.Taisen, 1);  // two people on one keyboard, as every run begins
  z.side.BtnStartClick(nullptr);
  PlayAndLeave(z, 3);
  EXPECT_EQ(Query("SELECT count(*) FROM matches WHERE two_players = 0 AND player_b IS NULL"), 1);
  EXPECT_EQ(Query("SELECT count(*) FROM memory WHERE player = '小町'"), 0);
  EXPECT_EQ(Query("SELECT count(*) FROM memory WHERE player = '業平'"), 3);
  // One step of 乙's cursor makes 乙 a player of the next match, graded on what was read.
  PlayAndLeave(z, 0);
  for (int i = 0; i < 40; ++i) z.timers.TimerP->Fire();
  tk::test::PressKeys(&z, "c");  // 乙 right
  TakeWithTheMouse(z);
  z.side.BtnHudaClick(nullptr);
  z.side.BtnStartClick(nullptr);
  EXPECT_EQ(Query("SELECT count(*) FROM matches WHERE two_players = 1"), 1);
  EXPECT_EQ(Query("SELECT count(*) FROM memory WHERE player = '小町'"), 1);
}

}  // namespace
