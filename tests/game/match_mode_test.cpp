// The match's own steps and its seams: a reading mode plugged in from outside, the touches
// it refuses, the strength as one value and the reading timer's one period.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/kimariji_practice.h"
#include "game/phrase_reading.h"
#include "game/reading_modes.h"
#include "game/strength.h"
#include "tests/game/match_position.h"
#include "tests/game/match_recording.h"

using namespace match_test;

namespace {

// A mode of the test's own, as a new way of reading would be: it logs what the match asks
// of it and answers what the test sets.
class ScriptedMode final : public ReadingMode {
 public:
  ScriptedMode(ReadingContext& match, std::vector<std::string>& log) : m_(match), log_(log) {}

  // By default a reading goes on and the computer stays still, so a test changes one answer at a
  // time and sees what that answer alone causes.
  bool tickGoesOn = true, computerMoves = false;
  // 17 points and 345 ms from the kimariji: the computer's score and the listener's line must
  // repeat these two figures, which shows that the match takes them from the mode.
  TakeValue take{17, 345};

  void NewGame() override { log_.push_back("new game"); }
  // The showing is marked by the match's clock before the verse is drawn; the milliseconds told
  // with a take count from that mark.
  void Started(bool wasPlaying) override {
    log_.push_back(wasPlaying ? "started again" : "started");
    m_.MarkFirstShowing(m_.Now());
    m_.ShowVerse(m_.CurrentSlot());
  }
  bool Tick() override {
    log_.push_back("tick");
    return tickGoesOn;
  }
  bool ComputerMoves() override {
    log_.push_back("computer?");
    return computerMoves;
  }
  TakeValue ValueOfTake() override {
    log_.push_back("value");
    return take;
  }
  // Logs the poem current at the moment of the call. Position 1 reads poem 100 and position 2 poem
  // 99, so "ends 100" also proves that the call comes before the match moves on.
  void ReadingEnds() override { log_.push_back("ends " + std::to_string(m_.CurrentPoem())); }
  void PauseChanged(bool paused) override { log_.push_back(paused ? "paused" : "goes on"); }
  // The 7 ms added keep this period apart from the match's own Interval(), so a test can tell
  // which of the two is in force.
  int TimerPeriodMs(int strengthMs) const override { return strengthMs + 7; }

 private:
  ReadingContext& m_;
  // The log belongs to the fixture, so its entries can still be read once the match has gone over
  // to another mode.
  std::vector<std::string>& log_;
};

// SetPractice keeps the mode it has while the number stays the same, so this must differ from the
// practice the match already holds, or the factory in PlugIn would not run.
constexpr int kScripted = 9;

class MatchModeTest : public MatchFixture {
 protected:
  std::vector<std::string> log;
  // Borrowed: the factory hands ownership to the match, so this is good only while the match keeps
  // that mode.
  ScriptedMode* mode = nullptr;

  // `mode` is set inside the factory, so it changes only when the match really makes a new mode. A
  // second call with the same number leaves it as it was.
  void PlugIn(int practice = kScripted) {
    match.SetPractice(practice, [this](ReadingContext& m) {
      auto made = std::make_unique<ScriptedMode>(m, log);
      mode = made.get();
      return made;
    });
  }
};

}  // namespace

TEST_F(MatchModeTest, AModeFromOutsideDecidesTheReadingTheComputerAndThePoints) {
  PlugIn();
  ASSERT_NE(mode, nullptr);
  match.Start();
  EXPECT_EQ(log, (std::vector<std::string>{"started"}));
  EXPECT_TRUE(view.Saw("verse 1")) << "the mode shows what it likes, through the match";
  EXPECT_EQ(listener.setup.practice, kScripted);
  EXPECT_EQ(match.TimerPeriodMs(), match.Interval() + 7) << "its timer while it plays";

  log.clear();
  mode->tickGoesOn = false;
  Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"tick"})) << "a tick that ends asks no computer";
  mode->tickGoesOn = true;
  Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "computer?"}));

  log.clear();
  mode->computerMoves = true;
  // The two ticks above left the clock alone, so the take comes 250 ms after the showing marked at
  // Start.
  now += 250;
  Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"tick", "computer?", "value", "ends 100"}));
  EXPECT_EQ(S().PointCom, 17);
  ASSERT_GE(listener.events.size(), 2u);
  // Event 0 is the start of the match, hence index 1. The tick is 0 because the scripted mode
  // never advances the reading's ticks.
  EXPECT_EQ(listener.events[1], "taken C 1 poem 100 tick 0 points 17 ms 250 kimariji 345");
  EXPECT_EQ(S().QuesNo, 2);

  log.clear();
  match.TogglePause();
  match.TogglePause();
  EXPECT_EQ(log, (std::vector<std::string>{"paused", "goes on"}));
  log.clear();
  match.NewGame();
  EXPECT_EQ(log, (std::vector<std::string>{"new game"}));
  EXPECT_EQ(match.TimerPeriodMs(), match.Interval()) << "no match plays: the strength's period";
}

TEST_F(MatchModeTest, StartKeepsTheModeOfTheSamePracticeAndAnotherPracticeBringsItsOwn) {
  PlugIn();
  ScriptedMode* first = mode;
  match.Start();
  PlugIn();
  EXPECT_EQ(mode, first) << "made once for the practice";
  // No new game came between, so the match is still playing and the mode is told so: "started
  // again".
  match.Start();
  EXPECT_EQ(log, (std::vector<std::string>{"started", "started again"}));

  match.SetPractice(kKimarijiPractice);
  // A cast of the pointer gives null for another type, so a wrong mode fails the expectation
  // instead of throwing.
  EXPECT_NE(dynamic_cast<const KimarijiPractice*>(&match.Mode()), nullptr);
  match.SetPractice(kWeakPoemPractice);
  EXPECT_NE(dynamic_cast<const PhraseReading*>(&match.Mode()), nullptr)
      << "the weak-poem practice deals differently and reads the phrases";
  match.SetPractice(0);
  EXPECT_NE(dynamic_cast<const PhraseReading*>(&match.Mode()), nullptr);
}

TEST_F(MatchModeTest, TouchesJudgedOutsideAMatchAreRefused) {
  const int before = static_cast<int>(view.calls.size());
  for (Player p : {Player::A, Player::B, Player::Nobody}) {
    match.Touch(p, Col(1), Row(1));  // the card read first
    match.Touch(p, Col(7), Row(7));  // another
  }
  EXPECT_EQ(static_cast<int>(view.calls.size()), before) << "nothing shown";
  EXPECT_TRUE(listener.events.empty());
  EXPECT_EQ(S().Torifuda[1], 0);
  EXPECT_EQ(S().HitA + S().MissA + S().HitB + S().MissB, 0);

  // After the last reading the match has ended: the same.
  S().QuesNo = 40;
  match.Start();
  // Reading 40 is the last, so this one right touch ends the match.
  match.Touch(Player::A, Col(40), Row(40));
  ASSERT_FALSE(S().Playing);
  const int hits = S().HitA;
  match.Touch(Player::A, Col(3), Row(3));
  EXPECT_EQ(S().HitA, hits);
  EXPECT_EQ(S().MissA, 0);
}

TEST_F(MatchModeTest, TheMatchsOwnStepsOfTheDealTheFirstGameAndTheResults) {
  match.Start();
  match.Touch(Player::A, Col(1), Row(1));
  match.Touch(Player::B, Col(5), Row(5));
  // Both checks make sure there is something to clear; without them the zeros after ClearTotals
  // would prove nothing.
  ASSERT_GT(S().HitA, 0);
  ASSERT_EQ(S().MissB, 1);
  match.ClearTotals();
  EXPECT_EQ(S().PointA + S().HitA + S().MissA + S().PointB + S().HitB + S().MissB, 0);
  EXPECT_EQ(S().Torifuda[1], 1) << "the board stays as it is";

  // Values a first game must not have, so the 1 and the 40 below can only come from
  // PrepareFirstGame.
  S().QuesNo = 7;
  S().QuesMax = 3;
  match.PrepareFirstGame();
  EXPECT_EQ(S().QuesNo, 1);
  EXPECT_EQ(S().QuesMax, 40);

  tk::RandSeed(5);
  match.DealBoard(0, false);
  match.DealReadingOrder(false);
  // Poems and slots count from 1, so entry 0 stays unused and the counts skip it. As many
  // different values as draws means that each came up exactly once.
  std::vector<bool> poemSeen(kPoems + 1), slotSeen(kSlots + 1);
  for (int s = 1; s <= kPoems; ++s) poemSeen[S().HudaNo[s]] = true;
  for (int q = 1; q <= kSlots; ++q) slotSeen[S().YomiNo[q]] = true;
  EXPECT_EQ(std::count(poemSeen.begin() + 1, poemSeen.end(), true), kPoems);
  EXPECT_EQ(std::count(slotSeen.begin() + 1, slotSeen.end(), true), kSlots);
  match.Undeal();
  for (int n = 1; n <= kPoems; ++n) {
    EXPECT_EQ(S().HudaNo[n], n);
    EXPECT_EQ(S().YomiNo[n], n);
  }
  match.Reset();
  EXPECT_FALSE(S().Playing);
  EXPECT_EQ(S().Torifuda[1], 0);
}

// The periods grow in step with the strength: 300 ms times it for an upper verse, 400 for a lower
// one, 500 for the chosen pace of a lower one. Strength 4 thus gives 1200, 1600 and 2000. The
// lead-in is 6 minus the strength, while the reaction follows no such rule and stays at 3000 for
// the last two.
TEST(Strength, OneValueHoldsTheNameTheTicksAndTheComputersTiming) {
  const struct {
    int tsuyosa;
    const char* name;
    int upper, lower, chosenUpper, chosenLower, leadIn;
    int reactionMs;
  } rows[] = {
      {1, "神様", 300, 400, 300, 500, 5, 250},
      {2, "宿敵", 600, 800, 600, 1000, 4, 550},
      {3, "平凡", 900, 1200, 900, 1500, 3, 1000},
      {4, "初心者", 1200, 1600, 1200, 2000, 2, 2000},
      {5, "赤ちゃん", 1500, 2000, 1500, 2500, 1, 3000},
      {6, "楽勝", 1800, 2400, 1800, 3000, 0, 3000},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.tsuyosa);
    Strength s(r.tsuyosa);
    EXPECT_EQ(ToUtf8(s.Name()), r.name);
    for (int form : {1, 3}) {
      EXPECT_EQ(s.ReadingTickMs(form, 77), r.upper);
      EXPECT_EQ(s.ChosenTickMs(form), r.chosenUpper);
    }
    for (int form : {2, 4}) {
      EXPECT_EQ(s.ReadingTickMs(form, 77), r.lower);
      EXPECT_EQ(s.ChosenTickMs(form), r.chosenLower);
    }
    // The second argument is the period now in force: forms 1 to 4 ignore it, and form 5 gets it
    // back.
    EXPECT_EQ(s.ReadingTickMs(5, 77), 77) << "an unknown form keeps the period";
    EXPECT_EQ(s.LeadInTicks(), r.leadIn);
    EXPECT_EQ(s.PracticeReaction().MeanMs(), r.reactionMs);
    tk::RandSeed(3);
    for (int n = 0; n < 200; ++n) {
      int tick = s.DrawComputerTick(10);
      EXPECT_GE(tick, 35);
      EXPECT_LT(tick, 65);
    }
  }
}

// Two paces share one period: 500 × 4 = 2000 when strength 4 is chosen in form 2, then 400 × 4 =
// 1600 once a verse is shown.
TEST_F(MatchModeTest, TheReadingPeriodHasOneWriter) {
  options.Keisiki = 2;
  options.Tsuyosa = 1;
  match.ResetPace();
  EXPECT_EQ(match.Interval(), 500) << "the chosen pace in a lower-verse form";
  Forget();
  options.Tsuyosa = 4;
  match.StrengthChosen();
  EXPECT_EQ(match.Interval(), 2000);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"strength 4", "run timer"}));
  match.Start();
  EXPECT_EQ(match.Interval(), 1600) << "a verse shown sets the reading pace";
  EXPECT_EQ(match.TimerPeriodMs(), 1600);
  options.Keisiki = 7;
  match.ShowVerse(3);
  EXPECT_EQ(match.Interval(), 1600) << "an unknown form keeps it";

  options.Keisiki = 1;
  match.SetPractice(kKimarijiPractice);
  match.NewGame();
  match.Start();
  EXPECT_EQ(match.TimerPeriodMs(), 1) << "the practice's own clock: its first syllable is due";
  // Form 1 at strength 4 would read at 1200, so 1600 shows that neither NewGame nor Start touched
  // the period here.
  EXPECT_EQ(match.Interval(), 1600) << "nothing shown yet";
  match.TogglePause();
  EXPECT_LE(match.TimerPeriodMs(), kPracticeTimerMs);
}

TEST(PracticeFor, TheKimarijiPracticeWinsOverTheWeakPoemDeal) {
  EXPECT_EQ(PracticeFor(false, false), 0);
  EXPECT_EQ(PracticeFor(true, false), kWeakPoemPractice);
  EXPECT_EQ(PracticeFor(false, true), kKimarijiPractice);
  EXPECT_EQ(PracticeFor(true, true), kKimarijiPractice);
}
