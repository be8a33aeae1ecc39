// A match driven tick by tick: lead-in, staged reading, the computer's takes, decoys,
// right takes and wrong touches, pausing, and a whole match to its end.
#include <algorithm>

#include "game/score.h"
#include "tests/game/match_position.h"
#include "toolkit/random.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

// The tests drive play by firing the reading timer by hand, so no real time passes. The helpers
// look up the match state on every call, so a point taken before a take still belongs to the card
// of the earlier reading.
class MatchTest : public DealtGameTest {
 protected:
  // The cell of the card of the current reading, as a click point in the middle of it.
  std::pair<int, int> CurrentCardPoint() {
    // YomiNo gives the slot for a reading, counted from 1 along rows of ten, so the slot is
    // lowered by one before it is split. Slot 23 becomes column 2, row 2, the third card of the
    // third row.
    int slot = z().match.State().YomiNo[z().match.State().QuesNo];
    int col = (slot - 1) % 10, row = (slot - 1) / 10;
    return {col * z().board.CellW + z().board.CellW / 2,
            row * z().board.CellH + z().board.CellH / 2};
  }
  // A card that is certainly not the one being read: slot 1, or slot 2 when slot 1 is the current
  // card. Whether it is already taken is not checked, so use it while that card is still on the
  // board.
  std::pair<int, int> OtherCardPoint() {
    int slot = z().match.State().YomiNo[z().match.State().QuesNo];
    int other = slot == 1 ? 2 : 1;
    int col = (other - 1) % 10, row = (other - 1) / 10;
    return {col * z().board.CellW + 5, row * z().board.CellH + 5};
  }
  // Fires ticks until the reading tick reaches `tick` (or the reading ends).
  int TicksUntilYomiTick(int tick, int limit = 500) {
    // The reading number is kept because a take resets the wait: once it changes, the wanted tick
    // may never come in this reading. The result is the number of ticks fired, at least 1 even if
    // the tick was already reached, or -1 when the limit runs out.
    int q = z().match.State().QuesNo;
    for (int n = 1; n <= limit; ++n) {
      z().timers.TimerP->Fire();
      if (z().match.State().YomiTick >= tick || z().match.State().QuesNo != q) return n;
    }
    return -1;
  }
  // Fires ticks until the computer takes; returns the reading tick of its take.
  int ComputerTakeTick() {
    // Both counters are watched because the reading number stays at 40 after the last take, where
    // only HitCom shows that the computer took. A change of reading also ends the wait.
    int q = z().match.State().QuesNo, hits = z().match.State().HitCom, last = 0;
    for (int n = 0; n < 500; ++n) {
      // Read before the tick fires, since afterwards the state may already belong to the next
      // reading. A take fired from tick 40 is therefore reported as 41.
      last = z().match.State().YomiTick;
      z().timers.TimerP->Fire();
      if (z().match.State().HitCom != hits || z().match.State().QuesNo != q) return last + 1;
    }
    return -1;
  }
};

}  // namespace

TEST_F(MatchTest, LeadInAfterATakeDependsOnStrength) {
  for (int strength = 1; strength <= 5; ++strength) {
    // A new deal for each strength puts the match back at reading 1, so the take below leads to
    // reading 2 every time.
    z().side.BtnHudaClick(nullptr);
    z().options.Tsuyosa = strength;
    z().side.BtnStartClick(nullptr);
    auto [x, y] = CurrentCardPoint();
    tk::test::MouseDown(z().board.IG, x, y);  // a take: the next reading waits for its lead-in
    ASSERT_EQ(z().match.State().QuesNo, 2);
    // The lead-in shortens as strength grows: strength 1 needs 5 ticks to reach reading tick 1,
    // strength 5 only one.
    EXPECT_EQ(TicksUntilYomiTick(1), 6 - strength) << "strength " << strength;
  }
}

TEST_F(MatchTest, AReadingNobodyTakes) {
  z().side.BtnStartClick(nullptr);
  EXPECT_EQ(z().match.State().YomiTick, 0);
  EXPECT_EQ(z().timers.TimerP->Interval(), 900);
  tk::Canvas& u = z().side.IU->GetCanvas();
  u.SetRecording(true);
  // The recorded calls pile up, so a larger count means that new text was drawn since the last
  // look, and an equal one that nothing was.
  auto texts = [&] {
    return std::count_if(u.Calls().begin(), u.Calls().end(),
                         [](const tk::DrawCall& c) { return c.kind == tk::DrawCall::Text; });
  };
  TicksUntilYomiTick(1);
  long first = texts();
  EXPECT_GT(first, 0) << "the first phrase at reading tick 1";
  TicksUntilYomiTick(14);
  EXPECT_EQ(texts(), first) << "nothing new before tick 15";
  TicksUntilYomiTick(15);
  EXPECT_GT(texts(), first);
  long second = texts();
  TicksUntilYomiTick(30);
  EXPECT_GT(texts(), second);
  EXPECT_EQ(z().strip.LTime->Caption(), " 30");
  // At tick 30 the strip still shows its placeholder; by tick 40 the second text of the poem has
  // replaced it.
  EXPECT_EQ(U8(z().strip.LblKaitou->Caption()), "正解");
  TicksUntilYomiTick(40);
  // Two lookups lead to the poem: reading number to slot, then slot to poem. Tick 40 is as far as
  // this can go, as the computer may take the first card from tick 41 on.
  int poem = z().match.State().HudaNo[z().match.State().YomiNo[1]];
  EXPECT_EQ(z().strip.LblKaitou->Caption(), z().Uta[poem][2]);
  EXPECT_EQ(z().strip.LblQues->Caption(), z().Uta[poem][1]);
  // The red has reached x = 160 at tick 40, four pixels for each tick.
  EXPECT_EQ(z().strip.IT->GetCanvas().Pixel(4 * 40, 4), tk::clRed);
}

TEST_F(MatchTest, ComputerTakesWithinItsWindowAtEveryPosition) {
  // Reading ticks, both ends included. The window narrows and moves earlier as the match goes on,
  // from 41 to 79 at reading 1 down to the single tick 21 at reading 40.
  struct {
    int position, earliest, latest;
  } table[] = {{1, 41, 79}, {2, 40, 77}, {20, 31, 50}, {39, 22, 22}, {40, 21, 21}};
  for (auto row : table) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      // Seeded before the deal, so that both the cards and the computer's random choices repeat
      // for each seed.
      tk::RandSeed(seed);
      z().side.BtnHudaClick(nullptr);
      // Set after the deal, which would put the reading number back to 1.
      TestPosition(z().match).QuesNo = row.position;
      TestPosition(z().match).DecoyWait = 0;
      z().side.BtnStartClick(nullptr);
      int poem = z().match.State().HudaNo[z().match.State().YomiNo[row.position]];
      if (row.position == 40) {
        // The decoy phase comes first; skip it.
        while (z().match.State().YomiTick == 0) z().timers.TimerP->Fire();
      }
      int tick = ComputerTakeTick();
      SCOPED_TRACE(testing::Message() << "position " << row.position << " seed " << seed);
      EXPECT_GE(tick, row.earliest);
      EXPECT_LE(tick, row.latest);
      EXPECT_EQ(z().match.State().HitCom, 1);
      EXPECT_EQ(z().match.State().PointCom, TakeScore(tick));
      EXPECT_EQ(z().match.State().Torifuda[z().match.State().YomiNo[row.position]], 1);
      EXPECT_EQ(z().strip.LabelTC->Caption(), CounterText(TakeScore(tick)));
      EXPECT_EQ(z().strip.LblKaitou->Caption(), z().Uta[poem][2]);
      // A card the computer takes with no earlier wrong touch is listed as not taken, under number
      // 1 because each round has a fresh deal.
      EXPECT_EQ(U8(z().resultsScreen.MemoOte->Line(0)), "1:未　" + U8(z().Uta[poem][1]));
    }
  }
}

TEST_F(MatchTest, DecoyPhaseAtTheLastReading) {
  TestPosition(z().match).QuesNo = 40;
  z().side.BtnStartClick(nullptr);
  int slot = z().match.State().YomiNo[40];
  tk::RandSeed(7);
  TestPosition(z().match).DecoyWait = 10;
  // Run ticks until a decoy verse is read.
  bool sawDecoy = false;
  // Ends without a decoy if the real reading starts or 200 ticks pass; the check after the loop
  // then fails.
  for (int n = 0; n < 200 && z().match.State().YomiTick == 0; ++n) {
    z().timers.TimerP->Fire();
    // Decoy alone is not enough: the test touches the card only once the wait has also run down to
    // 0.
    if (z().match.State().Decoy && z().match.State().DecoyWait == 0) {
      sawDecoy = true;
      EXPECT_EQ(z().match.State().YomiTick, 0) << "the gauge and the reading stand still";
      auto [x, y] = CurrentCardPoint();
      tk::test::MouseDown(z().board.IG, x, y);
      EXPECT_EQ(z().match.State().MissA, 1)
          << "the real card is a wrong touch while a decoy is read";
      EXPECT_EQ(z().match.State().Torifuda[slot], 0);
      EXPECT_EQ(z().match.State().QuesNo, 40);
      int poem = z().match.State().HudaNo[slot];
      EXPECT_EQ(U8(z().resultsScreen.MemoOte->Line(0)), "1:正　" + U8(z().Uta[poem][1]));
      EXPECT_EQ(U8(z().resultsScreen.MemoOte->Line(3)), "1:誤　" + U8(z().Uta[poem][1]));
      break;
    }
  }
  EXPECT_TRUE(sawDecoy);
}

TEST_F(MatchTest, WrongTouchesCostACardAndTenPointsAndAreFramed) {
  z().side.BtnStartClick(nullptr);
  // Drops the sounds of the start, so the lists checked below hold only what the touches play.
  ForgetSounds(z());
  auto [x, y] = OtherCardPoint();
  tk::test::MouseDown(z().board.IG, x, y);
  EXPECT_EQ(z().strip.LblA->Caption(), " -1");
  EXPECT_EQ(z().strip.LabelTA->Caption(), "-10");
  EXPECT_EQ(z().match.State().MissA, 1);
  // The same choice as OtherCardPoint, made again here because the slot is needed for the frame
  // and the poem.
  int other = z().match.State().YomiNo[1] == 1 ? 2 : 1;
  int x0 = ((other - 1) % 10) * z().board.CellW, y0 = ((other - 1) / 10) * z().board.CellH;
  tk::Canvas& c = z().board.IG->GetCanvas();
  EXPECT_EQ(c.Pixel(x0 + 3, y0 + 50), tk::clYellow);
  EXPECT_EQ(c.Pixel(x0 + 4, y0 + 50), tk::clYellow);
  EXPECT_EQ(c.Pixel(x0 + z().board.CellW - 1, y0 + 50), tk::clYellow);
  int read = z().match.State().HudaNo[z().match.State().YomiNo[1]],
      touched = z().match.State().HudaNo[other];
  std::vector<std::string> lines;
  for (const Text& line : z().resultsScreen.MemoOte->Lines()) lines.push_back(U8(line));
  std::vector<std::string> expected = {
      "1:正　" + U8(z().Uta[read][1]),    "　　　　" + U8(z().Uta[read][2]),    "   ",
      "1:誤　" + U8(z().Uta[touched][1]), "　　　　" + U8(z().Uta[touched][2]), "   "};
  EXPECT_EQ(lines, expected);
  tk::test::MouseDown(z().board.IG, x, y);  // the same card again: the same penalty, a new entry
  EXPECT_EQ(z().match.State().PointA, -20);
  EXPECT_EQ(z().resultsScreen.MemoOte->Count(), 9);
  EXPECT_EQ(U8(z().resultsScreen.MemoOte->Line(6)).substr(0, 2), "2:");
  EXPECT_EQ(Commands(z(), z().sounds.MPly2), (std::vector<std::string>{"play", "play"}))
      << "the take sound for each touch";
  EXPECT_TRUE(Commands(z(), z().sounds.MPly3).empty()) << "no card sound while the reading goes on";
  EXPECT_EQ(z().match.State().QuesNo, 1) << "the reading goes on";
}

TEST_F(MatchTest, ComputerTakeAfterAWrongTouchUsesUpANumber) {
  z().side.BtnStartClick(nullptr);
  auto [x, y] = OtherCardPoint();
  tk::test::MouseDown(z().board.IG, x, y);
  ComputerTakeTick();
  // The six lines are those of the wrong touch; the computer's take adds none, yet it still moves
  // the entry number from 1 to 2, so the next wrong touch is number 3.
  EXPECT_EQ(z().resultsScreen.MemoOte->Count(), 6) << "no ':未' entry after a wrong touch";
  EXPECT_EQ(z().match.State().OteCount, 2);
  tk::test::MouseDown(z().board.IG, x, y);
  EXPECT_EQ(U8(z().resultsScreen.MemoOte->Line(6)).substr(0, 2), "3:");
}

TEST_F(MatchTest, RightTakeScoresByTickAndMarksTheCard) {
  z().side.BtnStartClick(nullptr);
  TicksUntilYomiTick(3);
  // Slot and point are read before the touch, because the take moves the match on to reading 2 and
  // both would then describe another card.
  int slot = z().match.State().YomiNo[1];
  auto [x, y] = CurrentCardPoint();
  // Recording starts just before the touch, so the text calls gathered below are the marks of this
  // take alone.
  z().board.IG->GetCanvas().SetRecording(true);
  ForgetSounds(z());
  tk::test::MouseDown(z().board.IG, x, y);
  EXPECT_EQ(z().match.State().PointA, 24);
  EXPECT_EQ(z().strip.LblA->Caption(), "  1");
  EXPECT_EQ(z().strip.LabelTA->Caption(), " 24");
  EXPECT_EQ(z().match.State().Torifuda[slot], 1);
  EXPECT_EQ(z().match.State().QuesNo, 2);
  EXPECT_EQ(z().side.LabelN->Caption(), "  2") << "the reading number in three places";
  EXPECT_EQ(Commands(z(), z().sounds.MPly2), (std::vector<std::string>{"play"}))
      << "the take sound";
  EXPECT_EQ(Commands(z(), z().sounds.MPly3), (std::vector<std::string>{"play"}))
      << "the card sound as the reading ends";
  int x0 = ((slot - 1) % 10) * 80, y0 = ((slot - 1) / 10) * 160;
  std::vector<std::pair<int, int>> marks;
  for (const auto& c : z().board.IG->GetCanvas().Calls())
    if (c.kind == tk::DrawCall::Text) {
      marks.push_back({c.x1, c.y1});
      EXPECT_EQ(c.fontColor, tk::clBlue);
      EXPECT_EQ(c.fontSize, 38);
    }
  std::vector<std::pair<int, int>> expected = {{x0 + 10, y0 + 27}, {x0 + 10, y0 + 80}};
  // Comparing the whole list also proves that exactly two marks are drawn, the upper one first.
  EXPECT_EQ(marks, expected);
  // A second click on the taken card changes nothing.
  tk::test::MouseDown(z().board.IG, x, y);
  // Reading 2 is now current, so a click on this card could have counted as a wrong touch; a taken
  // card is passed over instead.
  EXPECT_EQ(z().match.State().PointA, 24);
  EXPECT_EQ(z().match.State().MissA, 0);
}

TEST_F(MatchTest, FramesMarkTakesWhenTheSwitchIsOn) {
  z().options.ToriSign = 1;
  z().side.BtnStartClick(nullptr);
  int slot = z().match.State().YomiNo[1];
  z().side.BtnAnsClick(nullptr);
  int x0 = ((slot - 1) % 10) * 80, y0 = ((slot - 1) / 10) * 160;
  tk::Canvas& c = z().board.IG->GetCanvas();
  // The frame is sampled at three neighbouring pixels, so a thinner line or one in the wrong place
  // fails.
  for (int d = 4; d <= 6; ++d) EXPECT_EQ(c.Pixel(x0 + d, y0 + 60), tk::clRed) << d;
  EXPECT_EQ(z().match.State().Torifuda[slot], 0) << "the answer button does not take the card";
  auto [x, y] = CurrentCardPoint();
  tk::test::MouseDown(z().board.IG, x, y);
  // The canvas is read live, so the same pixels now show the blue of the player's take painted
  // over the red of the answer.
  for (int d = 4; d <= 6; ++d) EXPECT_EQ(c.Pixel(x0 + d, y0 + 60), tk::clBlue) << d;
  EXPECT_EQ(z().match.State().HitA, 1);
}

TEST_F(MatchTest, ClickInTheBoardMarginIsIgnored) {
  z().side.BtnStartClick(nullptr);
  ForgetSounds(z());
  // The cards cover 800 by 640 pixels. Plain division would turn x = 801 into column 10, which is
  // slot 11 in the next row, and y = 670 into row 4, past slot 40.
  tk::test::MouseDown(z().board.IG, 801, 100);
  tk::test::MouseDown(z().board.IG, 100, 670);
  EXPECT_EQ(z().match.State().MissA, 0);
  EXPECT_TRUE(Commands(z(), z().sounds.MPly2).empty());
  EXPECT_EQ(z().resultsScreen.MemoOte->Count(), 0);
}

TEST_F(MatchTest, LearningModeShowsTheAnswerOnTheScoreStrip) {
  // With the learning switch off, the click leaves the placeholder; the same click after it is
  // turned on shows the answer.
  tk::test::Click(z().strip.PanelG);
  EXPECT_EQ(U8(z().strip.LblKaitou->Caption()), "正解");
  z().options.LearnSign = 1;
  tk::test::Click(z().strip.PanelG);
  int poem = z().match.State().HudaNo[z().match.State().YomiNo[1]];
  EXPECT_EQ(z().strip.LblKaitou->Caption(), z().Uta[poem][2]);
  EXPECT_EQ(z().match.State().PointA, 0);
}

TEST_F(MatchTest, PauseStopsTheTimerAndATakeRestartsIt) {
  z().side.BtnStartClick(nullptr);
  tk::test::Click(z().strip.SpeedButton1);
  EXPECT_EQ(z().match.State().Pause, 1);
  EXPECT_EQ(z().timers.TimerP->Interval(), 0);
  EXPECT_FALSE(z().timers.TimerP->Running());
  auto [x, y] = CurrentCardPoint();
  tk::test::MouseDown(z().board.IG, x, y);  // still judged while paused
  EXPECT_EQ(z().match.State().HitA, 1);
  EXPECT_TRUE(z().timers.TimerP->Running()) << "a take restarts the timer";
  // The take restarts the timer but leaves the pause flag set, so the next click on the button
  // clears the flag rather than stopping the timer again.
  EXPECT_EQ(z().match.State().Pause, 1);
  tk::test::Click(z().strip.SpeedButton1);
  EXPECT_EQ(z().match.State().Pause, 0);
  EXPECT_TRUE(z().timers.TimerP->Running());
  tk::test::Click(z().strip.SpeedButton1);
  EXPECT_FALSE(z().timers.TimerP->Running());
}

TEST_F(MatchTest, StartDuringAMatchRestartsTheCurrentReading) {
  z().side.BtnStartClick(nullptr);
  TicksUntilYomiTick(20);
  z().side.BtnStartClick(nullptr);
  EXPECT_EQ(z().match.State().YomiTick, 0);
  // Start goes back to the beginning of the reading, not of the match. A reading number of 1 also
  // shows that the 20 ticks before it brought no take.
  EXPECT_EQ(z().match.State().QuesNo, 1);
  EXPECT_TRUE(z().match.State().Playing);
}

TEST_F(MatchTest, WholeSeededMatchEndsWithTheResultsScreen) {
  tk::RandSeed(2024);
  z().side.BtnHudaClick(nullptr);
  z().options.Tsuyosa = 1;
  z().side.BtnStartClick(nullptr);
  int ticks = 0;
  // The tick limit keeps a match that never ends from hanging the test; the check after the loop
  // reports it.
  while (z().match.State().Playing && ticks < 100000) {
    z().timers.TimerP->Fire();
    ++ticks;
    // The player goes for readings 3, 6 and so on up to 39, at tick 10. The take changes the
    // reading, so this happens at most once in each.
    if (z().match.State().QuesNo % 3 == 0 && z().match.State().YomiTick == 10) {
      auto [x, y] = CurrentCardPoint();
      tk::test::MouseDown(z().board.IG, x, y);
    }
  }
  ASSERT_FALSE(z().match.State().Playing);
  EXPECT_EQ(z().match.State().QuesNo, 40);
  EXPECT_EQ(z().side.LabelN->Caption(), " 40");
  int taken = 0;
  for (int s = 1; s <= 40; ++s) taken += z().match.State().Torifuda[s];
  EXPECT_EQ(taken, 40);
  // The takes add up to 40 only because nobody touches a wrong card here: each wrong touch lowers
  // that side's count by one.
  EXPECT_EQ(z().match.State().HitA + z().match.State().HitCom, 40);
  EXPECT_GT(z().match.State().HitA, 0);
  EXPECT_TRUE(z().resultsScreen.PanelResult->Visible());
  EXPECT_EQ(U8(z().resultsScreen.LabelPoint->Caption()), std::to_string(z().match.State().PointA));
  EXPECT_GT(z().timers.TimerP->Interval(), 0) << "after the last take the timer runs for the music";
}

TEST_F(MatchTest, PlayerTagsChooseTheSideAndTheFrameColour) {
  z().side.BtnStartClick(nullptr);
  int slot = z().match.State().YomiNo[1];
  int other = slot == 1 ? 2 : 1;
  int col = (other - 1) % 10, row = (other - 1) / 10;
  // Called directly with a column and row counted from 0. The tag 'g' charges side B and frames
  // the card in fuchsia, where side A's frame is yellow.
  z().board.Hazure('g', col, row);
  EXPECT_EQ(z().strip.LblB->Caption(), " -1");
  EXPECT_EQ(z().strip.LabelTB->Caption(), "-10");
  EXPECT_EQ(z().match.State().MissB, 1);
  EXPECT_EQ(z().match.State().MissA, 0);
  EXPECT_EQ(z().board.IG->GetCanvas().Pixel(col * 80 + 3, row * 160 + 60), tk::clFuchsia);
  z().board.Atari(nullptr, 'x', (slot - 1) % 10, (slot - 1) / 10);
  // The -1 is what the wrong touch left on side B. A take credited to either side would bring the
  // sum to 0, yet the card is still taken and the match moves on.
  EXPECT_EQ(z().match.State().HitA + z().match.State().HitB, -1)
      << "an unknown tag scores for nobody";
  EXPECT_EQ(z().match.State().Torifuda[slot], 1);
  EXPECT_EQ(z().match.State().QuesNo, 2);
}
