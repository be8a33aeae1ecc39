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
  EXPECT_EQ(U8s(z().N26->EntryCaptions()), (std::vector<std::string>{"説明"}));
  EXPECT_EQ(U8s(z().N26->EntryShortcuts()), (std::vector<std::string>{"F1"}));
  EXPECT_EQ(U8s(z().N1->EntryCaptions()),
            (std::vector<std::string>{"画面の大きさ", "取札(ON/OFF)", "一覧印刷", "終了"}));
  EXPECT_EQ(U8s(z().N1->EntryShortcuts()), (std::vector<std::string>{"", "", "", "Ctrl+Q"}));
  // The two buttons' entries follow a separator at the end of the 対戦 menu.
  EXPECT_EQ(U8s(z().N14->EntryCaptions()),
            (std::vector<std::string>{"コンピュータ の強さ", "人間相手", "-", "成績表", "-", "新歌会",
                                      "開始"}));
  EXPECT_EQ(U8s(z().N14->EntryShortcuts()),
            (std::vector<std::string>{"", "", "", "", "", "Ctrl+N", "F5"}));
}

TEST_F(ShortcutTest, F1ShowsTheInstructionsOnTheBasicsTab) {
  ASSERT_FALSE(z().PanelKey->Visible());
  Press("F1");
  EXPECT_TRUE(z().PanelKey->Visible());
  EXPECT_EQ(z().PageKEY->ActivePage(), z().TabSheetMY);
}

TEST_F(ShortcutTest, CtrlQSavesTheSettingsAndQuits) {
  const auto settings = Folder() / "Data" / "ﾊﾟﾗﾒｰﾀ.dat";
  ASSERT_FALSE(std::filesystem::exists(settings));
  Press("Ctrl+Q");
  EXPECT_TRUE(std::filesystem::exists(settings));
  EXPECT_FALSE(tk::test::IsShown(&z()));
}

TEST_F(ShortcutTest, CtrlNDealsANewGameEvenDuringAMatch) {
  z().BtnStartClick(nullptr);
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
  EXPECT_EQ(z().TimerP->Interval(), z().Interval);
}

TEST_F(ShortcutTest, EscClosesEachPanelAsItsOwnButtonDoes) {
  // The range panel: closed as by a click on its background, without a new game.
  z().N18Click(nullptr);
  auto deal = Deal();
  Press("Esc");
  EXPECT_FALSE(z().PnlOfSet->Visible());
  EXPECT_EQ(Deal(), deal);

  // The registration: closed as by "OK", which takes the names.
  z().N19Click(nullptr);
  z().CBoxA->SetText(sj("式部"));
  Press("Esc");
  EXPECT_FALSE(z().PanelEnt->Visible());
  EXPECT_EQ(U8(z().NameA), "式部");
  EXPECT_EQ(U8(z().STextPA->Caption()), "式部");

  // The instructions: closed as by "さよなら", which takes over the keys.
  z().N15Click(nullptr);
  z().EditR1->SetText("k");
  Press("Esc");
  EXPECT_FALSE(z().PanelKey->Visible());
  EXPECT_EQ(z().KeyMap.substr(0, 1), "k");

  // The results screen: closed as by "済み", which deals a new game.
  z().SBtnResClick(nullptr);
  ASSERT_TRUE(z().PanelResult->Visible());
  deal = Deal();
  Press("Esc");
  EXPECT_FALSE(z().PanelResult->Visible());
  EXPECT_NE(Deal(), deal);

  Press("Esc");  // nothing left to close
  EXPECT_TRUE(tk::test::IsShown(&z()));
}

TEST_F(ShortcutTest, EscClosesOnlyThePanelOnTopEachTime) {
  z().SBtnResClick(nullptr);
  z().N11Click(nullptr);
  z().N18Click(nullptr);
  Press("Esc");
  EXPECT_FALSE(z().PnlOfSet->Visible());
  EXPECT_TRUE(z().PanelKey->Visible());
  EXPECT_TRUE(z().PanelResult->Visible());
  Press("Esc");
  EXPECT_FALSE(z().PanelKey->Visible());
  EXPECT_TRUE(z().PanelResult->Visible());
  Press("Esc");
  EXPECT_FALSE(z().PanelResult->Visible());
}

TEST_F(ShortcutTest, EscWorksWhileAFieldOfThePanelHasTheFocus) {
  z().N19Click(nullptr);
  z().CBoxA->SetFocus();
  Press("Esc");
  EXPECT_FALSE(z().PanelEnt->Visible());
}

TEST_F(ShortcutTest, PlayersKeysStillActAndNoShortcutMovesACursor) {
  z().Keys();  // the default key map from the fields
  ASSERT_EQ(z().KeyMap, "]:\\[;czxs ");
  for (const char* keys : {"F1", "Esc", "F5", "Ctrl+N", "Esc"}) Press(keys);
  EXPECT_EQ(z().ColA, 4);
  EXPECT_EQ(z().RowA, 2);
  EXPECT_EQ(z().ColB, 4);
  EXPECT_EQ(z().RowB, 2);

  // Each key of the map does what the map says, typed into a name field as in play, and
  // closes, opens, starts or deals nothing.
  z().N19Click(nullptr);
  z().CBoxA->SetFocus();
  const auto deal = Deal();
  tk::test::Type(z().CBoxA, "]\\zs");  // player A right, down; player B left, up
  EXPECT_EQ(z().ColA, 5);
  EXPECT_EQ(z().RowA, 3);
  EXPECT_EQ(z().ColB, 3);
  EXPECT_EQ(z().RowB, 1);
  tk::test::Type(z().CBoxA, ":[cx; ");
  EXPECT_EQ(z().ColA, 4);
  EXPECT_EQ(z().RowA, 2);
  EXPECT_EQ(z().ColB, 4);
  EXPECT_EQ(z().RowB, 2);
  EXPECT_TRUE(z().PanelEnt->Visible());
  EXPECT_FALSE(z().PanelKey->Visible());
  EXPECT_FALSE(z().match.State().Playing);
  EXPECT_EQ(Deal(), deal);
  EXPECT_TRUE(tk::test::IsShown(&z()));
}
