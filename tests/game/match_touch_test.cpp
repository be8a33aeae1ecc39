// Every kind of touch on the board, by the mouse and by either keyboard player, at every
// stage of a match, on the card read, on a free card and on a taken one.
#include <string>

#include "game/score.h"
#include "tests/game/match_recording.h"

using namespace match_test;

namespace {

// Drives one match through chosen stages and checks what a touch does to its state, its view and
// its listener. The first test crosses stages, hands and cards. For each combination it resets the
// match, brings it to the stage, copies the state, makes one touch and compares the difference
// with the result that a small table of rules predicts. The recorded calls and events are cleared
// just before the touch, so what is found afterwards comes from that touch alone. The later tests
// cover single cases: margin clicks, repeated penalties, a touch by nobody and the two ways to
// show the answer.
enum class Stage { BeforeStart, LeadIn, Reading, Paused, Decoy, LastReading, AfterEnd };
enum class Hand { Mouse, KeyA, KeyB };
enum class Card { Read, Free, Taken };
enum class Outcome { Preview, Take, Wrong, Nothing };

// The enumerator's value is the index, so the names must stay in the order of the enum; the same
// holds for the two overloads below.
const char* Name(Stage s) {
  const char* names[] = {"before start", "lead-in", "reading", "paused", "decoy", "last reading",
                         "after the end"};
  return names[static_cast<int>(s)];
}
const char* Name(Hand h) {
  const char* names[] = {"mouse", "key A", "key B"};
  return names[static_cast<int>(h)];
}
const char* Name(Card c) {
  const char* names[] = {"card read", "free card", "taken card"};
  return names[static_cast<int>(c)];
}

// What the rules make of a touch: outside a match every touch previews; while a decoy is
// read the mouse touches the real card wrongly but a select key takes it.
Outcome Expected(Stage stage, Hand hand, Card card) {
  // The order of these checks matters: a taken card also previews outside a match, so the stage is
  // asked before the card.
  if (stage == Stage::BeforeStart || stage == Stage::AfterEnd) return Outcome::Preview;
  if (card == Card::Taken) return Outcome::Nothing;
  if (card == Card::Free) return Outcome::Wrong;
  // Only the card read gets this far, so a free card during a decoy is wrong for the keys as well.
  if (stage == Stage::Decoy && hand == Hand::Mouse) return Outcome::Wrong;
  return Outcome::Take;
}

class MatchTouchTest : public MatchFixture {
 protected:
  // Neither may be the slot being read at a stage under test, or the free and taken cases would
  // touch the card read.
  static constexpr int kFree = 5, kTaken = 7;

  // Expects a freshly reset match. A failed ASSERT leaves only this function, so the caller has to
  // check for it.
  void Reach(Stage stage) {
    switch (stage) {
      case Stage::BeforeStart:
        break;
      case Stage::LeadIn:
        match.Start();
        Tick();
        ASSERT_EQ(S().YomiTick, 0);
        break;
      case Stage::Reading:
        match.Start();
        TickTo(20);
        ASSERT_EQ(S().YomiTick, 20);
        break;
      case Stage::Paused:
        match.Start();
        TickTo(20);
        match.TogglePause();
        ASSERT_EQ(S().Pause, 1);
        break;
      case Stage::Decoy:
        // Set before Start, so that the match begins at question 40.
        S().QuesNo = 40;
        S().DecoyWait = 0;  // the decoy step waits first
        match.Start();
        for (int n = 0; n < 3; ++n) Tick();
        ASSERT_TRUE(S().Decoy);
        ASSERT_EQ(S().YomiTick, 0);
        break;
      case Stage::LastReading:
        LastReadingAt(10);
        ASSERT_FALSE(S().Decoy);
        ASSERT_EQ(S().YomiTick, 10);
        break;
      case Stage::AfterEnd:
        S().QuesNo = 40;
        match.Start();
        // Taking the card of question 40 ends the match, and leaves player A with a hit already
        // counted.
        match.Touch(Player::A, Col(40), Row(40));
        ASSERT_FALSE(S().Playing);
        break;
    }
    // Written straight into the state, so the card is taken without a touch that would change
    // hits, points or events.
    S().Torifuda[kTaken] = 1;
  }

  void Touch(Hand hand, int slot) {
    if (hand == Hand::Mouse)
      match.Click(Col(slot), Row(slot), true);
    else
      match.Select(hand == Hand::KeyA ? Player::A : Player::B, Col(slot), Row(slot));
  }
};

}  // namespace

TEST_F(MatchTouchTest, EveryTouchAtEveryStage) {
  for (Stage stage : {Stage::BeforeStart, Stage::LeadIn, Stage::Reading, Stage::Paused,
                      Stage::Decoy, Stage::LastReading, Stage::AfterEnd}) {
    for (Hand hand : {Hand::Mouse, Hand::KeyA, Hand::KeyB}) {
      for (Card card : {Card::Read, Card::Free, Card::Taken}) {
        SCOPED_TRACE(std::string(Name(stage)) + ", " + Name(hand) + ", " + Name(card));
        // The framework runs SetUp once per test, not once per round, so the state is cleared and
        // SetUp called by hand for each combination.
        S() = MatchState();
        SetUp();
        Reach(stage);
        if (HasFatalFailure()) return;
        // Drops what Start, the ticks and any earlier touch recorded; the exact event lists and
        // call counts below depend on it.
        Forget();

        // A copy, because the touch changes the state in place; the later `after` is a reference
        // to the live one.
        const MatchState before = S();
        const int read = before.YomiNo[before.QuesNo];
        const int slot = card == Card::Read ? read : card == Card::Free ? kFree : kTaken;
        const bool b = hand == Hand::KeyB;
        const std::string side = b ? "B" : "A";
        const std::string q = std::to_string(before.QuesNo);
        now += 1234;
        Touch(hand, slot);

        const MatchState& after = S();
        // Differences, not totals, since a stage may be reached with a score already on the board.
        int hit = b ? after.HitB - before.HitB : after.HitA - before.HitA;
        int points = b ? after.PointB - before.PointB : after.PointA - before.PointA;
        int miss = b ? after.MissB - before.MissB : after.MissA - before.MissA;
        EXPECT_EQ(b ? after.HitA : after.HitB, b ? before.HitA : before.HitB) << "the other side";
        bool sound = view.Saw("touch sound");
        switch (Expected(stage, hand, card)) {
          case Outcome::Preview:
            EXPECT_EQ(after.YomiTick, 30);
            EXPECT_TRUE(view.Saw("verse " + std::to_string(slot)));
            EXPECT_EQ(sound, hand == Hand::KeyA) << "only player A's select key sounds";
            EXPECT_EQ(hit, 0);
            EXPECT_EQ(points, 0);
            EXPECT_EQ(after.Torifuda, before.Torifuda);
            EXPECT_TRUE(listener.events.empty());
            break;
          case Outcome::Take: {
            // Uses the tick from before the touch, because the take sets it back to 0.
            int score = TakeScore(before.YomiTick);
            EXPECT_EQ(hit, 1);
            EXPECT_EQ(points, score);
            EXPECT_EQ(miss, 0);
            EXPECT_EQ(after.Torifuda[slot], 1);
            EXPECT_TRUE(view.Saw("taken " + std::to_string(slot) + " player"));
            EXPECT_TRUE(view.Saw("answer " + std::to_string(PoemOf(read))));
            EXPECT_EQ(sound, hand != Hand::KeyB);
            EXPECT_EQ(after.YomiTick, 0);
            EXPECT_TRUE(view.Saw("run timer")) << "a take starts the timer, paused or not";
            EXPECT_EQ(after.Pause, before.Pause);
            if (before.QuesNo == 40) {
              EXPECT_FALSE(after.Playing);
              EXPECT_TRUE(view.Saw("results"));
            } else {
              EXPECT_EQ(after.QuesNo, before.QuesNo + 1);
            }
            // Shown at Start or on the reading's first tick: the time of the touch since.
            std::vector<std::string> told{"taken " + side + " " + q + " poem " +
                                              std::to_string(PoemOf(slot)) + " tick " +
                                              std::to_string(before.YomiTick) + " points " +
                                              std::to_string(score) + " ms ",
                                          "ended " + q + " poem " + std::to_string(PoemOf(read))};
            if (before.QuesNo == 40) told.push_back("match ended");
            // ASSERT, so that a short list stops the test before it is indexed.
            ASSERT_EQ(listener.events.size(), told.size());
            // Compares only the beginning: the expected text stops after "ms ", so the elapsed
            // time itself is not checked.
            EXPECT_EQ(listener.events[0].rfind(told[0], 0), 0u) << listener.events[0];
            for (std::size_t i = 1; i < told.size(); ++i) EXPECT_EQ(listener.events[i], told[i]);
            break;
          }
          case Outcome::Wrong: {
            EXPECT_EQ(hit, -1);
            EXPECT_EQ(points, -10);
            EXPECT_EQ(miss, 1);
            EXPECT_EQ(after.Torifuda, before.Torifuda);
            EXPECT_EQ(after.QuesNo, before.QuesNo);
            EXPECT_EQ(after.YomiTick, before.YomiTick) << "the reading goes on";
            EXPECT_TRUE(after.Playing);
            EXPECT_TRUE(view.Saw("wrong " + std::to_string(slot) + (b ? " g" : " b")));
            EXPECT_TRUE(view.Saw("log 1正" + std::to_string(PoemOf(read)) + " 1誤" +
                                 std::to_string(PoemOf(slot))));
            // The listener gets 0 as the poem read during a decoy, while the log line above still
            // names the real card's poem.
            int readPoem = stage == Stage::Decoy ? 0 : PoemOf(read);
            EXPECT_EQ(listener.events,
                      std::vector<std::string>{"wrong " + side + " " + q + " card " +
                                               std::to_string(PoemOf(slot)) + " read " +
                                               std::to_string(readPoem)});
            break;
          }
          case Outcome::Nothing:
            EXPECT_EQ(sound, hand != Hand::KeyB) << "the sound comes before the judging";
            // The sound, where there is one, is the only call, so nothing is redrawn.
            EXPECT_EQ(view.calls.size(), sound ? 1u : 0u);
            EXPECT_EQ(after.OteCount, before.OteCount) << "no number used up";
            EXPECT_EQ(hit, 0);
            EXPECT_EQ(points, 0);
            EXPECT_EQ(miss, 0);
            EXPECT_TRUE(listener.events.empty());
            break;
        }
      }
    }
  }
}

TEST_F(MatchTouchTest, AClickInTheBoardsMarginIsIgnoredDuringAMatchAndPreviewsOutsideOne) {
  // Slots run ten to a row from 1, so column 10 of row 1 gives 1 * 10 + 10 + 1 = 21, the first
  // card of row 2.
  match.Click(10, 1, false);
  EXPECT_EQ(view.calls, std::vector<std::string>{"verse 21"}) << "column 10 names the next row";
  match.Start();
  Forget();
  const MatchState before = S();
  match.Click(10, 4, false);
  EXPECT_TRUE(view.calls.empty()) << "no sound, no judging";
  EXPECT_EQ(S().HitA, before.HitA);
  EXPECT_EQ(S().OteCount, before.OteCount);
}

TEST_F(MatchTouchTest, RepeatedWrongTouchesEachCostAndLogTheRightPoemOncePerReading) {
  match.Start();
  match.Click(Col(kFree), Row(kFree), true);
  match.Select(Player::B, Col(kFree), Row(kFree));
  match.Select(Player::A, Col(9), Row(9));
  std::vector<std::string> logs;
  for (const std::string& c : view.calls)
    if (c.rfind("log", 0) == 0) logs.push_back(c);
  // The leading number counts on across both players, and only the first wrong touch of the
  // reading names the right poem, 100.
  EXPECT_EQ(logs, (std::vector<std::string>{"log 1正100 1誤96", "log 2誤96", "log 3誤92"}));
  EXPECT_EQ(S().HitA, -2);
  EXPECT_EQ(S().PointA, -20);
  EXPECT_EQ(S().MissA, 2);
  EXPECT_EQ(S().PointB, -10);
  match.Click(Col(1), Row(1), true);  // the take ends the reading
  match.Click(Col(kFree), Row(kFree), true);
  // Hits go from -2 to -1 and back to -2; points go -20 + 25 - 10 = -5.
  EXPECT_EQ(view.calls.back(), "score A -2 -5") << "25 points at tick 0, then a third penalty";
  EXPECT_TRUE(view.Saw("log 4正99 4誤96")) << "the next reading logs its own right poem";
}

TEST_F(MatchTouchTest, AnUnknownTagTakesForNobodyAndIsFramedAsPlayerBs) {
  match.Start();
  Forget();
  match.Touch(Player::Nobody, Col(kFree), Row(kFree));
  EXPECT_TRUE(view.Saw("wrong 5 x"));
  EXPECT_EQ(S().MissA + S().MissB, 0);
  // The card is still turned and the next question begins, though neither side scores.
  match.Touch(Player::Nobody, Col(1), Row(1));
  EXPECT_EQ(S().HitA + S().HitB, 0);
  EXPECT_EQ(S().Torifuda[1], 1);
  EXPECT_EQ(S().QuesNo, 2);
  // Covers both touches: neither the wrong one nor the take is reported, only the end of the
  // reading.
  EXPECT_EQ(listener.events, std::vector<std::string>{"ended 1 poem 100"});
}

TEST_F(MatchTouchTest, TheAnswerButtonMarksTheCardRedWithoutTakingIt) {
  match.Start();
  Forget();
  match.ShowAnswer();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"answer 100", "taken 1 computer"}));
  EXPECT_EQ(S().Torifuda[1], 0);
  // Column 0, row 0 is slot 1, the card just marked.
  match.Click(0, 0, true);
  EXPECT_EQ(S().HitA, 1) << "the player can still take it";
}

TEST_F(MatchTouchTest, TheScoreStripShowsTheAnswerOnlyInLearningMode) {
  for (int sign : {-1, 1}) {
    options.LearnSign = sign;
    // Clears the previous round's calls, so an answer seen belongs to this sign.
    Forget();
    match.AnswerOnRequest();
    EXPECT_EQ(view.Saw("answer 100"), sign > 0);
    EXPECT_EQ(S().HitA, 0);
  }
}
