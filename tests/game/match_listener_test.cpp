// What the match tells its listener: the setup at Start, each take with its time since the
// reading was first shown, each wrong touch, the readings' ends and the match's end; and
// nothing for what is no match or no player of it.
#include <string>

#include "game/score.h"
#include "tests/game/match_recording.h"

using namespace match_test;

namespace {

class MatchListenerTest : public MatchFixture {
 protected:
  // The milliseconds the listener was told with the last take.
  int LastTakeMs() {
    for (auto e = listener.events.rbegin(); e != listener.events.rend(); ++e)
      if (e->rfind("taken", 0) == 0) return std::stoi(e->substr(e->rfind(' ') + 1));
    return -1;
  }
};

}  // namespace

TEST_F(MatchListenerTest, StartTellsTheSetupOnceAMatch) {
  struct {
    int taisen, practice;
    const char* nameB;
  } table[] = {{1, 0, "小町"}, {0, 1, ""}, {1, 2, "小町"}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.practice);
    match.NewGame();
    options.Taisen = row.taisen;
    options.Keisiki = 3;
    options.Tsuyosa = 2;
    match.SetPractice(row.practice);
    S().QuesNo = 7;
    Forget();
    match.Start();
    match.Start();
    EXPECT_EQ(listener.events, std::vector<std::string>{"started at 7"});
    EXPECT_EQ(listener.setup.quizForm, 3);
    EXPECT_EQ(listener.setup.strength, 2);
    EXPECT_EQ(listener.setup.twoPlayers, row.taisen == 1);
    EXPECT_EQ(listener.setup.nameA, sj("業平"));
    EXPECT_EQ(listener.setup.nameB, sj(row.nameB));
    EXPECT_EQ(listener.setup.practice, row.practice);
  }
}

TEST_F(MatchListenerTest, AWholeMatchIsToldReadingByReading) {
  match.Start();
  for (int q = 1; q <= 40; ++q) {
    if (q % 3 == 0) match.Select(Player::B, Col(q == 40 ? 1 : 40), Row(q == 40 ? 1 : 40));
    if (q % 2 == 0)
      match.Select(Player::A, Col(q), Row(q));
    else
      match.Click(Col(q), Row(q), true);
  }
  EXPECT_FALSE(S().Playing);
  int taken = 0, ended = 0, wrong = 0;
  for (const std::string& e : listener.events) {
    taken += e.rfind("taken A", 0) == 0;
    ended += e.rfind("ended", 0) == 0;
    wrong += e.rfind("wrong B", 0) == 0;
  }
  EXPECT_EQ(taken, 40);
  EXPECT_EQ(ended, 40);
  EXPECT_EQ(wrong, 13) << "player B's touches of card 40 before its reading";
  EXPECT_EQ(listener.events.back(), "match ended");
}

// A press of Start after the end reads the last card again, and the computer takes it
// again on the screen; the record hears of no second match.
TEST_F(MatchListenerTest, StartAfterTheEndRecordsNoMatch) {
  LastReadingAt(21);
  ASSERT_FALSE(S().Playing);
  ASSERT_EQ(listener.events.back(), "match ended");
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(press);
    Forget();
    match.Start();
    EXPECT_TRUE(S().Playing);
    for (int n = 0; n < 2000 && S().Playing; ++n) Tick();
    match.Click(Col(5), Row(5), true);
    EXPECT_FALSE(S().Playing);
    EXPECT_EQ(S().HitCom, 1 + press) << "the screen counts the take again";
    EXPECT_TRUE(view.Saw("results"));
    EXPECT_TRUE(listener.events.empty()) << listener.events.front();
  }
  match.NewGame();
  match.Start();
  EXPECT_EQ(listener.events, std::vector<std::string>{"started at 1"})
      << "a new game's match is recorded again";
}

// Against the computer player B's keys still score on the screen, but B is no player of
// the match: nothing of B's touches reaches the record.
TEST_F(MatchListenerTest, PlayerBsKeysInAOnePlayerMatchAreNotRecorded) {
  for (int taisen : {0, 1}) {
    SCOPED_TRACE(taisen);
    options.Taisen = taisen;
    match.NewGame();
    match.Start();
    Forget();
    for (int n = 0; n < 4; ++n) match.Select(Player::B, Col(5), Row(5));
    match.Select(Player::B, Col(1), Row(1));
    EXPECT_EQ(S().MissB, 4);
    EXPECT_EQ(S().HitB, -3);
    EXPECT_EQ(S().PointB, -40 + TakeScore(0));
    std::vector<std::string> told;
    if (taisen == 1) {
      for (int n = 0; n < 4; ++n) told.push_back("wrong B 1 card 96 read 100");
      told.push_back("taken B 1 poem 100 tick 0 points 25 ms 0");
    }
    told.push_back("ended 1 poem 100");
    EXPECT_EQ(listener.events, told);
    match.Click(Col(6), Row(6), true);
    EXPECT_EQ(listener.events.back(), "wrong A 2 card 95 read 99") << "player A is recorded";
  }
}

TEST_F(MatchListenerTest, TakeTimesRunFromTheReadingsFirstShowing) {
  // The first reading is shown at Start; a second Start sets the ticks back, not the time.
  match.Start();
  now += 4000;
  TickTo(3);
  match.Start();
  EXPECT_EQ(S().YomiTick, 0);
  now += 2500;
  match.Click(0, 0, true);
  EXPECT_EQ(LastTakeMs(), 6500);
  EXPECT_NE(listener.events[listener.events.size() - 2].find(" tick 0 "), std::string::npos);

  // The second reading is shown on the tick that ends its lead-in.
  Tick();
  Tick();
  now += 700;  // the lead-in's time does not count
  Tick();
  ASSERT_EQ(S().YomiTick, 1);
  now += 900;
  match.Select(Player::A, Col(2), Row(2));
  EXPECT_EQ(LastTakeMs(), 900);

  // A card taken before its reading was shown took no time.
  now += 300;
  match.Select(Player::A, Col(3), Row(3));
  EXPECT_EQ(LastTakeMs(), 0);
}

// The last reading is first shown when its decoys are over; the computer's take is timed
// from then.
TEST_F(MatchListenerTest, TheLastReadingsTimeStartsAfterItsDecoys) {
  int decoysSeen = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    tk::RandSeed(seed);
    match.NewGame();
    S().QuesNo = 39;
    match.Start();
    match.Click(Col(39), Row(39), true);
    Forget();
    for (int n = 0; n < 2000 && S().YomiTick == 0; ++n) {
      now += 1000;
      Tick();
    }
    for (const std::string& call : view.calls)
      decoysSeen += call.rfind("verse ", 0) == 0 && call != "verse 40";
    long long shown = now;
    while (S().Playing) {
      now += 900;
      Tick();
    }
    EXPECT_EQ(LastTakeMs(), static_cast<int>(now - shown));
    EXPECT_EQ(LastTakeMs(), 20 * 900) << "the computer takes at reading tick 21";
  }
  EXPECT_GT(decoysSeen, 0);
}

// A new game reads its first reading afresh: a take there is timed from this game's Start,
// not from when the game before showed the reading at the same position.
TEST_F(MatchListenerTest, ANewGamesFirstReadingIsTimedFromItsOwnStart) {
  match.Start();
  TickTo(5);
  now += 60000;
  match.NewGame();
  match.Start();
  now += 800;
  match.Click(0, 0, true);
  EXPECT_EQ(LastTakeMs(), 800);
}
