// The match in its kimariji practice: syllables by the clock, the decisive syllable among
// the poems still to be read, takes before, at and after it by each side, the computer's
// reaction and the scores, on a reading, on the last reading and during a decoy.
#include <string>
#include <vector>

#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "game/practice_take.h"
#include "tests/game/match_position.h"
#include "tests/game/match_recording.h"

using namespace match_test;

namespace {

// The board's first slots hold poem 31 (あさぼらけ ありあけの, decided at its sixth syllable
// among all hundred), 64 (あさぼらけ うぢの), 39 (あさぢふの), 15 (きみがためは, lower わがころもでに)
// and 1 (lower わがころもでは); the rest hold poem 101 - s or what was moved out for these.
constexpr int kSlot31 = 1, kSlot64 = 2, kSlot39 = 3, kSlot15 = 4, kSlot1 = 5;

class MatchPracticeTest : public MatchFixture {
 protected:
  long long shownAt = 0;

  void SetUp() override {
    MatchFixture::SetUp();
    options.Tsuyosa = 5;  // 赤ちゃん: the computer waits 2.7 s or more after the decisive syllable
    match.SetPractice(kKimarijiPractice);
    int poems[] = {31, 64, 39, 15, 1};
    for (int slot = 1; slot <= 5; ++slot) {
      int at = 1;
      while (S().HudaNo[at] != poems[slot - 1]) ++at;
      std::swap(S().HudaNo[at], S().HudaNo[slot]);
    }
  }
  // Reading k reads `slot`, the slot it read goes where `slot` was.
  void Read(int k, int slot) {
    int at = 1;
    while (S().YomiNo[at] != slot) ++at;
    std::swap(S().YomiNo[at], S().YomiNo[k]);
  }
  // Ticks of the reading timer at its period until the reading at QuesNo is shown.
  void TickUntilShown() {
    int q = S().QuesNo;
    for (int n = 0; n < 2000 && !(S().YomiTick > 0 && !S().Decoy) && S().QuesNo == q; ++n) {
      now += kPracticeTimerMs;
      Tick();
    }
    ASSERT_GT(S().YomiTick, 0) << "the reading is shown";
    shownAt = now;
  }
  // One tick this long after the reading was shown, however late for what fell due before.
  void LateTickAt(long long ms) {
    now = shownAt + ms;
    Tick();
  }
  // The reading shown this long ago, after a tick of the timer then and at every moment the
  // match set the timer for on the way, as the timer would fire.
  void At(long long ms) {
    const long long target = shownAt + ms;
    while (S().Playing && S().Pause == 0 && now + match.TimerPeriodMs() < target) {
      now += match.TimerPeriodMs();
      Tick();
    }
    now = target;
    Tick();
  }
  std::string LastTake() const {
    for (auto e = listener.events.rbegin(); e != listener.events.rend(); ++e)
      if (e->rfind("taken", 0) == 0) return *e;
    return "";
  }
  void Touch(char hand, int slot) {
    if (hand == 'm')
      match.Click(Col(slot), Row(slot), true);
    else
      match.Select(PlayerOfTag(hand), Col(slot), Row(slot));
  }
};

// The decisive syllable is that of the kimariji among the poems this match can still read
// (its cards not yet read), in the verse the form reads.
TEST_F(MatchPracticeTest, TheDecisiveSyllableAmongThePoemsStillToBeRead) {
  Read(1, kSlot64);
  Read(2, kSlot39);
  Read(3, kSlot31);
  Read(4, kSlot15);  // きみがためは among all
  struct Case {
    int position;
    const char* kimariji;
    int decisive, atMs;
  } cases[] = {
      {1, "あさぼらけう", 5, 5 * 180 + 300},  // poem 64, with 31 still to come
      {2, "あさじ", 2, 360},                 // poem 39, as recited: あさぼらけ is left only in 31
      {3, "あさ", 1, 180},                   // poem 31 with 64 and 39 read
      {4, "きみ", 1, 180},  // poem 15: 50 きみがためを lies on no board, 91 きりぎりす does
  };
  match.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE("reading " + std::to_string(c.position));
    ASSERT_EQ(S().QuesNo, c.position);
    TickUntilShown();
    const PracticeReading& r = PracticeMode(match).CurrentReading();
    EXPECT_EQ(ToUtf8(r.kimariji), c.kimariji);
    EXPECT_EQ(r.decisive, c.decisive);
    EXPECT_EQ(r.decisiveAtMs, c.atMs);
    Touch('m', Slot());
  }
  // A new game forgets what was read: poem 31 is decided at its sixth syllable again.
  match.NewGame();
  S().QuesNo = 3;
  EXPECT_EQ(ToUtf8(PracticeMode(match).CurrentReading().kimariji), "あさぼらけあ");
}

TEST_F(MatchPracticeTest, TheLowerVerseIsReadAndDecidedInForms2And4) {
  for (int form : {2, 4}) {
    SCOPED_TRACE("form " + std::to_string(form));
    options.Keisiki = form;
    match.NewGame();
    Read(1, kSlot15);  // わがころもでに ゆきはふりつつ
    Read(2, kSlot1);   // わがころもでは つゆにぬれつつ
    match.Start();
    TickUntilShown();
    EXPECT_EQ(ToUtf8(PracticeMode(match).CurrentReading().kimariji), "わがころもでに");
    Touch('m', Slot());
    TickUntilShown();
    const PracticeReading& r = PracticeMode(match).CurrentReading();
    EXPECT_EQ(r.verse, KanaOf(1).lower);
    EXPECT_EQ(r.kimariji, PracticeKimariji(1, form, UnreadPoems({15})));
    EXPECT_LT(KanaLength(r.kimariji), 7) << "shorter once its twin is read";
    Touch('m', Slot());
  }
}

// Each side's take at each moment of the reading: the points by the new rule and the time
// from the decisive syllable by the match's clock, negative for a guess.
TEST_F(MatchPracticeTest, TakesBeforeAtAndAfterTheDecisiveSyllableByEachSide) {
  struct Moment {
    const char* name;
    long long ms;  // after the first showing; -1: in the lead-in, before it
    int kimarijiMs, points;
  } moments[] = {
      {"a guess in the lead-in", -1, -1200, 25},
      {"a guess at the first syllable", 0, -1200, 25},
      {"a guess before the decisive syllable", 1000, -200, 25},
      {"at the decisive syllable", 1200, 0, 25},
      {"within the fraction of a second", 1500, 300, 25},
      {"a little later", 1650, 450, 23},
      {"a little later still", 2250, 1050, 17},
      {"at the end of the verse", 3600, 2400, 5},
  };
  for (char hand : {'m', 'b', 'g'}) {
    for (const Moment& m : moments) {
      SCOPED_TRACE(std::string(1, hand) + ": " + m.name);
      match.NewGame();
      Read(1, kSlot31);
      Read(2, kSlot64);  // 64 is still to be read: 31 is decided at its sixth syllable
      match.Start();
      if (m.ms >= 0) {
        TickUntilShown();
        At(m.ms);
      }
      Forget();
      Touch(hand, kSlot31);
      std::string who = hand == 'g' ? "B" : "A";
      EXPECT_NE(LastTake().find("taken " + who + " 1 poem 31"), std::string::npos) << LastTake();
      EXPECT_NE(LastTake().find("points " + std::to_string(m.points) + " ms " +
                                std::to_string(m.ms < 0 ? 0 : m.ms) + " kimariji " +
                                std::to_string(m.kimarijiMs)),
                std::string::npos)
          << LastTake();
      EXPECT_EQ(hand == 'g' ? S().PointB : S().PointA, m.points);
      EXPECT_EQ(S().QuesNo, 2) << "the take ends the reading";
    }
  }
}

TEST_F(MatchPracticeTest, AWrongGuessIsAWrongTouchAndTheReadingGoesOn) {
  Read(1, kSlot31);
  match.Start();
  TickUntilShown();
  At(600);
  Touch('m', kSlot64);
  Touch('g', kSlot39);
  EXPECT_EQ(S().PointA, -10);
  EXPECT_EQ(S().PointB, -10);
  EXPECT_EQ(S().QuesNo, 1);
  EXPECT_EQ(listener.events.back(), "wrong B 1 card 39 read 31");
  At(1300);
  Touch('b', kSlot31);
  EXPECT_NE(LastTake().find("points 25 ms 1300 kimariji 100"), std::string::npos) << LastTake();
}

// The computer takes its strength's reaction after the decisive syllable: not a millisecond
// sooner, whatever the ticks, and scores by the same rule.
TEST_F(MatchPracticeTest, TheComputerTakesItsReactionAfterTheDecisiveSyllable) {
  for (int tsuyosa = 1; tsuyosa <= 5; ++tsuyosa) {
    for (unsigned seed : {3u, 11u}) {
      SCOPED_TRACE("strength " + std::to_string(tsuyosa) + " seed " + std::to_string(seed));
      options.Tsuyosa = tsuyosa;
      match.NewGame();
      Read(1, kSlot31);
      tk::RandSeed(seed);
      match.Start();
      TickUntilShown();
      const ComputerPlay play = PracticeMode(match).ComputerPlayShown();
      const int reaction = play.takeAtMs - 1200;
      EXPECT_GE(reaction, 100);
      const int wrong = play.wrongAtMs >= 0 ? 1 : 0;  // a wrong touch first, at the lower strengths
      At(PracticeMode(match).ComputerTakeAtMs() - 1);
      EXPECT_EQ(S().HitCom, -wrong);
      At(PracticeMode(match).ComputerTakeAtMs());
      EXPECT_EQ(S().HitCom, 1 - wrong);
      int points = PracticeTakeScore(reaction);
      EXPECT_EQ(S().PointCom, points - 10 * wrong);
      EXPECT_NE(LastTake().find("taken C 1 poem 31 tick " +
                                std::to_string(std::min(60, 1 + PracticeMode(match).ComputerTakeAtMs() / kPracticeTickMs)) +
                                " points " + std::to_string(points) + " ms " +
                                std::to_string(PracticeMode(match).ComputerTakeAtMs()) + " kimariji " +
                                std::to_string(reaction)),
                std::string::npos)
          << LastTake();
    }
  }
  // 神様 can be beaten only at the kimariji; a player who waits for the whole verse loses to
  // every strength.
  EXPECT_LT(Strength(1).PracticeReaction().MeanMs(), 400);
  EXPECT_LT(1200 + Strength(5).PracticeReaction().MeanMs(), 5000);
}

// The syllables follow the clock, not the ticks: a late tick shows all that are due at once,
// and a pause holds the reciter and the computer.
TEST_F(MatchPracticeTest, SyllablesAreShownByTheClockAndAPauseHoldsThem) {
  Read(1, kSlot31);
  match.Start();
  EXPECT_FALSE(view.Saw("syllables 31 1")) << "Start shows the reading at the next tick";
  TickUntilShown();
  EXPECT_TRUE(view.Saw("syllables 31 1"));
  EXPECT_TRUE(view.Saw("cue"));
  Forget();
  At(179);
  EXPECT_FALSE(view.Saw("syllables 31 2"));
  At(180);
  EXPECT_TRUE(view.Saw("syllables 31 2"));
  Forget();
  LateTickAt(1200);  // one late tick: syllables 3 to 6 at once, the second phrase's cue with them
  EXPECT_EQ(view.calls.front(), "cue");
  EXPECT_TRUE(view.Saw("syllables 31 6"));
  EXPECT_FALSE(view.Saw("syllables 31 3"));
  EXPECT_EQ(S().YomiTick, 13);
  match.TogglePause();
  now = shownAt + 60000;
  match.TogglePause();  // a minute later, on again
  shownAt += 60000 - 1200;    // the reading stood at 1200 ms all along
  Forget();
  At(1200 + 179);
  EXPECT_EQ(S().HitCom, 0);
  EXPECT_FALSE(view.Saw("syllables 31 7"));
  At(1200 + 180);
  EXPECT_TRUE(view.Saw("syllables 31 7"));
}

// Touches are judged while paused, and a take then is valued where the reading stood.
TEST_F(MatchPracticeTest, ATakeWhilePausedIsValuedWhereTheReadingStopped) {
  Read(1, kSlot31);
  match.Start();
  TickUntilShown();
  At(1300);  // 100 ms after the decisive syllable
  match.TogglePause();
  now += 5000;
  Tick();
  EXPECT_EQ(S().HitCom, 0) << "the computer waits too";
  Touch('m', kSlot31);
  EXPECT_EQ(S().PointA, 25);
  EXPECT_NE(LastTake().find(" kimariji 100"), std::string::npos) << LastTake();
}

// The pause holds the lead-in and a decoy as it holds the reading: each runs its full time.
TEST_F(MatchPracticeTest, APauseHoldsTheLeadInAndADecoy) {
  Read(1, kSlot31);
  match.Start();
  TickUntilShown();
  Touch('m', kSlot31);
  const long long ended = now;
  now = ended + 500;
  match.TogglePause();
  now = ended + 10500;
  match.TogglePause();  // 1500 ms of the lead-in are left
  Forget();
  for (now = ended + 10500; now < ended + 12000; now += kPracticeTimerMs) Tick();
  std::erase(view.calls, "run timer");  // the timer set for the lead-in's end
  EXPECT_TRUE(view.calls.empty()) << "the lead-in goes on after the pause";
  now = ended + 12000;
  Tick();
  EXPECT_TRUE(view.Saw("syllables " + std::to_string(PoemOf(Slot())) + " 1"));

  // A seed whose first decision at the last reading is a decoy.
  unsigned seed = 1;
  for (;; ++seed) {
    tk::RandSeed(seed);
    const bool even = tk::Random(30) % 2 == 0;
    const int b = tk::Random(100);
    if (even && b > 0 && b != kSlot31) break;
  }
  match.NewGame();
  S().QuesNo = 40;
  Read(40, kSlot31);
  match.Start();
  tk::RandSeed(seed);
  now += kPracticeTimerMs;
  Tick();
  ASSERT_TRUE(S().Decoy);
  const long long decoy = now;
  now = decoy + 500;
  match.TogglePause();
  now = decoy + 10500;
  match.TogglePause();  // 1000 ms of the decoy are left
  Forget();
  for (; now < decoy + 11500; now += kPracticeTimerMs) Tick();
  EXPECT_FALSE(view.Saw("cue")) << "no next decision before the decoy's time is up";
  EXPECT_TRUE(S().Decoy);
  EXPECT_EQ(S().YomiTick, 0);
}

// At the end of a reading the whole verse is drawn with its kimariji marked, until the next
// reading's first syllable after the lead-in.
TEST_F(MatchPracticeTest, TheKimarijiIsMarkedFromTheEndOfAReadingToTheNext) {
  Read(1, kSlot31);
  match.Start();
  TickUntilShown();
  int all = static_cast<int>(PracticeMode(match).CurrentReading().syllables.size());
  At(500);
  Forget();
  Touch('m', kSlot31);
  EXPECT_TRUE(view.Saw("syllables 31 " + std::to_string(all) + " marked"));
  long long ended = now;
  Forget();
  for (now = ended + kPracticeTimerMs; now < ended + kPracticeLeadInMs; now += kPracticeTimerMs)
    Tick();
  std::erase(view.calls, "run timer");  // the timer set for the lead-in's end
  EXPECT_TRUE(view.calls.empty()) << "the mark stays through the lead-in";
  now = ended + kPracticeLeadInMs;
  Tick();
  EXPECT_TRUE(view.Saw("syllables " + std::to_string(PoemOf(Slot())) + " 1"));
}

// The last reading's decoys are read syllable by syllable too; the mouse on the real card
// during one is a wrong touch, a select key a guess; after them the reading is as any.
TEST_F(MatchPracticeTest, TheLastReadingAndItsDecoys) {
  bool sawDecoy = false;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    match.NewGame();
    tk::RandSeed(seed);
    S().QuesNo = 40;
    Read(40, kSlot31);
    match.Start();
    Forget();
    // Up to the real reading: any decoy shows one of its syllables at once.
    for (int n = 0; n < 2000 && !(S().YomiTick > 0 && !S().Decoy); ++n) {
      now += kPracticeTimerMs;
      Tick();
      if (S().Decoy && !sawDecoy && !view.calls.empty()) {
        sawDecoy = true;
        EXPECT_EQ(view.calls.front(), "cue");
        EXPECT_FALSE(view.Saw("syllables 31 1")) << "a decoy reads another poem";
        Touch('m', kSlot31);
        EXPECT_EQ(S().PointA, -10) << "the mouse on the real card during a decoy";
        Touch('g', kSlot31);
        EXPECT_NE(LastTake().find("taken B 40 poem 31 tick 0 points 25 ms 0 kimariji -"),
                  std::string::npos)
            << LastTake();
        break;
      }
    }
    if (sawDecoy) break;
  }
  EXPECT_TRUE(sawDecoy) << "some seed reads a decoy first";
  // A last reading taken after its decisive syllable (among what is left, at once) ends
  // the match.
  match.NewGame();
  S().QuesNo = 40;
  Read(40, kSlot31);
  match.Start();
  TickUntilShown();
  At(PracticeMode(match).CurrentReading().decisiveAtMs + 200);
  Touch('b', kSlot31);
  EXPECT_NE(LastTake().find("points 25"), std::string::npos) << LastTake();
  EXPECT_EQ(listener.events.back(), "match ended");
  EXPECT_FALSE(S().Playing);
}

// Start after the end reads the last card again as a reading of its own, from its first
// syllable (decoys perhaps first), the computer reacting after the decisive one afresh.
TEST_F(MatchPracticeTest, StartAfterTheEndReadsTheLastCardAgainFromItsFirstSyllable) {
  S().QuesNo = 40;
  Read(40, kSlot31);
  match.Start();
  TickUntilShown();
  At(PracticeMode(match).ComputerTakeAtMs());
  ASSERT_FALSE(S().Playing);
  ASSERT_EQ(S().HitCom, 1);

  now += 60000;
  match.Start();
  Forget();
  TickUntilShown();
  EXPECT_TRUE(view.Saw("syllables 31 1"));
  EXPECT_FALSE(view.Saw("syllables 31 2"));
  At(PracticeMode(match).ComputerTakeAtMs() - 1);
  EXPECT_EQ(S().HitCom, 1) << "not before its reaction";
  At(PracticeMode(match).ComputerTakeAtMs());
  EXPECT_EQ(S().HitCom, 2);
  EXPECT_FALSE(S().Playing);
}

// Replays the generator for the first decision of the last reading: an even draw reads the
// first syllable of the card in slot b (slot 0 holds none), unless b is the last card's own
// slot, which begins the reading itself; so does an odd draw.
TEST_F(MatchPracticeTest, ADecoyReadsTheCardInTheSlotDrawn) {
  std::vector<unsigned> seeds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (unsigned seed = 13; seeds.size() == 12; ++seed) {
    tk::RandSeed(seed);
    if (tk::Random(30) % 2 == 0 && tk::Random(100) == kSlot31) seeds.push_back(seed);
  }
  int decoys = 0, straight = 0;
  for (unsigned seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    match.NewGame();
    S().QuesNo = 40;
    Read(40, kSlot31);
    match.Start();
    tk::RandSeed(seed);
    int r = tk::Random(30), b = r % 2 == 0 ? tk::Random(100) : -1;
    tk::RandSeed(seed);
    Forget();
    now += kPracticeTimerMs;
    Tick();
    std::erase(view.calls, "run timer");  // the timer set for the next moment
    if (b >= 0 && b != kSlot31) {
      ++decoys;
      EXPECT_TRUE(S().Decoy);
      const std::string decoy =
          b == 0 ? "syllables 0 0" : "syllables " + std::to_string(PoemOf(b)) + " 1";
      EXPECT_EQ(view.calls, (std::vector<std::string>{"cue", decoy}));
    } else {
      ++straight;
      EXPECT_FALSE(S().Decoy);
      EXPECT_TRUE(view.Saw("syllables 31 1"));
    }
  }
  EXPECT_GT(decoys, 0);
  EXPECT_GT(straight, 1) << "an odd draw and the draw of the card's own slot";
}

// A match in the practice is told to the listener as practice 2; one played plainly times
// no take from a decisive syllable.
TEST_F(MatchPracticeTest, ThePracticeIsToldAndOnlyItsTakesAreTimedFromTheKimariji) {
  match.Start();
  EXPECT_EQ(listener.setup.practice, kKimarijiPractice);
  match.SetPractice(0);
  match.NewGame();
  match.Start();
  TickTo(5);
  Touch('m', Slot());
  EXPECT_EQ(LastTake().find("kimariji"), std::string::npos) << LastTake();
  EXPECT_EQ(listener.setup.practice, 0);
}

}  // namespace

namespace {

// The timer is set for the next syllable's moment, at least every kPracticeTimerMs, so a
// syllable is shown at its time and not at the next tick of a grid.
TEST_F(MatchPracticeTest, TheTimerIsSetForTheNextSyllable) {
  Read(1, kSlot31);
  match.Start();
  EXPECT_EQ(match.TimerPeriodMs(), 1) << "the lead-in after Start is over at once";
  TickUntilShown();
  EXPECT_EQ(match.TimerPeriodMs(), kPracticeTimerMs);
  LateTickAt(170);
  EXPECT_EQ(match.TimerPeriodMs(), 10);  // the second syllable at 180
  LateTickAt(180);
  EXPECT_TRUE(view.Saw("syllables 31 2"));
  // The second phrase's first syllable comes after the breath: 5 × 180 + 300 ms.
  LateTickAt(1195);
  EXPECT_EQ(match.TimerPeriodMs(), 5);
}

// A take is timed from the decisive syllable as it was shown: a tick 15 ms late shows it
// late, and a take 100 ms after that showing is 100 ms after it.
TEST_F(MatchPracticeTest, TakesAreTimedFromTheDecisiveSyllableAsShown) {
  Read(1, kSlot31);
  Read(2, kSlot64);  // 31 decided at its sixth syllable, 1200 ms
  match.Start();
  TickUntilShown();
  At(1100);
  LateTickAt(1215);
  ASSERT_TRUE(view.Saw("syllables 31 6"));
  LateTickAt(1315);
  Touch('m', kSlot31);
  EXPECT_NE(LastTake().find(" ms 1315 kimariji 100"), std::string::npos) << LastTake();
  // A take before the decisive syllable was shown is a guess, even after its moment.
  match.NewGame();
  Read(1, kSlot31);
  Read(2, kSlot64);
  match.Start();
  TickUntilShown();
  At(1100);
  now = shownAt + 1205;  // due, but no tick has shown it
  Touch('m', kSlot31);
  EXPECT_NE(LastTake().find(" kimariji -1"), std::string::npos) << LastTake();
}

// At the lower strengths the computer sometimes touches a card that begins like the verse
// first: the penalty of a wrong touch, logged and framed, and then it takes the right one.
TEST_F(MatchPracticeTest, TheComputerSometimesTouchesAWrongCardFirst) {
  options.Tsuyosa = 5;
  bool seen = false;
  for (unsigned seed = 1; seed <= 200 && !seen; ++seed) {
    match.NewGame();
    Read(1, kSlot31);
    Read(2, kSlot64);
    tk::RandSeed(seed);
    match.Start();
    TickUntilShown();
    const ComputerPlay play = PracticeMode(match).ComputerPlayShown();
    if (play.wrongAtMs < 0 || play.missed) continue;
    seen = true;
    At(play.wrongAtMs - 1);
    EXPECT_EQ(S().PointCom, 0);
    Forget();
    At(play.wrongAtMs);
    // 64 あさぼらけ うぢの begins most like 31 あさぼらけ ありあけの.
    EXPECT_TRUE(view.Saw("wrong " + std::to_string(kSlot64) + " x")) << seed;
    EXPECT_EQ(S().HitCom, -1);
    EXPECT_EQ(S().PointCom, -10);
    EXPECT_EQ(S().QuesNo, 1) << "the reading goes on";
    At(play.takeAtMs);
    EXPECT_EQ(S().HitCom, 0);
    EXPECT_EQ(S().QuesNo, 2);
  }
  EXPECT_TRUE(seen) << "赤ちゃん touches wrongly on one reading in ten";
}

}  // namespace
