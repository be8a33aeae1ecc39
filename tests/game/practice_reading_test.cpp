#include "game/practice_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/kimariji.h"
#include "game/poem_kana.h"

namespace {

std::string Joined(const std::vector<Syllable>& s, int upTo) {
  Text t;
  for (int i = 0; i <= upTo && i < static_cast<int>(s.size()); ++i) t += s[i].kana;
  return ToUtf8(t);
}

TEST(PracticeReading, SyllablesKeepSmallKanaAndPauseBetweenPhrases) {
  // こいすちょう: ちょ is one syllable, and each phrase begins after a breath.
  std::vector<Syllable> s = SyllablesOf(KanaOf(41).recited);
  ASSERT_EQ(s.size(), 17u);
  EXPECT_EQ(s[3], (Syllable{sj("ちょ"), 0, 3, 3 * kSyllableMs}));
  EXPECT_EQ(s[4], (Syllable{sj("う"), 0, 5, 4 * kSyllableMs}));
  EXPECT_EQ(s[5], (Syllable{sj("わ"), 1, 7, 5 * kSyllableMs + kPhrasePauseMs}));
  EXPECT_EQ(s[12], (Syllable{sj("た"), 2, 15, 12 * kSyllableMs + 2 * kPhrasePauseMs}));
  EXPECT_EQ(s[0].shownAtMs, 0);
  EXPECT_EQ(s[16].shownAtMs, 16 * kSyllableMs + 2 * kPhrasePauseMs);

  // A damaged verse: stray bytes and doubled or leading spaces shift nothing.
  std::vector<Syllable> d = SyllablesOf(sj("　あ") + "x" + sj("き　　の"));
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[1], (Syllable{sj("き"), 0, 2, kSyllableMs}));
  EXPECT_EQ(d[2], (Syllable{sj("の"), 1, 5, 2 * kSyllableMs + kPhrasePauseMs}));
  EXPECT_TRUE(SyllablesOf(Text()).empty());
}

// A reciter takes 3 to 4 seconds over an upper verse and a little less over a lower one.
TEST(PracticeReading, EveryVerseIsReadAtTheReciterPace) {
  for (int n = 1; n <= 100; ++n) {
    SCOPED_TRACE("poem " + std::to_string(n));
    std::vector<Syllable> upper = SyllablesOf(ReadKana(n, 1));
    std::vector<Syllable> lower = SyllablesOf(ReadKana(n, 2));
    ASSERT_GE(upper.size(), 17u);
    EXPECT_EQ(upper.back().phrase, 2);
    EXPECT_EQ(lower.back().phrase, 1);
    EXPECT_GE(upper.back().shownAtMs, 3000);
    EXPECT_LE(upper.back().shownAtMs, 4000);
    EXPECT_GE(lower.back().shownAtMs, 2400);
    EXPECT_LT(lower.back().shownAtMs, upper.back().shownAtMs);
  }
}

TEST(PracticeReading, TheFormChoosesTheVerse) {
  EXPECT_EQ(ReadKana(3, 1), KanaOf(3).recited);  // しだりおの, as it is heard
  EXPECT_EQ(ReadKana(3, 3), KanaOf(3).recited);
  EXPECT_EQ(ReadKana(3, 2), KanaOf(3).lower);
  EXPECT_EQ(ReadKana(3, 4), KanaOf(3).lower);
  EXPECT_EQ(ReadKana(3, 5), KanaOf(3).lower);  // an unknown form reads the lower verse
  EXPECT_THROW(ReadKana(0, 1), std::out_of_range);
  EXPECT_THROW(ReadKana(101, 2), std::out_of_range);
}

TEST(PracticeReading, TheDecisiveSyllableAmongAllHundred) {
  struct Case {
    int poem, keisiki;
    const char* kimariji;
    int decisive, atMs;
  } cases[] = {
      {87, 1, "む", 0, 0},  {18, 1, "す", 0, 0},  {57, 1, "め", 0, 0},
      {22, 1, "ふ", 0, 0},  {70, 3, "さ", 0, 0},  {81, 1, "ほ", 0, 0},
      {77, 1, "せ", 0, 0},
      {41, 1, "こい", 1, 180},
      {44, 1, "おうこ", 2, 360},
      // The six-syllable pair: decided at the first sound of the second phrase.
      {31, 1, "あさぼらけあ", 5, 5 * 180 + 300},
      {64, 3, "あさぼらけう", 5, 5 * 180 + 300},
      {15, 1, "きみがためは", 5, 5 * 180 + 300},
      // The lower verse as written.
      {1, 2, "わがころもでは", 6, 6 * 180},
      {26, 4, "いまひとたびのみ", 7, 7 * 180 + 300},
      {3, 2, "ながな", 2, 360},
  };
  const std::vector<int> all = UnreadPoems({});
  for (const Case& c : cases) {
    SCOPED_TRACE("poem " + std::to_string(c.poem) + " form " + std::to_string(c.keisiki));
    PracticeReading r = PracticeReadingOf(c.poem, c.keisiki, all);
    EXPECT_EQ(r.poem, c.poem);
    EXPECT_EQ(ToUtf8(r.kimariji), c.kimariji);
    EXPECT_EQ(r.decisive, c.decisive);
    EXPECT_EQ(r.decisiveAtMs, c.atMs);
    EXPECT_EQ(Joined(r.syllables, r.decisive), c.kimariji);
  }
}

// The syllables up to the decisive one spell the poem's kimariji, for every poem and verse.
TEST(PracticeReading, TheDecisiveSyllableEndsTheKimarijiOfEveryPoem) {
  const std::vector<int> all = UnreadPoems({});
  for (int n = 1; n <= 100; ++n) {
    SCOPED_TRACE("poem " + std::to_string(n));
    PracticeReading upper = PracticeReadingOf(n, 1, all);
    PracticeReading lower = PracticeReadingOf(n, 2, all);
    EXPECT_EQ(upper.kimariji, UpperKimariji(n));
    EXPECT_EQ(lower.kimariji, LowerKimariji(n));
    EXPECT_EQ(Joined(upper.syllables, upper.decisive), ToUtf8(UpperKimariji(n)));
    EXPECT_EQ(Joined(lower.syllables, lower.decisive), ToUtf8(LowerKimariji(n)));
  }
}

TEST(PracticeReading, TheDecisiveSyllableMovesEarlierAsPoemsAreRead) {
  struct Case {
    int poem, keisiki;
    std::vector<int> read;
    int decisive;
  } cases[] = {
      {7, 1, {}, 2},          // あまの
      {7, 1, {12}, 1},        // あまつかぜ read: あま
      {31, 1, {}, 5},         // あさぼらけあ
      {31, 1, {64}, 2},       // the other あさぼらけ read, あさじうの still to come: あさぼ
      {31, 1, {64, 39}, 1},   // あさ
      {44, 1, {60, 95}, 1},   // おう
      {1, 2, {}, 6},          // わがころもでは
      {1, 2, {15}, 2},        // わがころもでに read, わがみよに and わがたつ wait: わがこ
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("poem " + std::to_string(c.poem) + " after " + std::to_string(c.read.size()));
    PracticeReading r = PracticeReadingOf(c.poem, c.keisiki, UnreadPoems(c.read));
    EXPECT_EQ(r.decisive, c.decisive) << ToUtf8(r.kimariji);
    EXPECT_EQ(r.decisiveAtMs, r.syllables[r.decisive].shownAtMs);
  }
}

// Over a whole match the decisive syllable of a poem never moves later as the read set grows.
TEST(PracticeReading, OverAMatchNoPoemIsDecidedLater) {
  std::vector<int> read;
  for (int step = 0; step < 40; ++step) {
    read.push_back(1 + (step * 37) % 100);
    for (int n : {7, 31, 44, 64, 15, 50, 29, 93}) {
      int before = PracticeReadingOf(n, 1, UnreadPoems({read.begin(), read.end() - 1})).decisive;
      EXPECT_LE(PracticeReadingOf(n, 1, UnreadPoems(read)).decisive, before) << n;
    }
  }
}

TEST(PracticeReading, TheLastPoemsAndEmptyOrDamagedInput) {
  // The last poem left, or none at all: decided at its first syllable.
  for (const std::vector<int>& left : {std::vector<int>{31}, std::vector<int>{}}) {
    PracticeReading r = PracticeReadingOf(31, 1, left);
    EXPECT_EQ(r.decisive, 0);
    EXPECT_EQ(r.decisiveAtMs, 0);
    EXPECT_EQ(ToUtf8(r.kimariji), "あ");
  }
  // The poem read need not be among those left; only the others count.
  EXPECT_EQ(PracticeReadingOf(31, 1, {64}).decisive, 5);
  EXPECT_EQ(PracticeReadingOf(31, 1, {64, 64, 31}).decisive, 5);

  // No poem (a decoy of an empty slot): an empty reading shows nothing.
  for (int poem : {0, -3, 101}) {
    PracticeReading r = PracticeReadingOf(poem, 1, UnreadPoems({}));
    EXPECT_TRUE(r.syllables.empty());
    EXPECT_EQ(r.decisive, -1);
    EXPECT_EQ(SyllablesShownAt(r, 5000), 0);
  }
  EXPECT_THROW(PracticeReadingOf(1, 1, {1, 101}), std::out_of_range);
  EXPECT_THROW(PracticeReadingOf(1, 2, {0}), std::out_of_range);
  EXPECT_THROW(PracticeReadingOf(0, 1, {0}), std::out_of_range);
  EXPECT_THROW(PracticeKimariji(0, 2, {}), std::out_of_range);
}

TEST(PracticeReading, UnreadPoemsAreTheHundredLessTheRead) {
  EXPECT_EQ(UnreadPoems({}).size(), 100u);
  std::vector<int> left = UnreadPoems({1, 1, 100, 0, 101, 50});
  EXPECT_EQ(left.size(), 97u);
  EXPECT_EQ(left.front(), 2);
  EXPECT_EQ(left.back(), 99);
  EXPECT_EQ(std::count(left.begin(), left.end(), 50), 0);
}

TEST(PracticeReading, SyllablesAreShownByTheTimeElapsed) {
  PracticeReading r = PracticeReadingOf(1, 1, UnreadPoems({}));  // 5, 7 and 6 syllables
  struct Case {
    long long ms;
    int shown;
  } cases[] = {
      {LLONG_MIN, 0}, {-1, 0},     {0, 1},      {179, 1},    {180, 2},    {719, 4},
      {720, 5},       {1199, 5},   {1200, 6},   {1380, 7},   {3479, 16},  {3480, 17},
      {3659, 17},     {3660, 18},  {60000, 18}, {LLONG_MAX, 18},
  };
  for (const Case& c : cases) EXPECT_EQ(SyllablesShownAt(r, c.ms), c.shown) << c.ms;
}

}  // namespace
