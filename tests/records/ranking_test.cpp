/*
 * Pins down how the results table is searched, merged into, erased and printed. Slots 1 to 100
 * hold stored results from the highest Point down, slot 101 takes the new match and afterwards
 * whatever falls out, and slot 102 ends PlaceOf's walk. MergeMatch reorders the table in place, so
 * a second merge in a test starts from what the first one left. The text functions tested at the
 * end take plain values or one row, and their layouts are counted in bytes.
 */
#include "records/ranking.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

Tseiseki Row(const char* utf8Name, int point, int hit = 0, int miss = 0,
             const char* date = "12/15 19:07") {
  Tseiseki r;
  r.Name = sj(utf8Name);
  r.Point = point;
  r.Hit = hit;
  r.Miss = miss;
  r.DateText = date;
  return r;
}

// Stored results 50, 40, 30; the other slots as a fresh table has them.
class StoredThree : public ::testing::Test {
 protected:
  void SetUp() override {
    t[1] = Row("一", 50, 20, 0, "01/01 10:00");
    t[2] = Row("二", 40, 16, 1, "01/02 10:00");
    t[3] = Row("三", 30, 12, 2, "01/03 10:00");
  }
  SeisekiTable t;
};

TEST_F(StoredThree, PlaceIsAfterEveryHigherTotalAndBeforeEqualOnes) {
  EXPECT_EQ(PlaceOf(t, 60), 1);
  EXPECT_EQ(PlaceOf(t, 50), 1);
  EXPECT_EQ(PlaceOf(t, 45), 2);
  EXPECT_EQ(PlaceOf(t, 40), 2);
  // Slot 4 is empty with Point 0, which is not higher than 0, so the walk ends there.
  EXPECT_EQ(PlaceOf(t, 0), 4);
}

TEST_F(StoredThree, MergedEqualTotalComesAfterTheStoredOne) {
  EXPECT_EQ(MergeMatch(t, Row("新", 40, 15, 0, "02/01 09:00")), 3) << "where the match landed";
  EXPECT_EQ(t[1], Row("一", 50, 20, 0, "01/01 10:00"));
  EXPECT_EQ(t[2], Row("二", 40, 16, 1, "01/02 10:00"));
  EXPECT_EQ(t[3], Row("新", 40, 15, 0, "02/01 09:00"));
  EXPECT_EQ(t[4], Row("三", 30, 12, 2, "01/03 10:00"));
  EXPECT_EQ(t[5], Tseiseki{}) << "the empty slots after move one down";
  EXPECT_EQ(t[101], Tseiseki{});
  // PlaceOf still answers 2 for 40 points although the merge reported 3: it finds the first equal
  // total, while a merged match lands behind the stored equal.
  EXPECT_EQ(PlaceOf(t, 40), 2);
}

TEST_F(StoredThree, HigherMatchGoesOnTopAndPushesTheRestDown) {
  MergeMatch(t, Row("新", 55));
  EXPECT_EQ(t[1].Name, sj("新"));
  EXPECT_EQ(t[2].Name, sj("一"));
  EXPECT_EQ(t[3].Name, sj("二"));
  EXPECT_EQ(t[4].Name, sj("三"));
}

TEST(PlaceOf, WalkStopsAtTheGuardSlot) {
  SeisekiTable t;
  EXPECT_EQ(PlaceOf(t, 0), 1) << "no stored results";
  EXPECT_EQ(PlaceOf(t, 25), 1);
  for (int i = 1; i <= 101; ++i) t[i].Point = 10;
  // Slots 1 to 101 hold 10, above 5, so the walk passes them all and stops at slot 102.
  EXPECT_EQ(PlaceOf(t, 5), 102);
  // Slot 102 has Point 0, still higher than -5, so here the slot limit ends the walk and not the
  // comparison.
  EXPECT_EQ(PlaceOf(t, -5), 102) << "slot 102 is the last one looked at";
}

TEST(MergeMatch, FullTableDropsTheLowestIntoSlot101) {
  SeisekiTable t;
  // Points run from 199 in slot 1 to 100 in slot 100, so 150 is already in slot 50 and 149 in slot
  // 51.
  for (int i = 1; i <= 100; ++i) t[i] = Row("x", 200 - i);
  EXPECT_EQ(MergeMatch(t, Row("新", 150)), 51);
  EXPECT_EQ(t[50], Row("x", 150)) << "the stored equal total stays first";
  EXPECT_EQ(t[51], Row("新", 150));
  EXPECT_EQ(t[52], Row("x", 149));
  EXPECT_EQ(t[100].Point, 101);
  EXPECT_EQ(t[101].Point, 100) << "the lowest result falls out of the stored hundred";

  // A match with nothing scored stays below every stored result.
  EXPECT_EQ(MergeMatch(t, Row("零", 0, 0, 0, "")), 101);
  // The 100-point row left in slot 101 by the first merge is overwritten by the new match, which
  // then has no lower row to change places with.
  EXPECT_EQ(t[101], Row("零", 0, 0, 0, ""));
  EXPECT_EQ(t[100].Point, 101);
}

TEST(MergeMatch, ZeroMatchOnAnEmptyTableLandsAt101) {
  SeisekiTable t;
  // Zero is not higher than the zeros of the empty slots, so the match stays in slot 101 and the
  // second merge replaces it.
  MergeMatch(t, Row("一回目", 0, 0, 0, "01/01 00:00"));
  MergeMatch(t, Row("二回目", 0, 0, 0, "01/02 00:00"));
  EXPECT_EQ(t[101].Name, sj("二回目"));
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(t[i].Name, "") << "slot " << i;
}

TEST(MergeMatch, SwapsLikeASelectionSortEvenAmongEqualRows) {
  // Not a stable sort: the swap that lifts the new top row sends the first 30 to slot
  // 101, from where it comes back after the second 30.
  SeisekiTable t;
  t[1] = Row("甲", 30);
  t[2] = Row("乙", 30);
  MergeMatch(t, Row("新", 40));
  EXPECT_EQ(t[1].Name, sj("新"));
  EXPECT_EQ(t[2].Name, sj("乙"));
  EXPECT_EQ(t[3].Name, sj("甲"));
  EXPECT_EQ(t[101], Tseiseki{});
}

TEST(MergeMatch, EachSpareStaysInItsSlot) {
  SeisekiTable t;
  t[1] = Row("一", 50);
  t[2] = Row("二", 40);
  t[3] = Row("三", 30);
  t[3].Spare = 7;
  t[101].Spare = 9;
  Tseiseki match = Row("新", 60);
  match.Spare = 5;  // a match's own Spare is not taken

  // The rows move but Spare does not: 40 points go from slot 2 to slot 3 and meet the 7 there, and
  // 30 points go on to slot 4 without it.
  MergeMatch(t, match);
  EXPECT_EQ(t[3].Name, sj("二"));
  EXPECT_EQ(t[3].Spare, 7);
  EXPECT_EQ(t[4].Name, sj("三"));
  EXPECT_EQ(t[4].Spare, 0);
  EXPECT_EQ(t[1].Spare, 0);
  EXPECT_EQ(t[101].Spare, 9);

  EraseAll(t);
  EXPECT_EQ(t[3].Spare, 7);
  EXPECT_EQ(t[101].Spare, 9);
}

TEST(EraseAll, EmptiesTheStoredHundredOnly) {
  SeisekiTable t;
  for (int i = 0; i <= 102; ++i) t[i] = Row("x", i, 3, 4, "12/15 19:07");
  EraseAll(t);
  // An erased slot is named "..", unlike a fresh one, whose name is empty.
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(t[i], (Tseiseki{"..", 0, 0, 0, 0, ""})) << i;
  EXPECT_EQ(t[0], Row("x", 0, 3, 4));
  EXPECT_EQ(t[101], Row("x", 101, 3, 4));
  EXPECT_EQ(PlaceOf(t, 0), 1);
}

// Rank, Point and Hit are right-aligned to 3 bytes, the name to 12 and Miss to 2. The four bytes
// of this name therefore get 8 spaces before them. The suffix depends on Miss being nonzero, so -1
// prints it too.
TEST(RankingLine, LaysOutByteForByte) {
  const Text prefix = "  1 :         " + sj("業平") + " : 52 18" + sj("枚 ") + "12/15 19:07";
  EXPECT_EQ(RankingLine(1, Row("業平", 52, 18, 2)), prefix + sj("(－") + " 2" + sj("）"));
  EXPECT_EQ(RankingLine(1, Row("業平", 52, 18, 0)), prefix) << "no wrong touches, no suffix";
  EXPECT_EQ(RankingLine(1, Row("業平", 52, 18, 12)), prefix + sj("(－12）"));
  EXPECT_EQ(RankingLine(1, Row("業平", 52, 18, -1)), prefix + sj("(－") + "-1" + sj("）"));
}

TEST(RankingLine, WideValuesPushTheRestRight) {
  // 14 bytes of name: no padding, and nothing cut.
  EXPECT_EQ(RankingLine(100, Row("在原業平朝臣様", 1234, 100, 0, "")),
            "100 : " + sj("在原業平朝臣様") + " :1234100" + sj("枚 "));
  EXPECT_EQ(RankingLine(7, Row("", 0, 0, 0, "")), "  7 :              :  0  0" + sj("枚 "));
  Tseiseki withNul = Row("", 1, 1, 0, "");
  // The length is given because a plain literal would end at the NUL. All 3 bytes count towards
  // the 12, leaving 9 spaces.
  withNul.Name = std::string("a\0b", 3);
  EXPECT_EQ(RankingLine(1, withNul),
            "  1 : " + std::string(9, ' ') + std::string("a\0b", 3) + " :  1  1" + sj("枚 "));
}

// Both players are named only when the first argument is 1; with 0 or 2 the names and points are
// ignored. A wins only with strictly more points.
TEST(ProposedName, NamesWinnerAndLoserOrTheStrength) {
  const Text a = sj("業平"), b = sj("小町"), strength = sj("強い");
  EXPECT_EQ(ProposedName(1, a, 25, b, 15, strength), sj("勝者：業平(25)／敗者:小町(15)"));
  EXPECT_EQ(ProposedName(1, a, 15, b, 25, strength), sj("勝者：小町(25)／敗者:業平(15)"));
  EXPECT_EQ(ProposedName(1, a, 20, b, 20, strength), sj("勝者：小町(20)／敗者:業平(20)"))
      << "a draw goes to B";
  EXPECT_EQ(ProposedName(0, a, 25, b, 15, strength), sj("対[強い]戦／"));
  EXPECT_EQ(ProposedName(2, a, 25, b, 15, strength), sj("対[強い]戦／"));
}

// Seconds are not printed but still count: 00:00:00 drops the time, while 00:00:01 gives "00:00".
TEST(ResDateText, IsMonthDayAndTimeUnlessExactlyMidnight) {
  struct Case {
    int month, day, hour, minute, second;
    const char* expected;
  };
  const Case cases[] = {
      {12, 15, 19, 7, 33, "12/15 19:07"}, {12, 15, 0, 0, 0, "12/15"},
      {12, 15, 0, 0, 1, "12/15 00:00"},   {12, 15, 0, 1, 0, "12/15 00:01"},
      {12, 15, 1, 0, 0, "12/15 01:00"},   {1, 2, 23, 59, 59, "01/02 23:59"},
      {1, 2, 0, 0, 59, "01/02 00:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResDateText(c.month, c.day, c.hour, c.minute, c.second), c.expected)
        << c.month << "/" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
}

TEST(DateTexts, HaveFixedForms) {
  EXPECT_EQ(LabelDayText(1999, 12, 15, 3), sj("1999 年 12 月 15 日 (水曜日)"));
  EXPECT_EQ(LabelDayText(2024, 1, 7, 0), sj("2024 年 1 月 7 日 (日曜日)"));
  EXPECT_EQ(LabelDayText(2024, 1, 13, 6), sj("2024 年 1 月 13 日 (土曜日)"));
  // The weekday comes from the last argument, 0 for Sunday to 6 for Saturday, and is not wrapped
  // round: 7 throws.
  EXPECT_THROW(LabelDayText(2024, 1, 14, 7), std::out_of_range);
  EXPECT_THROW(LabelDayText(2024, 1, 14, -1), std::out_of_range);
}

}  // namespace
