// The keyboard shortcuts: each does what its menu entry or button does, the menus show them
// beside unchanged captions, Esc closes the panel on top, and the players' keys still act.
#include <array>
#include <string>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

std::vector<std::string> U8s(const std::vector<Text>& texts) {
  std::vector<std::string> out;
  for (const Text& t : texts) out.push_back(U8(t));
  return out;
}

class ShortcutTest : public DealtGameTest {
 protected:
  void SetUp() override {
    DealtGameTest::SetUp();
    tk::test::ShowActive(&z());
  }
  void Press(const char* keys) { tk::test::PressKeys(&z(), keys); }
  std::array<int, 41> Deal() {
    std::array<int, 41> slots{};
    for (int s = 1; s <= 40; ++s) slots[s] = z().match.State().HudaNo[s];
    return slots;
  }
};

}  // namespace

TEST_F(ShortcutTest, MenusShowTheShortcutsBesideTheirUnchangedCaptions) {
  EXPECT_EQ(U8s(z().menus.N26->EntryCaptions()),
            (std::vector<std::string>{"説明", "-", "Language / 言語"}));
  EXPECT_EQ(U8s(z().menus.N26->EntryShortcuts()), (std::vector<std::string>{"F1", "", ""}));
  EXPECT_EQ(U8s(z().menus.N1->EntryCaptions()),
            (std::vector<std::string>{"画面の大きさ", "取札(ON/OFF)", "一覧印刷", "終了"}));
  EXPECT_EQ(U8s(z().menus.N1->EntryShortcuts()), (std::vector<std::string>{"", "", "", "Ctrl+Q"}));
  // The two buttons' entries follow a separator at the end of the 対戦 menu.
  EXPECT_EQ(U8s(z().menus.N14->EntryCaptions()),
            (std::vector<std::string>{"コンピュータ の強さ", "人間相手", "-", "成績表", "-",
                                      "新歌会", "開始"}));
  EXPECT_EQ(U8s(z().menus.N14->EntryShortcuts()),
            (std::vector<std::string>{"", "", "", "", "", "Ctrl+N", "F5"}));
}

TEST_F(ShortcutTest, F1ShowsTheInstructionsOnTheBasicsTab) {
  ASSERT_FALSE(z().instructions.PanelKey->Visible());
  Press("F1");
  EXPECT_TRUE(z().instructions.PanelKey->Visible());
  EXPECT_EQ(z().instructions.PageKEY->ActivePage(), z().instructions.TabSheetMY);
}

TEST_F(ShortcutTest, CtrlQSavesTheSettingsAndQuits) {
  const auto settings = Folder() / "Data" / "ﾊﾟﾗﾒｰﾀ.dat";
  ASSERT_FALSE(std::filesystem::exists(settings));
  Press("Ctrl+Q");
  EXPECT_TRUE(std::filesystem::exists(settings));
  EXPECT_FALSE(tk::test::IsShown(&z()));
}

TEST_F(ShortcutTest, CtrlNDealsANewGameEvenDuringAMatch) {
  z().side.BtnStartClick(nullptr);
  ASSERT_TRUE(z().match.State().Playing);
  const auto before = Deal();
  Press("Ctrl+N");
  EXPECT_FALSE(z().match.State().Playing);
  EXPECT_NE(Deal(), before);
}

TEST_F(ShortcutTest, F5StartsTheMatchWithTheFirstReading) {
  ASSERT_FALSE(z().match.State().Playing);
  Press("F5");
  EXPECT_TRUE(z().match.State().Playing);
  EXPECT_EQ(z().timers.TimerP->Interval(), z().match.Interval());
}

TEST_F(ShortcutTest, EscClosesEachPanelAsItsOwnButtonDoes) {
  // The range panel: closed as by a click on its background, without a new game.
  z().range.N18Click(nullptr);
  auto deal = Deal();
  Press("Esc");
  EXPECT_FALSE(z().range.PnlOfSet->Visible());
  EXPECT_EQ(Deal(), deal);

  // The registration: closed as by "OK", which takes the names.
  z().registration.N19Click(nullptr);
  z().registration.CBoxA->SetText(sj("式部"));
  Press("Esc");
  EXPECT_FALSE(z().registration.PanelEnt->Visible());
  EXPECT_EQ(U8(z().options.NameA), "式部");
  EXPECT_EQ(U8(z().strip.STextPA->Caption()), "式部");

  // The instructions: closed as by "さよなら", which takes over the keys.
  z().instructions.N15Click(nullptr);
  z().instructions.EditR1->SetText("k");
  Press("Esc");
  EXPECT_FALSE(z().instructions.PanelKey->Visible());
  EXPECT_EQ(z().options.KeyMap.substr(0, 1), "k");

  // The results screen: closed as by "済み", which deals a new game.
  z().resultsScreen.SBtnResClick(nullptr);
  ASSERT_TRUE(z().resultsScreen.PanelResult->Visible());
  deal = Deal();
  Press("Esc");
  EXPECT_FALSE(z().resultsScreen.PanelResult->Visible());
  EXPECT_NE(Deal(), deal);

  Press("Esc");  // nothing left to close
  EXPECT_TRUE(tk::test::IsShown(&z()));
}

TEST_F(ShortcutTest, EscClosesOnlyThePanelOnTopEachTime) {
  z().resultsScreen.SBtnResClick(nullptr);
  z().instructions.N11Click(nullptr);
  z().range.N18Click(nullptr);
  Press("Esc");
  EXPECT_FALSE(z().range.PnlOfSet->Visible());
  EXPECT_TRUE(z().instructions.PanelKey->Visible());
  EXPECT_TRUE(z().resultsScreen.PanelResult->Visible());
  Press("Esc");
  EXPECT_FALSE(z().instructions.PanelKey->Visible());
  EXPECT_TRUE(z().resultsScreen.PanelResult->Visible());
  Press("Esc");
  EXPECT_FALSE(z().resultsScreen.PanelResult->Visible());
}

// Where the registration and the instructions overlap, the registration lies on top,
// whichever opened last, and Esc closes it first.
TEST_F(ShortcutTest, EscClosesThePanelThePlayerSeesOnTop) {
  z().registration.N19Click(nullptr);
  z().instructions.N11Click(nullptr);
  tk::test::PaintPending();
  EXPECT_EQ(tk::test::ShownPixel(z().registration.PanelEnt, 100, 225), 0x629D71u)
      << "a point over the instructions";
  Press("Esc");
  EXPECT_FALSE(z().registration.PanelEnt->Visible());
  EXPECT_TRUE(z().instructions.PanelKey->Visible());
}

TEST_F(ShortcutTest, EscWorksWhileAFieldOfThePanelHasTheFocus) {
  z().registration.N19Click(nullptr);
  z().registration.CBoxA->SetFocus();
  Press("Esc");
  EXPECT_FALSE(z().registration.PanelEnt->Visible());
}

TEST_F(ShortcutTest, PlayersKeysStillActAndNoShortcutMovesACursor) {
  z().instructions.Keys();  // the default key map from the fields
  ASSERT_EQ(z().options.KeyMap, "]:\\[;czxs ");
  for (const char* keys : {"F1", "Esc", "F5", "Ctrl+N", "Esc"}) Press(keys);
  EXPECT_EQ(z().sprites.ColA, 4);
  EXPECT_EQ(z().sprites.RowA, 2);
  EXPECT_EQ(z().sprites.ColB, 4);
  EXPECT_EQ(z().sprites.RowB, 2);

  // Each key of the map does what the map says, typed into a name field as in play, and
  // closes, opens, starts or deals nothing.
  z().registration.N19Click(nullptr);
  z().registration.CBoxA->SetFocus();
  const auto deal = Deal();
  tk::test::Type(z().registration.CBoxA, "]\\zs");  // player A right, down; player B left, up
  EXPECT_EQ(z().sprites.ColA, 5);
  EXPECT_EQ(z().sprites.RowA, 3);
  EXPECT_EQ(z().sprites.ColB, 3);
  EXPECT_EQ(z().sprites.RowB, 1);
  tk::test::Type(z().registration.CBoxA, ":[cx; ");
  EXPECT_EQ(z().sprites.ColA, 4);
  EXPECT_EQ(z().sprites.RowA, 2);
  EXPECT_EQ(z().sprites.ColB, 4);
  EXPECT_EQ(z().sprites.RowB, 2);
  EXPECT_TRUE(z().registration.PanelEnt->Visible());
  EXPECT_FALSE(z().instructions.PanelKey->Visible());
  EXPECT_FALSE(z().match.State().Playing);
  EXPECT_EQ(Deal(), deal);
  EXPECT_TRUE(tk::test::IsShown(&z()));
}
