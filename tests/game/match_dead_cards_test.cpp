// 空札 in the kimariji practice: poems on no board read among the cards, ended once heard,
// a touch during one a wrong touch; and the kimariji of every reading among the poems the
// match can still read, checked against a computation of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/deal.h"
#include "game/kimariji.h"
#include "game/kimariji_practice.h"
#include "game/poem_kana.h"
#include "game/practice_take.h"
#include "tests/game/match_position.h"
#include "tests/game/match_recording.h"

using namespace match_test;

namespace {

TEST(AddDeadReadings, PoemsOffTheBoardAmongTheCardsEachOnce) {
  tk::RandSeed(5);
  const struct {
    int cards, asked, dead;
  } cases[] = {{40, 20, 20}, {40, 75, 60}, {7, 60, 60}, {40, 0, 0}, {40, -3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cards) + " cards, " + std::to_string(c.asked) + " asked");
    Array<int, 1, 100> yomiNo;
    DealReadingOrder(yomiNo, false, c.cards);
    ASSERT_EQ(AddDeadReadings(yomiNo, c.cards, c.asked), c.dead);
    std::set<int> board, dead;
    for (int k = 1; k <= c.cards + c.dead; ++k)
      (yomiNo[k] <= c.cards ? board : dead).insert(yomiNo[k]);
    EXPECT_EQ(board.size(), static_cast<std::size_t>(c.cards));
    EXPECT_EQ(dead.size(), static_cast<std::size_t>(c.dead));
  }
}

class DeadCardsTest : public MatchFixture {
 protected:
  long long shownAt = 0;
  void SetUp() override {
    MatchFixture::SetUp();
    options.Tsuyosa = 1;  // 神様: never a wrong touch, so the tests see only the player's
    match.SetPractice(kKimarijiPractice);
    tk::RandSeed(36);
    match.DealBoard(0, false);
    match.DealReadingOrder(false, 20);
    match.NewGame();
  }
  void Step() {
    now += std::max(1, match.TimerPeriodMs());
    Tick();
  }
  void StepUntilShown() {
    int q = S().QuesNo;
    for (int n = 0; n < 4000 && !(S().YomiTick > 0 && !S().Decoy) && S().QuesNo == q; ++n) Step();
    shownAt = now;
  }
  bool Dead() { return Slot() > S().Cards; }
};

TEST_F(DeadCardsTest, ADeadReadingIsHeardAndEndsWithNoTakeAndATouchIsWrong) {
  EXPECT_EQ(S().QuesMax, 60);
  EXPECT_EQ(S().Dead, 20);
  match.Start();
  while (!Dead() && S().Playing) {
    StepUntilShown();
    match.Click(Col(Slot()), Row(Slot()), true);  // the player takes every card at once
  }
  const int position = S().QuesNo, poem = PoemOf(Slot());
  StepUntilShown();
  // A touch on any card during it is a wrong touch, the poem read the 空札.
  int card = 1;
  while (S().Torifuda[card] == 1) ++card;
  Forget();
  match.Click(Col(card), Row(card), true);
  EXPECT_EQ(listener.events.front(), "wrong A " + std::to_string(position) + " card " +
                                         std::to_string(PoemOf(card)) + " read " +
                                         std::to_string(poem));
  EXPECT_EQ(S().MissA, 1);
  const PracticeReading r = PracticeMode(match).CurrentReading();
  while (S().QuesNo == position && S().Playing &&
         now - shownAt < HeardAtMs(r) + kPracticeDeadWaitMs - 1)
    Step();
  EXPECT_EQ(S().QuesNo, position) << "read to its end and a second more";
  EXPECT_EQ(S().HitCom, 0) << "the computer took no 空札";
  Step();
  EXPECT_EQ(S().QuesNo, position + 1);
  EXPECT_EQ(listener.events.back(), "dead ended " + std::to_string(position) + " poem " +
                                        std::to_string(poem));
}

// The kimariji as a player would work it out: the shortest start of the recited verse, a
// syllable at a time, that no other poem still to be read begins with as heard (a long o
// written おう sounds as おお).
Text Heard(const Text& kana) {
  static const std::vector<Text> oRow = {sj("お"), sj("こ"), sj("そ"), sj("と"), sj("の"),
                                         sj("ほ"), sj("も"), sj("よ"), sj("ろ"), sj("ご"),
                                         sj("ぞ"), sj("ど"), sj("ぼ"), sj("ぽ"), sj("ょ")};
  Text out;
  for (std::size_t i = 0; i + 1 < kana.size(); i += 2) {
    Text c = kana.substr(i, 2);
    if (c == sj("　")) continue;
    if (c == sj("う") && out.size() >= 2 &&
        std::count(oRow.begin(), oRow.end(), out.substr(out.size() - 2)))
      c = sj("お");
    out += c;
  }
  return out;
}
Text OwnKimariji(int poem, const std::vector<int>& stillReadable) {
  std::vector<Syllable> syllables = SyllablesOf(KanaOf(poem).recited);
  Text start;
  for (const Syllable& s : syllables) {
    start += s.kana;
    bool shared = false;
    for (int other : stillReadable)
      if (other != poem && Heard(KanaOf(other).recited).rfind(Heard(start), 0) == 0) shared = true;
    if (!shared) return start;
  }
  return start;
}

TEST_F(DeadCardsTest, AWholePracticeWithTwentyDeadCardsDecidesAmongThePoemsStillReadable) {
  std::vector<int> order;
  for (int k = 1; k <= S().QuesMax; ++k) order.push_back(PoemOf(S().YomiNo[k]));
  match.Start();
  int dead = 0, shorter = 0;
  for (int k = 1; k <= 60; ++k) {
    SCOPED_TRACE("reading " + std::to_string(k));
    ASSERT_EQ(S().QuesNo, k);
    StepUntilShown();
    const std::vector<int> left(order.begin() + (k - 1), order.end());
    const PracticeReading r = PracticeMode(match).CurrentReading();
    EXPECT_EQ(r.kimariji, OwnKimariji(r.poem, left));
    if (KanaLength(r.kimariji) < KanaLength(UpperKimariji(r.poem))) ++shorter;
    if (Dead()) {
      ++dead;
      while (S().QuesNo == k && S().Playing) Step();
    } else {
      while (S().QuesNo == k && S().Playing && now - shownAt < r.decisiveAtMs + 100) Step();
      if (S().QuesNo == k) match.Click(Col(Slot()), Row(Slot()), true);
    }
  }
  EXPECT_FALSE(S().Playing);
  EXPECT_EQ(dead, 20);
  EXPECT_GT(shorter, 20) << "the kimariji shorten as the match goes on";
  EXPECT_EQ(std::count_if(listener.events.begin(), listener.events.end(),
                          [](const std::string& e) { return e.rfind("dead ended", 0) == 0; }),
            20);
}

}  // namespace

namespace {

// With 歌の範囲 at 41–80 and no 空札, 64 and 50 are decided among the range's poems: 31 and
// 15, on no board and never read, no longer hold them to their sixth syllable.
TEST_F(MatchFixture, ARangeDecidesItsPoemsAmongItself) {
  options.Tsuyosa = 1;
  match.SetPractice(kKimarijiPractice);
  match.DealBoard(3, true);  // poems 41..80 in order
  match.DealReadingOrder(true);
  match.NewGame();
  ASSERT_EQ(S().HudaNo[24], 64);
  ASSERT_EQ(S().HudaNo[10], 50);
  for (int poem : {64, 50}) {
    SCOPED_TRACE(poem);
    S().QuesNo = poem - 40;
    const PracticeReading& r = PracticeMode(match).CurrentReading();
    EXPECT_EQ(KanaLength(UpperKimariji(poem)), 6);
    EXPECT_LT(KanaLength(r.kimariji), 6) << ToUtf8(r.kimariji);
  }
}

}  // namespace
