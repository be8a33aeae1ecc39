// The board picture's description for a screen reader, at each stage of a match.
#include "game/board_description.h"

#include <gtest/gtest.h>

namespace {

// The options and the match as the window holds them.
struct Board : MatchOptions, MatchState {};

std::string Described(const Board& s) { return ToUtf8(BoardReadingState(s, s)); }

}  // namespace

TEST(BoardDescriptionTest, BeforeTheMatchItSaysHowToBegin) {
  Board s;
  EXPECT_EQ(Described(s),
            "試合の前です。札は 40 枚。札を選ぶとその歌が読み手の欄に出ます。"
            "「開　始」で詠み始めます。");
}

TEST(BoardDescriptionTest, DuringTheMatchItTellsTheReadingTheCardsLeftAndEachSide) {
  Board s;
  s.Playing = true;
  s.QuesNo = 7;
  for (int slot : {3, 9, 12, 30, 31, 40}) s.Torifuda[slot] = 1;
  s.HitA = 3;
  s.HitB = 1;
  s.HitCom = 2;
  EXPECT_EQ(Described(s),
            "7 首目を詠んでいます（全 40 首）。盤に残る札は 34 枚。"
            "業平 3枚、小町 1枚、召上 2枚。");
  s.Pause = 1;
  s.Taisen = 0;  // against the computer: no player B
  s.NameA = sj("貫之");
  EXPECT_EQ(Described(s),
            "7 首目を詠んでいます（全 40 首）。一時停止中です。盤に残る札は 34 枚。"
            "貫之 3枚、召上 2枚。");
}

TEST(BoardDescriptionTest, AfterTheLastReadingTheMatchIsOver) {
  Board s;
  s.QuesNo = 40;
  for (int slot = 1; slot <= 40; ++slot) s.Torifuda[slot] = 1;
  s.HitA = 25;
  s.HitB = 10;
  s.HitCom = 5;
  EXPECT_EQ(Described(s), "試合が終わりました。業平 25枚、小町 10枚、召上 5枚。");
}
