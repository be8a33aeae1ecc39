// The romaji under the reader display: the phrases the reader has shown, and the kimariji
// practice's syllables, as they sound.
#include "game/reader_romaji.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/poem_romaji.h"
#include "game/practice_reading.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ReaderRomajiTest, ThePhrasesShownSoFar) {
  EXPECT_EQ(ReaderRomaji(1, 1, 0), Lines{});
  EXPECT_EQ(ReaderRomaji(1, 1, 1), Lines{"akinotano"});
  EXPECT_EQ(ReaderRomaji(1, 1, 3), (Lines{"akinotano", "karihonoiono", "tomaoarami"}));
  EXPECT_EQ(ReaderRomaji(1, 1, 9), ReaderRomaji(1, 1, 3)) << "three phrases at most";
  EXPECT_EQ(ReaderRomaji(1, 2, 3), (Lines{"wagakoromodewa", "tsuyuninuretsutsu"}))
      << "a lower verse has two";
  EXPECT_EQ(ReaderRomaji(60, 1, 3), (Lines{"\u014Deyama", "ikunonomichino", "t\u014Dkereba"}));
  // What the reader shows nothing of: a decoy of an empty slot, an unknown verse.
  for (auto [poem, verse] : {std::pair{0, 1}, {101, 1}, {1, 0}, {1, 3}})
    EXPECT_EQ(ReaderRomaji(poem, verse, 3), Lines{}) << poem << " " << verse;
}

TEST(ReaderRomajiTest, ThePracticeFollowsItsSyllables) {
  const std::vector<int> all = UnreadPoems({});
  struct Case {
    int poem, keisiki, verse, shown;
    Lines lines;
  } cases[] = {
      {60, 1, 1, 0, {}},
      // A long vowel: the second お makes the o long as it is heard.
      {60, 1, 1, 1, {"o"}},
      {60, 1, 1, 2, {"\u014D"}},
      {60, 1, 1, 3, {"\u014De"}},
      {60, 1, 1, 6, {"\u014Deyama", "i"}},
      // A particle inside a phrase, a small kana joined to the kana before.
      {35, 1, 1, 3, {"hitowa"}},
      {2, 2, 2, 5, {"koromohosu"}},
      // The lower verse is written てふ and said ちょう: whole once its last kana is shown.
      {2, 2, 2, 7, {"koromohosuch\u014D"}},
      {2, 2, 2, 8, {"koromohosuch\u014D", "a"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PracticeRomaji(PracticeReadingOf(c.poem, c.keisiki, all), c.shown, c.verse), c.lines)
        << "poem " << c.poem << ", " << c.shown << " shown";
  // Once every syllable is shown, the whole verse as the reading by phrases gives it.
  for (int n = 1; n <= 100; ++n)
    for (int form : {1, 2}) {
      const PracticeReading r = PracticeReadingOf(n, form, all);
      const int verse = form == 1 ? 1 : 2;
      EXPECT_EQ(PracticeRomaji(r, static_cast<int>(r.syllables.size()), verse),
                ReaderRomaji(n, verse, 3))
          << "poem " << n << ", form " << form;
      EXPECT_EQ(PracticeRomaji(r, 1000, verse), ReaderRomaji(n, verse, 3));
    }
  EXPECT_EQ(PracticeRomaji(PracticeReadingOf(0, 1, all), 5, 1), Lines{}) << "an empty reading";
}

}  // namespace
