#include "game/kimariji.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<Text> Sj(const std::vector<const char*>& texts) {
  std::vector<Text> out;
  for (const char* t : texts) out.push_back(sj(t));
  return out;
}

TEST(KimarijiTest, TheShortestStartNoOtherVerseShares) {
  struct Case {
    const char* verse;
    std::vector<const char*> others;
    Likeness how;
    const char* start;
  } cases[] = {
      {"あまのはら　", {"あまつかぜ　", "あきのたの　"}, Likeness::Heard, "あまの"},
      {"あまのはら　", {"あきのたの　"}, Likeness::Heard, "あま"},
      {"あまのはら　", {}, Likeness::Heard, "あ"},  // alone: still one sound is heard
      {"あさ　ぼらけ　", {"あさぼらく"}, Likeness::Written, "あさぼらけ"},  // spaces left out
      {"あき　", {"あきのたの　"}, Likeness::Written, "あき"},  // all of it is shared
      {"きょう　", {"きよう　"}, Likeness::Written, "きょ"},    // きょ is one sound
      {"きょう　", {"きょお　"}, Likeness::Written, "きょう"},
      {"きょう　", {"きょお　"}, Likeness::Heard, "きょう"},    // both a long o: all shared
      {"きょうは　", {"きょおと　"}, Likeness::Heard, "きょうは"},  // きょう is きょお heard
      {"おうことの　", {"おおえやま　", "おく　"}, Likeness::Heard, "おうこ"},
      {"おうことの　", {"おおえやま　", "おく　"}, Likeness::Written, "おう"},
      {"おうことの　", {"あう　"}, Likeness::Heard, "お"},
      {"いづこも　", {"いつみきとてか　"}, Likeness::Written, "いづ"},
      {"いづこも　", {"いつみきとてか　"}, Likeness::OnCard, "いづこ"},  // the card: いつこ
      {"ぱちば　", {"はちは　"}, Likeness::OnCard, "ぱちば"},  // every mark goes: all shared
      {"ぱちば　", {"はちは　"}, Likeness::Heard, "ぱ"},       // heard, the marks count
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUtf8(ShortestUniqueStart(sj(c.verse), Sj(c.others), c.how)), c.start)
        << c.verse;
}

// A card prints each voiced kana as its plain one: a verse starting with it shares that
// first kana with a verse starting with the plain one, and is told apart only after it.
TEST(KimarijiTest, OnACardEveryVoicedKanaIsItsPlainOne) {
  const std::string voiced = "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ";
  const std::string plain = "かきくけこさしすせそたちつてとはひふへほはひふへほ";
  const std::size_t kana = 3;  // bytes of one kana in UTF-8
  ASSERT_EQ(voiced.size(), plain.size());
  for (std::size_t at = 0; at < voiced.size(); at += kana) {
    const std::string mine = voiced.substr(at, kana), theirs = plain.substr(at, kana);
    const std::vector<Text> others{sj(theirs + "い　")};
    EXPECT_EQ(ToUtf8(ShortestUniqueStart(sj(mine + "あ　"), others, Likeness::OnCard)), mine + "あ")
        << mine << " against " << theirs;
  }
}

TEST(KimarijiTest, LengthCountsKanaCharacters) {
  EXPECT_EQ(KanaLength(sj("ちは")), 2);
  EXPECT_EQ(KanaLength(sj("こいすちょう")), 6);
  EXPECT_EQ(KanaLength(sj("あさぼらけ　あ")), 6);
  EXPECT_EQ(KanaLength(Text()), 0);
}

// The figures every karuta player learns: how many poems are decided at each length.
TEST(KimarijiTest, UpperKimarijiGiveTheKnownFigures) {
  std::map<int, int> byLength;
  std::set<std::string> single;
  for (int n = 1; n <= 100; ++n) {
    Text k = UpperKimariji(n);
    ++byLength[KanaLength(k)];
    if (KanaLength(k) == 1) single.insert(ToUtf8(k));
  }
  EXPECT_EQ(byLength, (std::map<int, int>{{1, 7}, {2, 42}, {3, 37}, {4, 6}, {5, 2}, {6, 6}}));
  EXPECT_EQ(single, (std::set<std::string>{"む", "す", "め", "ふ", "さ", "ほ", "せ"}));
}

TEST(KimarijiTest, UpperKimarijiOfTellingPoems) {
  struct Case {
    int poem;
    const char* kimariji;
  } cases[] = {
      {87, "む"},           {17, "ちは"},         {26, "おぐ"},         {5, "おく"},
      {44, "おうこ"},       {60, "おおえ"},       {95, "おおけ"},       {29, "こころあ"},
      {42, "ちぎりき"},     {19, "なにわが"},     {88, "なにわえ"},     {83, "よのなかよ"},
      {93, "よのなかは"},   {31, "あさぼらけあ"}, {64, "あさぼらけう"}, {15, "きみがためは"},
      {50, "きみがためお"}, {11, "わたのはらや"}, {76, "わたのはらこ"}, {41, "こい"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToUtf8(UpperKimariji(c.poem)), c.kimariji) << c.poem;
}

TEST(KimarijiTest, LowerKimarijiAreReadFromTheCardsKana) {
  struct Case {
    int poem;
    const char* kimariji;
  } cases[] = {
      {1, "わがころもでは"},   {15, "わがころもでに"},   {20, "みをつくしても"},
      {88, "みをつくしてや"},  {26, "いまひとたびのみ"}, {56, "いまひとたびのあ"},
      {3, "ながな"},           {91, "ころもか"},         {100, "なほあ"},
      {27, "いつみ"},          {70, "いづこ"},  // いつ and いづ look the same on a card
  };
  for (const Case& c : cases) EXPECT_EQ(ToUtf8(LowerKimariji(c.poem)), c.kimariji) << c.poem;
}

std::vector<int> AllBut(std::set<int> read) {
  std::vector<int> left;
  for (int p = 1; p <= 100; ++p)
    if (!read.count(p)) left.push_back(p);
  return left;
}

TEST(KimarijiTest, DuringAMatchTheReadPoemsNoLongerCount) {
  struct Case {
    int poem;
    std::set<int> read;
    const char* kimariji;
  } cases[] = {
      {7, {}, "あまの"},
      {7, {12}, "あま"},                 // あまつかぜ has been read
      {64, {31}, "あさぼ"},              // the other あさぼらけ, but 浅茅生の still waits
      {64, {31, 39}, "あさ"},
      {44, {60}, "おうこ"},              // おおけなく is still to come
      {44, {60, 95}, "おう"},
      {87, {}, "む"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUtf8(KimarijiAmong(c.poem, AllBut(c.read))), c.kimariji) << c.poem;
  // A deal of forty: poems 1 to 40 hold one きみがため and no other き.
  std::vector<int> firstForty;
  for (int p = 1; p <= 40; ++p) firstForty.push_back(p);
  EXPECT_EQ(ToUtf8(KimarijiAmong(15, firstForty)), "き");
  // The last poem left is still heard for one sound; the poem read need not be in the set.
  EXPECT_EQ(ToUtf8(KimarijiAmong(15, {})), "き");
  EXPECT_EQ(ToUtf8(KimarijiAmong(15, {50})), "きみがためは");
  EXPECT_THROW(KimarijiAmong(15, {101}), std::out_of_range);
  EXPECT_THROW(KimarijiAmong(0, {1}), std::out_of_range);
  EXPECT_THROW(UpperKimariji(101), std::out_of_range);
}

}  // namespace
