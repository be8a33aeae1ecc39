// The reading timer's rules over a match without a window: the lead-in, the staged reading,
// the computer's take, the decoys, Start, the pause, the end and the new game.
#include <set>
#include <string>

#include "game/score.h"
#include "tests/game/match_recording.h"

using namespace match_test;

namespace {

// Drives a match tick by tick through the recording fixture and checks the lines its view and
// listener write down, along with the raw match state. A test usually sets the position or
// strength, calls Start, ticks up to the moment of interest, calls Forget and ticks once more, so
// the recorded calls belong to that one tick. S() is the live state, so writing QuesNo before
// Start jumps straight to a later reading. Tests of random behaviour seed the shared generator,
// draw the expected outcome themselves, then seed it again so the match meets the same draws.
class MatchReadingTest : public MatchFixture {
 protected:
  // The reading tick at which the computer takes the current card.
  int ComputerTakeTick() {
    // The take moves the match on to the next reading, so the tick is noted before each step and
    // the taking tick is one more than the last one seen.
    int hits = S().HitCom, last = 0;
    for (int n = 0; n < 500; ++n) {
      last = S().YomiTick;
      Tick();
      if (S().HitCom != hits) return last + 1;
    }
    // No take within 500 ticks; no real tick equals -1, so the comparison in the caller fails.
    return -1;
  }
};

}  // namespace

TEST_F(MatchReadingTest, TheLeadInAfterATakeDependsOnTheStrength) {
  for (int strength = 1; strength <= 6; ++strength) {
    SCOPED_TRACE(strength);
    options.Tsuyosa = strength;
    match.NewGame();
    match.Start();
    // Column 0, row 0 is slot 1, the card that reading 1 reads.
    match.Click(0, 0, true);  // the take of reading 1
    ASSERT_EQ(S().QuesNo, 2);
    int ticks = 0;
    while (S().YomiTick == 0 && ticks < 10) {
      Tick();
      ++ticks;
    }
    // The count includes the tick that begins the reading: strength 1 needs 5 ticks, strength 3
    // needs 3, and strengths 5 and 6 both need 1.
    EXPECT_EQ(ticks, std::max(1, 6 - strength));
  }
}

TEST_F(MatchReadingTest, AReadingShowsItsPhrasesTheGaugeAndTheAnswerByTheTick) {
  match.Start();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"run timer", "strength 3", "verse 1"}));
  Forget();
  Tick();
  Tick();
  EXPECT_TRUE(view.calls.empty()) << "two idle ticks at strength 3";
  // Tick 40 is still free of a take: at position 1 the lowest threshold is 0 + 40 - 0, so the
  // computer can take at 41 at the earliest. Answer 100 is the poem in slot 1.
  struct {
    int tick;
    std::vector<std::string> calls;
  } table[] = {
      {1, {"verse 1", "gauge 1", "tick 1"}},
      {2, {"gauge 2", "tick 2"}},
      {15, {"gauge 15", "tick 15", "verse 1"}},
      {30, {"gauge 30", "tick 30", "verse 1"}},
      {40, {"gauge 40", "tick 40", "answer 100"}},
  };
  for (const auto& row : table) {
    while (S().YomiTick < row.tick - 1) Tick();
    Forget();
    Tick();
    EXPECT_EQ(view.calls, row.calls) << "reading tick " << row.tick;
  }
}

// Replays the generator: at position q the threshold is drawn afresh on each reading tick,
// so the computer takes at the first tick m with m > r + 40 - q/2, r drawn from 0..39-q.
TEST_F(MatchReadingTest, TheComputerTakesAtTheTickItsFreshDrawsGive) {
  for (int position : {1, 2, 20, 39}) {
    std::set<int> ticks;
    for (unsigned seed = 1; seed <= 8; ++seed) {
      match.NewGame();
      S().QuesNo = position;
      match.Start();
      // Seeded after NewGame and Start, so that only draws made by the ticks count.
      tk::RandSeed(seed);
      int expected = 0;
      // One draw is used up for every m, even where m is far too small to pass, because the match
      // draws on each reading tick too.
      for (int m = 1; expected == 0 && m < 100; ++m)
        if (m > tk::Random(40 - position) + 40 - position / 2) expected = m;
      tk::RandSeed(seed);
      int tick = ComputerTakeTick();
      SCOPED_TRACE(testing::Message() << "position " << position << " seed " << seed);
      EXPECT_EQ(tick, expected);
      EXPECT_EQ(S().PointCom, TakeScore(tick));
      ticks.insert(tick);
    }
    if (position < 39) {
      EXPECT_GE(ticks.size(), 3u) << "position " << position << ": the take time varies";
    } else {
      // At position 39 the draw comes from a single value, 0, so the threshold is 40 - 19 = 21 and
      // the take falls on 22 for every seed.
      EXPECT_EQ(ticks, std::set<int>{22});
    }
  }
}

TEST_F(MatchReadingTest, TheComputersTakeIsShownLoggedScoredAndTold) {
  // Position 39 fixes the take at tick 22, which lets the test stop at 21 and record just the
  // taking tick.
  S().QuesNo = 39;
  match.Start();
  TickTo(21);
  Forget();
  Tick();
  const std::string score = std::to_string(TakeScore(22));
  EXPECT_EQ(view.calls,
            (std::vector<std::string>{"gauge 22", "tick 22", "answer 62", "taken 39 computer",
                                      "log 1未62", "score C 1 " + score, "card sound",
                                      "run timer", "gauge 0", "number 40", "clear gauge"}));
  EXPECT_EQ(S().Torifuda[39], 1);
  EXPECT_EQ(S().Logged, 0) << "the next reading has no entry yet";
  // A prefix match, leaving the milliseconds at the end of the line open.
  EXPECT_EQ(listener.events[0].rfind("taken C 39 poem 62 tick 22 points " + score + " ms ", 0),
            0u);
  EXPECT_EQ(listener.events[1], "ended 39 poem 62");
}

TEST_F(MatchReadingTest, AComputersTakeAfterAWrongTouchLogsNothingButUsesANumber) {
  S().QuesNo = 39;
  match.Start();
  match.Click(Col(5), Row(5), true);
  TickTo(21);
  Forget();
  Tick();
  // Saw compares whole lines, so a bare "log" means that AddToLog got an empty list.
  EXPECT_TRUE(view.Saw("log")) << "an empty step";
  EXPECT_EQ(S().OteCount, 2);
  match.Click(Col(5), Row(5), true);
  // The wrong touch in reading 39 had number 1 and the computer's take used up 2, so this touch
  // gets 3. It logs the right poem 61 from slot 40 and the touched poem 96 from slot 5.
  EXPECT_TRUE(view.Saw("log 3正61 3誤96"));
}

TEST_F(MatchReadingTest, TheDecoyStepWaitsFiveTicksBetweenDecisions) {
  S().QuesNo = 40;
  options.Tsuyosa = 5;
  // Zero is the value a decoy leaves behind; the 10 set by NewGame would allow a decision on the
  // first tick.
  S().DecoyWait = 0;
  match.Start();
  for (int n = 1; n <= 5; ++n) {
    Tick();
    EXPECT_TRUE(S().Decoy);
    EXPECT_EQ(S().DecoyWait, n);
    EXPECT_EQ(S().YomiTick, 0);
  }
}

// Replays the generator for the first decision of the last reading: an even draw reads
// the decoy b unless b is the real card, and the gauge stands still while decoys are read.
TEST_F(MatchReadingTest, DecoysAreDrawnAtTheLastReadingOnly) {
  int decoys = 0, straight = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    match.NewGame();
    S().QuesNo = 40;
    options.Tsuyosa = 5;  // no lead-in
    match.Start();
    tk::RandSeed(seed);
    // The second number is drawn only after an even first one, in step with the match; -1 stands
    // for an odd draw.
    int r = tk::Random(30), b = r % 2 == 0 ? tk::Random(100) : -1;
    tk::RandSeed(seed);
    Forget();
    Tick();
    if (b >= 0 && b != 40) {
      ++decoys;
      EXPECT_EQ(view.calls, std::vector<std::string>{"verse " + std::to_string(b)});
      EXPECT_TRUE(S().Decoy);
      EXPECT_EQ(S().DecoyWait, 0);
      EXPECT_EQ(S().YomiTick, 0);
    } else {
      ++straight;
      EXPECT_FALSE(S().Decoy);
      EXPECT_EQ(S().YomiTick, 1);
      EXPECT_TRUE(view.Saw("verse 40"));
    }
  }
  // Both branches must have run, or the seeds would have tested only one outcome.
  EXPECT_GT(decoys, 0);
  EXPECT_GT(straight, 0);
  options.Tsuyosa = 3;
  match.NewGame();
  S().QuesNo = 39;
  match.Start();
  Forget();
  bool decoy = false;
  for (int n = 0; n < 10 && S().YomiTick == 0; ++n) {
    Tick();
    // Gathered over all ticks, since the flag at the end would not show a decoy that came and
    // went.
    decoy = decoy || S().Decoy;
  }
  EXPECT_FALSE(decoy) << "no decoys before the last reading";
  EXPECT_EQ(view.calls.front(), "verse 39");
}

// An even draw that names the last card's own slot is no decoy: the real reading begins on
// that tick, as after an odd draw. A draw naming the card's poem number is a decoy as any.
TEST_F(MatchReadingTest, ADecoyDrawOfTheLastCardsSlotBeginsTheReading) {
  const int poem = PoemOf(40);
  unsigned slotSeed = 0, poemSeed = 0;
  // Looks for the first seed of each kind. One seed yields one b, and slot 40 holds poem 61, so
  // the two seeds always differ.
  for (unsigned seed = 1; slotSeed == 0 || poemSeed == 0; ++seed) {
    tk::RandSeed(seed);
    if (tk::Random(30) % 2 != 0) continue;
    int b = tk::Random(100);
    if (b == 40 && slotSeed == 0) slotSeed = seed;
    if (b == poem && poemSeed == 0) poemSeed = seed;
  }
  options.Tsuyosa = 5;  // no lead-in
  for (unsigned seed : {slotSeed, poemSeed}) {
    SCOPED_TRACE(seed);
    match.NewGame();
    S().QuesNo = 40;
    match.Start();
    tk::RandSeed(seed);
    Forget();
    Tick();
    if (seed == slotSeed) {
      EXPECT_FALSE(S().Decoy);
      EXPECT_EQ(S().YomiTick, 1);
      EXPECT_EQ(view.calls.front(), "verse 40");
    } else {
      EXPECT_TRUE(S().Decoy);
      EXPECT_EQ(S().YomiTick, 0);
      // ShowVerse takes a slot, so this line names slot 61 and not the poem of the last card.
      EXPECT_EQ(view.calls, std::vector<std::string>{"verse " + std::to_string(poem)});
    }
  }
}

TEST_F(MatchReadingTest, TheLastReadingEndsTheMatchAndTheTimerRunsOnForTheMusic) {
  // At position 40 the threshold is 40 - 20 = 20 with no spread, so tick 20 is the last one before
  // the take.
  LastReadingAt(20);
  Forget();
  Tick();
  EXPECT_FALSE(S().Playing);
  EXPECT_EQ(S().QuesNo, 40);
  EXPECT_EQ(S().HitCom, 1);
  EXPECT_EQ(S().PointCom, TakeScore(21)) << "always at reading tick 21";
  for (const char* call : {"recorded", "results", "card sound", "run timer", "number 40"})
    EXPECT_TRUE(view.Saw(call)) << call;
  EXPECT_EQ(listener.events.back(), "match ended");
  Forget();
  for (int n = 0; n < 10; ++n) Tick();
  EXPECT_TRUE(view.calls.empty()) << "ticks after the end only keep the music going";
}

TEST_F(MatchReadingTest, StartDuringAReadingRestartsItAndKeepsTheScore) {
  match.Start();
  match.Click(Col(5), Row(5), true);
  TickTo(25);
  Forget();
  match.Start();
  EXPECT_EQ(S().YomiTick, 0);
  EXPECT_EQ(S().QuesNo, 1);
  EXPECT_EQ(S().PointA, -10);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"run timer", "strength 3", "verse 1"}));
  // Forget dropped the event of the first Start, so an empty list shows that the second one
  // announced nothing.
  EXPECT_TRUE(listener.events.empty()) << "the match was started once";
}

TEST_F(MatchReadingTest, ThePauseStopsAndRestartsTheTimerAndNothingElse) {
  match.Start();
  TickTo(5);
  Forget();
  // A copy, because S() refers to the state that the pause could change.
  const MatchState before = S();
  match.TogglePause();
  match.TogglePause();
  match.TogglePause();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"stop timer", "run timer", "stop timer"}));
  EXPECT_EQ(S().Pause, 1);
  EXPECT_EQ(S().YomiTick, before.YomiTick);
  EXPECT_EQ(S().SubTick, before.SubTick);
}

TEST_F(MatchReadingTest, ANewGameSetsTheMatchBackButKeepsTheDealAndThePause) {
  match.Start();
  match.Click(Col(5), Row(5), true);
  match.Click(0, 0, true);
  match.TogglePause();
  // A mark that the fixture's deal does not hold here, to show that NewGame leaves the reading
  // order alone.
  S().YomiNo[1] = 17;
  match.NewGame();
  EXPECT_FALSE(S().Playing);
  EXPECT_EQ(S().QuesNo, 1);
  EXPECT_EQ(S().DecoyWait, 10);
  EXPECT_EQ(S().OteCount, 0);
  EXPECT_EQ(S().Logged, 0);
  EXPECT_EQ(S().HitA + S().PointA + S().MissA, 0);
  EXPECT_EQ(S().Torifuda[1], 0);
  EXPECT_EQ(S().YomiNo[1], 17);
  EXPECT_EQ(S().Pause, 1);
}
