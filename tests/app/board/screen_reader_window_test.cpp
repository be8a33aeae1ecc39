// What a screen reader is told of the controls that show only pictures, and of the board
// as the match goes on.
#include <string>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

using tk::test::ScreenReaderDescription;
using tk::test::ScreenReaderName;

TEST_F(DealtGameTest, EveryPictureControlHasANameAndADescription) {
  const struct {
    tk::Control* control;
    std::string name;
  } pictures[] = {
      {z().strip.SpeedButton1, "ストップウォッチ"},
      {z().side.SBtnRes, "成績の画面"},
      {z().resultsScreen.SBtnGomi, "ごみ箱"},
      {z().resultsScreen.SBtnRPrn, "印刷"},
      {z().instructions.SBtnKPrn, "印刷"},
      {z().instructions.SpeedButton3, "さよなら"},
      {z().board.IG, "札の盤"},
      {z().side.IU, "読み手の欄"},
      {z().strip.IT, "時間の目盛り"},
      {z().side.ImgS, "挿し絵"},
      {z().strip.ImgBoy, "甲の駒"},
      {z().strip.ImgGirl, "乙の駒"},
      {z().instructions.ImgC1, "キャラクタ　１"},
      {z().instructions.ImgC2, "キャラクタ　２"},
  };
  for (const auto& p : pictures) {
    EXPECT_EQ(ScreenReaderName(p.control), p.name);
    EXPECT_FALSE(ScreenReaderDescription(p.control).empty()) << p.name;
  }
  // A caption stays as it is; the name is what a screen reader says beside it.
  EXPECT_EQ(U8(z().instructions.SpeedButton3->Caption()), "さよなら");
}

TEST_F(DealtGameTest, TheBoardDescribesWhereTheMatchStands) {
  EXPECT_EQ(ScreenReaderDescription(z().board.IG).rfind("試合の前です。", 0), 0u)
      << ScreenReaderDescription(z().board.IG);
  z().side.BtnStartClick(nullptr);
  EXPECT_EQ(ScreenReaderDescription(z().board.IG),
            "1 首目を詠んでいます（全 40 首）。盤に残る札は 40 枚。業平 0枚、小町 0枚、召上 0枚。");

  // Player A takes the card being read: the next reading, one card fewer.
  int slot = z().match.State().YomiNo[z().match.State().QuesNo];
  z().board.Atari(nullptr, 'b', (slot - 1) % 10, (slot - 1) / 10);
  z().strip.SpeedButton1Click(nullptr);  // pause
  EXPECT_EQ(ScreenReaderDescription(z().board.IG),
            "2 首目を詠んでいます（全 40 首）。一時停止中です。盤に残る札は 39 枚。"
            "業平 1枚、小町 0枚、召上 0枚。");
}
