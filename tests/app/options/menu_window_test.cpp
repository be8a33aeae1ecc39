// The menu bar: its menus and items, its colours, the quiz forms and the switches.
#include <string>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "toolkit/random.h"

namespace {

// Captions are turned from the program's `Text` into UTF-8, so that whole lists compare with the
// literals here and a failure prints readably.
std::vector<std::string> U8s(const std::vector<Text>& texts) {
  std::vector<std::string> out;
  for (const Text& t : texts) out.push_back(U8(t));
  return out;
}

// Perceived brightness 0..255.
int Brightness(tk::Color c) {
  // The weights add up to 1000, so dividing by 1000 brings the sum back to 0..255: 0xFFFFFF gives
  // 255, 0x808080 gives 128 and 0 gives 0.
  return static_cast<int>((((c >> 16) & 0xFF) * 299 + ((c >> 8) & 0xFF) * 587 + (c & 0xFF) * 114) /
                          1000);
}

// Both helpers turn a slot into a place on the board. Slots count from 1, ten to a row, and each
// cell is CellW by CellH pixels.
class MenuTest : public DealtGameTest {
 protected:
  // The card of the current reading, taken by a click in its middle.
  void TakeCurrentCard() {
    // QuesNo is the number of the reading, and YomiNo turns it into the slot that holds the card.
    // The poem on that card is a further lookup, through HudaNo.
    int slot = z().match.State().YomiNo[z().match.State().QuesNo];
    // One is taken off first so that the tenth card stays in its row: slot 10 gives column 9, row
    // 0, and slot 23 gives column 2, row 2.
    int col = (slot - 1) % 10, row = (slot - 1) / 10;
    tk::test::MouseDown(z().board.IG, col * z().board.CellW + z().board.CellW / 2,
                        row * z().board.CellH + z().board.CellH / 2);
  }
  std::vector<tk::Color> CardPixels(int slot) {
    tk::Canvas& c = z().board.IG->GetCanvas();
    int x0 = ((slot - 1) % 10) * z().board.CellW, y0 = ((slot - 1) / 10) * z().board.CellH;
    std::vector<tk::Color> pixels;
    // Every second pixel each way, a quarter of the card, is enough to notice characters or a
    // frame appearing or going.
    for (int y = y0; y < y0 + z().board.CellH; y += 2)
      for (int x = x0; x < x0 + z().board.CellW; x += 2) pixels.push_back(c.Pixel(x, y));
    return pixels;
  }
};

}  // namespace

TEST_F(MenuTest, EveryMenuAndItemInOrderAsCaptioned) {
  EXPECT_EQ(U8s(z().menus.MainMenu->MenuCaptions()),
            (std::vector<std::string>{"画面", "形式", "対戦", "ｵﾌﾟｼｮﾝ", "操作", "音楽", "ﾍﾙﾌﾟ"}));
  const struct {
    tk::MenuItem* menu;
    std::vector<std::string> items;
  } menus[] = {
      {z().menus.N1, {"画面の大きさ", "取札(ON/OFF)", "一覧印刷", "終了"}},
      {z().menus.N2,
       {"上の句→下の句", "下の句→上の句", "決まり字（上の句）", "決まり字（下の句）",
        "学習モードＯＮ／ＯＦＦ", "歌の範囲", "-", "苦手な歌を多く出題ＯＮ／ＯＦＦ",
        "札の組…", "決まり字練習ＯＮ／ＯＦＦ"}},
      {z().menus.N14, {"コンピュータ の強さ", "人間相手", "-", "成績表", "-", "新歌会", "開始"}},
      {z().menus.N16,
       {"挿し絵", "フォント ", "漢字／ひらかな", "決まり字", "サウンド", "-", "ローマ字ＯＮ／ＯＦＦ"}},
      {z().menus.N21, {"キーボード", "マウス", "両方"}},
      {z().menus.N25, {"ＯＮ／ＯＦＦ", "-", "読み上げＯＮ／ＯＦＦ", "声だけＯＮ／ＯＦＦ", "読み上げの声…"}},
      {z().menus.N26, {"説明", "-", "Language / 言語"}},
  };
  // The vectors compare entry by entry, so a moved, missing or added item fails, and so does a
  // separator, which is listed as "-".
  for (const auto& m : menus) EXPECT_EQ(U8s(m.menu->EntryCaptions()), m.items);
}

TEST_F(MenuTest, BarHasTheDesktopMenuColoursNotTheWindowColour) {
  tk::test::ShowActive(&z());
  EXPECT_GT(Brightness(z().menus.MainMenu->BarColor()), 160);
  EXPECT_LT(Brightness(z().menus.MainMenu->BarTextColor()), 100);
  EXPECT_NE(z().menus.MainMenu->BarColor(), z().GetColor());
}

// A match is started and one card taken first, because a new game would put QuesNo and HitA back
// and so show itself here.
TEST_F(MenuTest, ItemsWithoutAnActionCanBeChosenAndDoNothing) {
  z().side.BtnStartClick(nullptr);
  TakeCurrentCard();
  // Copies, not references: the checks after the loop compare with the values from before the
  // items were chosen.
  const GameOptions before = z().options;
  const MatchState match = z().match.State();
  const int interval = z().timers.TimerP->Interval();
  for (tk::MenuItem* item : {z().menus.MemoPrn, z().menus.N20, z().menus.N22, z().menus.N23})
    item->Trigger();
  EXPECT_EQ(z().match.State().QuesNo, match.QuesNo);
  EXPECT_EQ(z().match.State().HitA, match.HitA);
  EXPECT_TRUE(z().match.State().Playing);
  EXPECT_EQ(z().timers.TimerP->Interval(), interval);
  EXPECT_EQ(z().options.Keisiki, before.Keisiki);
  EXPECT_EQ(z().options.FontName, before.FontName);
  EXPECT_TRUE(tk::ShownBoxes().empty());
  EXPECT_FALSE(tk::test::IsShown(z().Cpanel));
  EXPECT_FALSE(z().range.PnlOfSet->Visible());
}

// Each form puts its verse on the cards and reads the other; 3 and 4 play as 1 and 2.
TEST_F(MenuTest, QuizFormsChooseTheVerseOnTheCardsAndTheVerseRead) {
  // The indices pick a verse in `Uta[poem]`. In form 1 the cards carry verse 2 and verse 1 is
  // read; form 2 swaps them.
  const struct {
    tk::MenuItem* item;
    int keisiki, ansIdx, quesIdx;
  } forms[] = {{z().menus.N6, 1, 2, 1},
               {z().menus.N7, 2, 1, 2},
               {z().menus.N8, 3, 2, 1},
               {z().menus.N9, 4, 1, 2}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.keisiki);
    z().board.IG->GetCanvas().SetRecording(true);
    // Cleared before the form is chosen, so the first text call found below belongs to the deal
    // that the choice makes.
    z().board.IG->GetCanvas().Calls().clear();
    f.item->Trigger();
    EXPECT_EQ(z().options.Keisiki, f.keisiki);
    EXPECT_EQ(z().options.AnsIdx, f.ansIdx);
    EXPECT_EQ(z().options.QuesIdx, f.quesIdx);
    // The first character drawn on the board is the card verse of slot 1.
    const tk::DrawCall* first = nullptr;
    for (const tk::DrawCall& c : z().board.IG->GetCanvas().Calls())
      if (c.kind == tk::DrawCall::Text) {
        first = &c;
        break;
      }
    ASSERT_NE(first, nullptr);
    // A full-width character takes two bytes of `Text`, so the first two bytes are the verse's
    // first character, drawn by a call of its own.
    EXPECT_EQ(first->text, z().Uta[z().match.State().HudaNo[1]][f.ansIdx].substr(0, 2));

    z().side.IU->GetCanvas().SetRecording(true);
    z().side.IU->GetCanvas().Calls().clear();
    z().side.BtnStartClick(nullptr);
    // Two steps: YomiNo[1] is the slot read first, and HudaNo gives its poem. If YomiNo[1] is 12
    // and HudaNo[12] is 57, poem 57 is read.
    const int poem = z().match.State().HudaNo[z().match.State().YomiNo[1]];
    Text read;
    for (const tk::DrawCall& c : z().side.IU->GetCanvas().Calls())
      if (c.kind == tk::DrawCall::Text) read += c.text;
    const Text& verse = z().Uta[poem][f.quesIdx];
    // Only the beginning is compared, as the reader need not show the whole verse at once. An
    // empty `read` would pass this too, hence the minimum of six bytes, three full-width
    // characters, below.
    EXPECT_EQ(read, verse.substr(0, read.size()));
    EXPECT_GE(read.size(), 6u);

    z().side.BtnAnsClick(nullptr);
    EXPECT_EQ(z().strip.LblKaitou->Caption(), z().Uta[poem][f.ansIdx]);
    EXPECT_EQ(z().strip.LblQues->Caption(), z().Uta[poem][f.quesIdx]);
  }
}

TEST_F(MenuTest, FormThreeDealsAndDrawsLikeFormOne) {
  // The first trigger brings the game into the form; the second, with the same seed and a cleared
  // recording, gives the calls that are compared. Both forms are thus measured from a game already
  // in that form.
  auto boardCalls = [this](tk::MenuItem* item) {
    z().board.IG->GetCanvas().SetRecording(true);
    tk::RandSeed(7);
    item->Trigger();
    z().board.IG->GetCanvas().Calls().clear();
    tk::RandSeed(7);
    item->Trigger();  // the same form again still deals a new game
    return z().board.IG->GetCanvas().Calls();
  };
  const auto one = boardCalls(z().menus.N6);
  // Copied before form 3 deals over it.
  const auto deal = z().match.State().HudaNo;
  const auto three = boardCalls(z().menus.N8);
  EXPECT_EQ(z().options.Keisiki, 3);
  EXPECT_EQ(one, three);
  for (int s = 1; s <= 40; ++s) EXPECT_EQ(z().match.State().HudaNo[s], deal[s]) << s;
}

TEST_F(MenuTest, SameFormAgainStartsANewGame) {
  z().side.BtnStartClick(nullptr);
  TakeCurrentCard();
  ASSERT_EQ(z().match.State().QuesNo, 2);
  z().menus.N6->Trigger();
  EXPECT_EQ(z().match.State().QuesNo, 1);
  EXPECT_EQ(z().match.State().HitA, 0);
  EXPECT_FALSE(z().match.State().Playing);
}

// Each switch is triggered twice, which checks both directions and leaves it as it started.
TEST_F(MenuTest, SwitchesFlipBetweenMinusOneAndOne) {
  const struct {
    tk::MenuItem* item;
    int GameOptions::*value;
    int start;
  } switches[] = {{z().menus.N5, &GameOptions::ToriSign, -1},
                  {z().menus.N13, &GameOptions::LearnSign, -1},
                  {z().menus.N17, &GameOptions::KanjiSign, 1}};
  for (const auto& s : switches) {
    SCOPED_TRACE(U8(s.item->Caption()));
    EXPECT_EQ(z().options.*s.value, s.start);
    s.item->Trigger();
    EXPECT_EQ(z().options.*s.value, -s.start);
    s.item->Trigger();
    EXPECT_EQ(z().options.*s.value, s.start);
  }
}

// Taken-card marking switched during a match: the next take is framed, the card taken
// before keeps its characters.
TEST_F(MenuTest, MarkingSwitchedDuringAMatchAppliesToTheNextTake) {
  z().side.BtnStartClick(nullptr);
  const int firstSlot = z().match.State().YomiNo[1];
  TakeCurrentCard();
  // Taken before the switch is flipped, to show later that neither the flip nor the next take
  // redraws this card.
  const auto firstMarked = CardPixels(firstSlot);
  z().menus.N5->Trigger();
  z().board.IG->GetCanvas().SetRecording(true);
  // Cleared after the flip, so that only the second take is counted: three blue rectangles and no
  // text.
  z().board.IG->GetCanvas().Calls().clear();
  const int secondSlot = z().match.State().YomiNo[2];
  TakeCurrentCard();
  ASSERT_EQ(z().match.State().HitA, 2);
  int frames = 0, marks = 0;
  for (const tk::DrawCall& c : z().board.IG->GetCanvas().Calls()) {
    if (c.kind == tk::DrawCall::Rect && c.pen == tk::clBlue) ++frames;
    if (c.kind == tk::DrawCall::Text) ++marks;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(marks, 0);
  EXPECT_EQ(CardPixels(firstSlot), firstMarked);
  EXPECT_NE(secondSlot, firstSlot);
}

// In form 1 verse 2 is the one on the cards, so the strip must show that verse of the poem read
// first, without the start button having been clicked.
TEST_F(MenuTest, LearningModeFromTheMenuShowsTheAnswerOnTheScoreStrip) {
  z().menus.N13->Trigger();
  tk::test::Click(z().strip.PanelG);
  EXPECT_EQ(z().strip.LblKaitou->Caption(),
            z().Uta[z().match.State().HudaNo[z().match.State().YomiNo[1]]][2]);
}

// The edit fields' own menu, like the standard dialogs, speaks Japanese.
TEST_F(MenuTest, EditFieldMenusAreInJapanese) {
  const auto entries = tk::test::EditMenuEntries(z().resultsScreen.EditN);
  // Stops the test on an empty menu, where `front()` below would be undefined.
  ASSERT_FALSE(entries.empty());
  EXPECT_NE(entries.front().find("元に戻す"), std::string::npos) << entries.front();
  for (const std::string& e : entries) EXPECT_EQ(e.find("Undo"), std::string::npos) << e;
}
