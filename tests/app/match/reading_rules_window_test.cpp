// The rules of a reading that a match can break without any crash: when the computer
// takes and how it marks its take, the decoys before the last reading, what a take leaves
// on the score strip and the gauge, the wrong-touch log between readings and games, Start
// at every stage of a match, the answer labels of every quiz form and the timer's period.
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/score.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"
#include "toolkit/random.h"

namespace {

// The space is appended before it is tested, so the phrase keeps its closing full-width space. A
// verse without one comes back whole, because Chr gives an empty text past the end and stops the
// loop.
Text FirstPhrase(const Text& verse) {
  Text phrase;
  for (int k = 0;; ++k) {
    Text ch = Chr(verse, k);
    if (ch.empty()) break;
    phrase += ch;
    if (ch == kZenkakuSpace) break;
  }
  return phrase;
}

// Drives a dealt match without real time: ticks come from firing TimerP by hand and touches from
// mouse presses on the board picture. Slot() and Poem() follow QuesNo, so a test that needs the
// current card after a take has to save it beforehand.
class ReadingRulesTest : public DealtGameTest {
 protected:
  int Slot() { return z().match.State().YomiNo[z().match.State().QuesNo]; }
  // HudaNo maps a slot to its poem number, which is also the first index into Uta.
  int Poem() { return z().match.State().HudaNo[Slot()]; }
  // The middle of a slot's cell, as a board-picture point.
  std::pair<int, int> PointOf(int slot) {
    // Slots count from 1, ten to a row. With cells of 80 by 160, slot 23 is column 2, row 2, and
    // its middle is (200, 400).
    int col = (slot - 1) % 10, row = (slot - 1) / 10;
    return {col * z().board.CellW + z().board.CellW / 2,
            row * z().board.CellH + z().board.CellH / 2};
  }
  void Touch(int slot) {
    auto [x, y] = PointOf(slot);
    tk::test::MouseDown(z().board.IG, x, y);
  }
  // A card still on the board that is not the one being read.
  int OtherSlot() {
    // The lowest such slot wins. Torifuda is 0 while a card is untaken. A result of 0 means none
    // is left and is not a slot: PointOf(0) would give a negative x.
    for (int s = 1; s <= 40; ++s)
      if (s != Slot() && z().match.State().Torifuda[s] == 0) return s;
    return 0;
  }
  // Fires ticks while `going` holds, at most `limit`; false when the limit was reached.
  template <class Pred>
  bool TickWhile(Pred going, int limit = 500) {
    // The condition is checked before each tick, so nothing fires if it is already false, and once
    // more after the loop, so reaching the goal on the very last tick still counts. The limit
    // keeps a stalled match from hanging the test.
    for (int n = 0; n < limit && going(); ++n) z().timers.TimerP->Fire();
    return !going();
  }
  // The wait also ends when the reading moves on or play stops. True therefore means only that it
  // ended within the limit, and callers check the state they need afterwards.
  bool TickUntilYomiTick(int tick) {
    int q = z().match.State().QuesNo;
    return TickWhile([&] {
      return z().match.State().YomiTick < tick && z().match.State().QuesNo == q &&
             z().match.State().Playing;
    });
  }
  // The reading tick at which the computer takes the current card.
  int ComputerTakeTick() {
    // Watches HitCom rather than the tick itself, and gives -1 if 500 ticks bring no take.
    int hits = z().match.State().HitCom, last = 0;
    for (int n = 0; n < 500; ++n) {
      // Read before firing, because a take moves the match on and the old tick is gone afterwards.
      // If YomiTick is 21 before the tick that raises HitCom, the take happened at 22.
      last = z().match.State().YomiTick;
      z().timers.TimerP->Fire();
      if (z().match.State().HitCom != hits) return last + 1;
    }
    return -1;
  }
  // Everything written on the reader display since the last call.
  std::string ReaderText() {
    // Joins the recorded text calls in drawing order, so a phrase drawn letter by letter compares
    // as one string. Tests switch the canvas's recording on before they rely on it.
    tk::Canvas& u = z().side.IU->GetCanvas();
    std::string shown;
    for (const auto& c : u.Calls())
      if (c.kind == tk::DrawCall::Text) shown += U8(c.text);
    u.Calls().clear();
    return shown;
  }
  // Pass the Count() saved before an action as `from` to get just the lines that the action added.
  std::vector<std::string> LogLines(int from = 0) {
    std::vector<std::string> lines;
    for (int i = from; i < z().resultsScreen.MemoOte->Count(); ++i)
      lines.push_back(U8(z().resultsScreen.MemoOte->Line(i)));
    return lines;
  }
  // One log entry is three lines: number, mark and upper verse; the indented lower verse; then a
  // line of three spaces.
  std::vector<std::string> Entry(int n, const char* mark, int poem) {
    return {std::to_string(n) + mark + U8(z().Uta[poem][1]), "　　　　" + U8(z().Uta[poem][2]),
            "   "};
  }
  static std::vector<std::string> Join(std::vector<std::string> a,
                                       const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  // Takes the poem as an argument because Poem() already names the next card once a take has moved
  // the reading on.
  void ExpectAnswerShown(int poem) {
    EXPECT_EQ(U8(z().strip.LblKaitou->Caption()), U8(z().Uta[poem][z().options.AnsIdx]));
    EXPECT_EQ(U8(z().strip.LblQues->Caption()), U8(z().Uta[poem][z().options.QuesIdx]));
  }
};

}  // namespace

TEST_F(ReadingRulesTest, ComputerTakeIsMarkedByTheTakenCardSwitch) {
  // Both -1 and 0 must give the written mark; 1 gives the frames instead.
  struct {
    int toriSign;
    bool frames;
  } table[] = {{-1, false}, {0, false}, {1, true}};
  for (auto row : table) {
    SCOPED_TRACE(testing::Message() << "ToriSign " << row.toriSign);
    z().side.BtnHudaClick(nullptr);
    z().options.ToriSign = row.toriSign;
    // Set after the new game, which puts QuesNo back to 1. At 39 one reading still follows, so the
    // take does not end the match.
    TestPosition(z().match).QuesNo = 39;
    z().side.BtnStartClick(nullptr);
    int slot = Slot(), poem = Poem();
    // Top-left corner of the card's cell: slot 23 gives (160, 320).
    int x0 = (slot - 1) % 10 * 80, y0 = (slot - 1) / 10 * 160;
    tk::Canvas& c = z().board.IG->GetCanvas();
    // Recording is emptied and limited to the ticks up to the take, so drawing done by the deal
    // cannot be counted as a mark.
    c.Calls().clear();
    c.SetRecording(true);
    ASSERT_EQ(ComputerTakeTick(), 22);
    c.SetRecording(false);
    ExpectAnswerShown(poem);
    std::vector<std::tuple<int, int, std::string>> marks;
    for (const auto& call : c.Calls())
      if (call.kind == tk::DrawCall::Text && call.fontColor == tk::clRed && call.fontSize == 38)
        marks.emplace_back(call.x1, call.y1, U8(call.text));
    if (row.frames) {
      EXPECT_TRUE(marks.empty());
      // The offsets 4 to 6 check columns 4, 5 and 6 from the left edge and, by 80 - d + 3, columns
      // 79, 78 and 77 on the right.
      for (int d = 4; d <= 6; ++d) {
        EXPECT_EQ(c.Pixel(x0 + d, y0 + 60), tk::clRed) << "left frame " << d;
        EXPECT_EQ(c.Pixel(x0 + 80 - d + 3, y0 + 60), tk::clRed) << "right frame " << d;
      }
    } else {
      std::vector<std::tuple<int, int, std::string>> expected = {{x0 + 10, y0 + 27, "召"},
                                                                 {x0 + 10, y0 + 80, "上"}};
      EXPECT_EQ(marks, expected);
      EXPECT_NE(c.Pixel(x0 + 4, y0 + 60), tk::clRed) << "no frames";
    }
  }
}

// A seed whose first decoy decision reads card b (r even, b not the real card, b on no
// empty slot), found by replaying the generator.
TEST_F(ReadingRulesTest, DecoyVerseIsShownAndTheRealLastCardCanBeTakenAfterTheDecoys) {
  TestPosition(z().match).QuesNo = 40;
  z().side.BtnStartClick(nullptr);
  const int slot = Slot();
  unsigned seed = 0;
  int decoy = 0;
  // Each candidate is seeded afresh and must make the same two draws, in the same order and with
  // the same bounds, as the decoy decision. Slots count from 1, so a draw of 0 is no card.
  for (unsigned s = 1; s < 100 && seed == 0; ++s) {
    tk::RandSeed(s);
    if (tk::Random(30) % 2 != 0) continue;
    int b = tk::Random(100);
    if (b >= 1 && b != slot) seed = s, decoy = b;
  }
  ASSERT_NE(seed, 0u);
  // Discards whatever was recorded so far, so that the next call returns the decoy's text alone.
  ReaderText();
  z().side.IU->GetCanvas().SetRecording(true);
  // Seeded directly before the ticks: any other random draw in between would shift the sequence
  // and the decision would no longer match the search above.
  tk::RandSeed(seed);
  ASSERT_TRUE(TickWhile([&] { return z().match.State().DecoyWait != 0; }));
  EXPECT_TRUE(z().match.State().Decoy);
  EXPECT_EQ(z().match.State().YomiTick, 0);
  EXPECT_EQ(ReaderText(), U8(FirstPhrase(z().Uta[z().match.State().HudaNo[decoy]][1])))
      << "the decoy's first phrase, card " << decoy;

  // YomiTick stays at 0 through the decoys, so this wait gets a higher limit than the default 500.
  ASSERT_TRUE(TickWhile([&] { return z().match.State().YomiTick == 0; }, 2000));
  EXPECT_FALSE(z().match.State().Decoy) << "the decoy phase is over once the real reading begins";
  // Only the ending is compared, because further decoy phrases may have been written before the
  // real one.
  EXPECT_TRUE(ReaderText().ends_with(U8(FirstPhrase(z().Uta[Poem()][1]))))
      << "the real last reading's first phrase";
  Touch(slot);
  EXPECT_EQ(z().match.State().HitA, 1);
  EXPECT_EQ(z().match.State().MissA, 0);
  EXPECT_EQ(z().match.State().Torifuda[slot], 1);
  EXPECT_FALSE(z().match.State().Playing);
  EXPECT_TRUE(z().resultsScreen.PanelResult->Visible());
}

TEST_F(ReadingRulesTest, PlayersTakeShowsTheAnswerAndClearsTheGauge) {
  z().side.BtnStartClick(nullptr);
  ASSERT_TRUE(TickUntilYomiTick(10));
  int poem = Poem();
  Touch(Slot());
  ASSERT_EQ(z().match.State().HitA, 1);
  ExpectAnswerShown(poem);
  tk::Canvas& g = z().strip.IT->GetCanvas();
  // ASSERT stops at the first coloured column instead of reporting up to 242 failures.
  for (int x = 1; x < 243; ++x) ASSERT_EQ(g.Pixel(x, 4), tk::clWhite) << "gauge x " << x;

  // Moves the running match on to reading 39, so that a computer's take is tested on the same
  // gauge.
  TestPosition(z().match).QuesNo = 39;
  ASSERT_EQ(ComputerTakeTick(), 22);
  for (int x = 1; x < 243; ++x)
    ASSERT_EQ(g.Pixel(x, 4), tk::clWhite) << "after the computer, x " << x;
}

TEST_F(ReadingRulesTest, TouchingATakenCardChangesNothingAndLogsNothing) {
  z().side.BtnStartClick(nullptr);
  int taken = Slot();
  Touch(taken);
  ASSERT_EQ(z().match.State().QuesNo, 2);
  int x0 = (taken - 1) % 10 * 80, y0 = (taken - 1) / 10 * 160;
  Touch(taken);
  // Hazure takes column and row counted from 0. Calling it directly tests the rule without the
  // mouse path that Touch uses.
  z().board.Hazure('g', (taken - 1) % 10, (taken - 1) / 10);
  EXPECT_EQ(z().resultsScreen.MemoOte->Count(), 0);
  EXPECT_EQ(z().match.State().OteCount, 0) << "no entry number is used up";
  EXPECT_EQ(z().match.State().MissA + z().match.State().MissB, 0);
  // The 25 points are those of the first take, made before any tick; the second touch must neither
  // add nor remove any.
  EXPECT_EQ(z().match.State().PointA, 25);
  EXPECT_EQ(z().match.State().PointB, 0);
  EXPECT_NE(z().board.IG->GetCanvas().Pixel(x0 + 3, y0 + 60), tk::clYellow);
  EXPECT_NE(z().board.IG->GetCanvas().Pixel(x0 + 3, y0 + 60), tk::clFuchsia);
}

// The first wrong touch of each reading writes the ":正" entry of that reading, also after
// the previous reading or game had one; the computer's ":未" entry likewise.
TEST_F(ReadingRulesTest, EachReadingAndEachGameStartsItsLogAfresh) {
  struct {
    const char* what;
    std::function<void()> moveOn;
  } table[] = {
      {"a take", [this] { Touch(Slot()); }},
      {"a new game",
       [this] {
         z().side.BtnHudaClick(nullptr);
         z().side.BtnStartClick(nullptr);
       }},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.what);
    z().side.BtnHudaClick(nullptr);
    z().side.BtnStartClick(nullptr);
    // Sets Logged, so the case proves something: moveOn has to clear it or the next ":正" entry
    // would be missing.
    Touch(OtherSlot());
    ASSERT_EQ(z().match.State().Logged, 1);
    row.moveOn();
    // The expected number comes from the state because the two cases differ: a take goes on
    // counting, while a new game starts again.
    int n = z().match.State().OteCount + 1, from = z().resultsScreen.MemoOte->Count();
    int poem = Poem(), other = OtherSlot();
    Touch(other);
    // The first wrong touch writes two entries under one number, the card being read and then the
    // card touched: six lines.
    EXPECT_EQ(LogLines(from),
              Join(Entry(n, ":正　", poem), Entry(n, ":誤　", z().match.State().HudaNo[other])));
  }
  // And the computer's take after a new game that followed a wrong touch.
  z().side.BtnHudaClick(nullptr);
  z().side.BtnStartClick(nullptr);
  Touch(OtherSlot());
  z().side.BtnHudaClick(nullptr);
  TestPosition(z().match).QuesNo = 39;
  z().side.BtnStartClick(nullptr);
  int poem = Poem();
  ASSERT_EQ(ComputerTakeTick(), 22);
  // Reads the log from its first line, which also proves that the new game removed the earlier
  // entries.
  EXPECT_EQ(LogLines(), Entry(1, ":未　", poem));
}

TEST_F(ReadingRulesTest, StartShowsTheFirstPhraseAndTheStrengthAtOnce) {
  z().options.Tsuyosa = 2;
  // Makes sure the name is not there already, so that the check after the click shows Start's own
  // work.
  ASSERT_NE(U8(z().strip.LabelF->Caption()), "宿敵");
  z().side.IU->GetCanvas().SetRecording(true);
  tk::test::Click(z().side.BtnStart);
  EXPECT_EQ(U8(z().strip.LabelF->Caption()), "宿敵");
  EXPECT_EQ(ReaderText(), U8(FirstPhrase(z().Uta[Poem()][1])));
  EXPECT_TRUE(z().match.State().Playing);
  EXPECT_EQ(z().match.State().YomiTick, 0) << "before any tick";
}

TEST_F(ReadingRulesTest, StartAfterTheEndRunsTheLastReadingAgain) {
  TestPosition(z().match).QuesNo = 40;
  z().side.BtnStartClick(nullptr);
  int slot = Slot();
  ASSERT_EQ(ComputerTakeTick(), 21);
  ASSERT_FALSE(z().match.State().Playing);
  ASSERT_TRUE(z().resultsScreen.PanelResult->Visible());
  z().resultsScreen.PanelResult->Hide();

  TestPosition(z().match).DecoyWait = 0;  // so that the decoy step shows itself by waiting
  z().side.BtnStartClick(nullptr);
  EXPECT_TRUE(z().match.State().Playing);
  EXPECT_EQ(z().match.State().QuesNo, 40);
  bool decoyStep = false;
  ASSERT_TRUE(TickWhile(
      [&] {
        // Latched on every check, because Decoy is false again once the real reading begins.
        decoyStep = decoyStep || z().match.State().Decoy;
        return z().match.State().YomiTick == 0;
      },
      2000));
  EXPECT_TRUE(decoyStep) << "through the decoy step again";
  Touch(slot);
  EXPECT_EQ(z().match.State().HitA + z().match.State().MissA + z().match.State().PointA, 0)
      << "the taken card cannot be touched";
  ASSERT_EQ(ComputerTakeTick(), 21);
  EXPECT_EQ(z().match.State().HitCom, 2);
  // The same card is taken twice at tick 21, and both takes score in full.
  EXPECT_EQ(z().match.State().PointCom, 2 * TakeScore(21));
  EXPECT_EQ(z().strip.LblC->Caption(), CounterText(2));
  EXPECT_FALSE(z().match.State().Playing);
  EXPECT_TRUE(z().resultsScreen.PanelResult->Visible()) << "the results screen opens again";
}

TEST_F(ReadingRulesTest, NewGameDuringAMatchEndsItWithoutTheResultsScreen) {
  z().side.BtnStartClick(nullptr);
  ASSERT_TRUE(TickUntilYomiTick(10));
  Touch(OtherSlot());
  int period = z().timers.TimerP->Interval();
  tk::test::Click(z().side.BtnHuda);
  EXPECT_FALSE(z().match.State().Playing);
  EXPECT_FALSE(z().resultsScreen.PanelResult->Visible());
  EXPECT_EQ(z().timers.TimerP->Interval(), period) << "the timer keeps its period";
  // Far more ticks than the computer needs for a take in the tests above, so a match still running
  // would show in YomiTick or HitCom.
  for (int n = 0; n < 200; ++n) z().timers.TimerP->Fire();
  EXPECT_EQ(z().match.State().YomiTick, 0) << "no reading until Start";
  EXPECT_EQ(z().match.State().HitCom, 0);
  EXPECT_EQ(z().match.State().QuesNo, 1);
  EXPECT_EQ(z().resultsScreen.MemoOte->Count(), 0);
  EXPECT_EQ(z().strip.LabelTA->Caption(), " 0");
  EXPECT_FALSE(z().resultsScreen.PanelResult->Visible());
}

// Odd forms read the upper verse and show the lower; even forms the other way round.
TEST_F(ReadingRulesTest, AnswerLabelsOfEveryQuizForm) {
  // `shown` and `read` index Uta[poem], where 1 is the upper verse and 2 the lower.
  struct {
    int keisiki, shown, read;
  } table[] = {{1, 2, 1}, {2, 1, 2}, {3, 2, 1}, {4, 1, 2}};
  for (auto row : table) {
    SCOPED_TRACE(testing::Message() << "form " << row.keisiki);
    z().options.Keisiki = row.keisiki;
    z().side.BtnHudaClick(nullptr);
    z().side.BtnStartClick(nullptr);
    int poem = Poem();
    Touch(Slot());
    EXPECT_EQ(z().strip.LblKaitou->Caption(), z().Uta[poem][row.shown]) << "after a take";
    EXPECT_EQ(z().strip.LblQues->Caption(), z().Uta[poem][row.read]);
    // Fetched again since the take moved on to the next card. This time no player touches it, and
    // the labels must still be filled by tick 40.
    poem = Poem();
    ASSERT_TRUE(TickUntilYomiTick(40));
    EXPECT_EQ(z().strip.LblKaitou->Caption(), z().Uta[poem][row.shown]) << "at reading tick 40";
    EXPECT_EQ(z().strip.LblQues->Caption(), z().Uta[poem][row.read]);
  }
}

// The first reading runs at the period Start finds; from the first take on, the one the
// reading set for the strength and the quiz form.
TEST_F(ReadingRulesTest, ReadingTimerPeriodAfterATake) {
  // The period is the strength times 300 for odd forms and times 400 for even ones: strength 6
  // gives 1800 in form 1 and 2400 in form 4.
  struct {
    int tsuyosa, keisiki, period;
  } table[] = {{1, 1, 300},  {2, 1, 600},  {3, 1, 900},  {4, 1, 1200}, {5, 1, 1500},
               {6, 1, 1800}, {1, 2, 400},  {2, 4, 800},  {3, 2, 1200}, {4, 4, 1600},
               {5, 2, 2000}, {6, 4, 2400}, {3, 3, 900}};
  for (auto row : table) {
    SCOPED_TRACE(testing::Message() << "strength " << row.tsuyosa << " form " << row.keisiki);
    z().options.Keisiki = row.keisiki;
    z().side.BtnHudaClick(nullptr);
    // Set after the new game, because a new game can pass the strength through the control panel,
    // which turns 6 into 5, and the table needs 6 to survive.
    z().options.Tsuyosa = row.tsuyosa;
    int before = z().match.Interval();
    z().side.BtnStartClick(nullptr);
    EXPECT_EQ(z().timers.TimerP->Interval(), before);
    Touch(Slot());
    ASSERT_EQ(z().match.State().QuesNo, 2);
    EXPECT_EQ(z().timers.TimerP->Interval(), row.period);
  }
}
