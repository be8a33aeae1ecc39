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
      {z().SpeedButton1, "ストップウォッチ"},
      {z().SBtnRes, "成績の画面"},
      {z().SBtnGomi, "ごみ箱"},
      {z().SBtnRPrn, "印刷"},
      {z().SBtnKPrn, "印刷"},
      {z().SpeedButton3, "さよなら"},
      {z().IG, "札の盤"},
      {z().IU, "読み手の欄"},
      {z().IT, "時間の目盛り"},
      {z().ImgS, "挿し絵"},
      {z().ImgBoy, "甲の駒"},
      {z().ImgGirl, "乙の駒"},
      {z().ImgC1, "キャラクタ　１"},
      {z().ImgC2, "キャラクタ　２"},
  };
  for (const auto& p : pictures) {
    EXPECT_EQ(ScreenReaderName(p.control), p.name);
    EXPECT_FALSE(ScreenReaderDescription(p.control).empty()) << p.name;
  }
  // A caption stays as it is; the name is what a screen reader says beside it.
  EXPECT_EQ(U8(z().SpeedButton3->Caption()), "さよなら");
}

TEST_F(DealtGameTest, TheBoardDescribesWhereTheMatchStands) {
  EXPECT_EQ(ScreenReaderDescription(z().IG).rfind("試合の前です。", 0), 0u)
      << ScreenReaderDescription(z().IG);
  z().BtnStartClick(nullptr);
  EXPECT_EQ(ScreenReaderDescription(z().IG),
            "1 首目を詠んでいます（全 40 首）。盤に残る札は 40 枚。業平 0枚、小町 0枚、召上 0枚。");

  // Player A takes the card being read: the next reading, one card fewer.
  int slot = z().match.State().YomiNo[z().match.State().QuesNo];
  z().Atari(nullptr, 'b', (slot - 1) % 10, (slot - 1) / 10);
  z().SpeedButton1Click(nullptr);  // pause
  EXPECT_EQ(ScreenReaderDescription(z().IG),
            "2 首目を詠んでいます（全 40 首）。一時停止中です。盤に残る札は 39 枚。"
            "業平 1枚、小町 0枚、召上 0枚。");
}
