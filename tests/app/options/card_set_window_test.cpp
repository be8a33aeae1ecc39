// 札の組 as a player uses it: the window opened from 形式, a colour dealt alone as a smaller
// match or filled to forty, today's misses, and the choice kept in the study record.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/options/card_set_window.h"
#include "game/card_sets.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

class CardSetWindowTest : public DealtGameTest {
 protected:
  TCardSetWindow* OpenWindow() {
    z().study.CardSetItem->Trigger();
    return z().study.CardSetWindow;
  }
  std::set<int> Board() {
    const MatchState& s = z().match.State();
    return std::set<int>(&s.HudaNo[1], &s.HudaNo[s.Cards] + 1);
  }
};

TEST_F(CardSetWindowTest, AColourIsDealtAloneOrFilledAndTheMatchFollowsTheCards) {
  TCardSetWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_FALSE(w->WhichBox->Visible());  // the range has no choice of its own
  tk::test::ClickItem(w->RGKind, 1);     // 五色百人一首
  EXPECT_TRUE(w->WhichBox->Visible());
  EXPECT_EQ(U8(w->WhichBox->Items().front()), "青（20首）");
  // The first syllables in Japanese are the kana alone, as they always were.
  tk::test::ClickItem(w->RGKind, 3);
  const std::vector<Text> syllables = w->WhichBox->Items();
  ASSERT_EQ(syllables.size(), TomofudaGroups().size());
  for (std::size_t i = 0; i < syllables.size(); ++i)
    EXPECT_EQ(U8(syllables[i]), U8(TomofudaGroups()[i].syllable) + "（" +
                                    std::to_string(TomofudaGroups()[i].poems.size()) + "首）");
  tk::test::ClickItem(w->RGKind, 1);
  w->WhichBox->Choose(3);  // 緑
  const std::vector<int>& green = PoemsOfColour(4);
  EXPECT_EQ(z().match.State().Cards, 20);
  EXPECT_EQ(z().match.State().QuesMax, 20);
  EXPECT_EQ(Board(), std::set<int>(green.begin(), green.end()));
  EXPECT_EQ(U8(w->CountLabel->Caption()), "20 首の組です。札は 20 枚。");
  // Chosen again from the menu, the one window comes back as it was left.
  EXPECT_EQ(OpenWindow(), w);
  EXPECT_EQ(w->RGKind->ItemIndex(), 1);
  // The empty places stay white: nothing is drawn where no card lies.
  const int x = 5 * z().board.CellW + z().board.CellW / 2, y = 3 * z().board.CellH + 40;
  EXPECT_EQ(tk::test::PaintedPixel(z().board.IG, x, y), tk::clWindow);
  // Filled: forty cards, the twenty green among them.
  tk::test::ClickItem(w->RGFill, 1);
  EXPECT_EQ(z().match.State().Cards, 40);
  EXPECT_EQ(U8(w->CountLabel->Caption()), "20 首の組です。札は 40 枚。") << "the set's poems, then the cards";
  std::set<int> board = Board();
  for (int p : green) EXPECT_TRUE(board.count(p)) << p;
  // Kept in the record's options table for the next run.
  game.reset();
  Start();
  FirstTick();
  EXPECT_EQ(z().study.CardSet, (CardSetChoice{CardSetKind::Colour, 4, true}));
  EXPECT_EQ(z().match.State().Cards, 40);
  for (int p : green) EXPECT_TRUE(Board().count(p)) << p;
}

TEST_F(CardSetWindowTest, TodaysMissesAreDealtAndNoneDealsFromAll) {
  TCardSetWindow* w = OpenWindow();
  tk::test::ClickItem(w->RGKind, 4);  // 今日間違えた歌: none yet
  EXPECT_EQ(z().match.State().Cards, 40);
  EXPECT_EQ(U8(w->CountLabel->Caption()), "今日間違えた歌はまだありません。全部の歌から配ります。");
  // A match in which the computer takes two cards and player A touches one wrongly.
  z().side.BtnStartClick(nullptr);
  const MatchState& s = z().match.State();
  int wrongSlot = s.YomiNo[s.QuesNo] == 1 ? 2 : 1;
  int touched = s.HudaNo[wrongSlot], first = s.HudaNo[s.YomiNo[s.QuesNo]];
  tk::test::MouseDown(z().board.IG, ((wrongSlot - 1) % 10) * z().board.CellW + 10,
                      ((wrongSlot - 1) / 10) * z().board.CellH + 40);
  int second = 0;
  for (int i = 0; i < 400 && s.QuesNo < 3; ++i) {
    if (s.QuesNo == 2) second = s.HudaNo[s.YomiNo[s.QuesNo]];
    z().timers.TimerP->Fire();
  }
  ASSERT_EQ(s.QuesNo, 3);
  ASSERT_EQ(s.HitCom, 2);
  z().side.BtnHudaClick(nullptr);
  EXPECT_EQ(Board(), (std::set<int>{touched, first, second}));
  EXPECT_EQ(z().match.State().QuesMax, 3);
}

}  // namespace

namespace {

// 空札 chosen in the window: the kimariji practice reads them among the cards, each kept in
// the record as a reading of no card and printed by --readings with dead 1.
TEST_F(CardSetWindowTest, DeadCardsAreReadInThePracticeAndKeptAsSuch) {
  long long now = 1000000;
  z().match.SetClock([&now] { return now; });
  z().study.KimarijiPracticeItem->Trigger();
  TCardSetWindow* w = OpenWindow();
  EXPECT_EQ(U8(w->DeadBox->Selected()), "0 首");
  w->DeadBox->Choose(20);
  EXPECT_EQ(z().study.DeadCards, 20);
  const MatchState& s = z().match.State();
  EXPECT_EQ(s.QuesMax, 60);
  z().side.BtnStartClick(nullptr);
  auto step = [&] {
    now += std::max(1, z().timers.TimerP->Interval());
    z().timers.TimerP->Fire();
  };
  // The player takes each card as it is shown, until a 空札 has been read to its end.
  int deadPoem = 0;
  for (int n = 0; n < 20000 && s.Playing && deadPoem == 0; ++n) {
    step();
    if (s.YomiTick == 0 || s.Decoy) continue;
    int slot = s.YomiNo[s.QuesNo];
    if (slot <= s.Cards) {
      tk::test::MouseDown(z().board.IG, (slot - 1) % 10 * z().board.CellW + 10,
                          (slot - 1) / 10 * z().board.CellH + 40);
    } else {
      int position = s.QuesNo, poem = s.HudaNo[slot];
      while (s.QuesNo == position) step();
      deadPoem = poem;
    }
  }
  ASSERT_NE(deadPoem, 0);
  int status = -1;
  std::string out = RunProgram("--readings", status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find(",kimariji," + std::to_string(deadPoem) + ","), std::string::npos) << out;
  EXPECT_NE(out.find(",,,,0,0,1\n"), std::string::npos) << "no taker, no time, dead" << out;
  // Kept for the next run.
  game.reset();
  Start();
  FirstTick();
  EXPECT_EQ(z().study.DeadCards, 20);
}

}  // namespace
