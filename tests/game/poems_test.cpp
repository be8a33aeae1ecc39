/*
 * Checks the table of a hundred poems that UtaInit(n, v) hands out, with v 1 for the upper verse
 * and 2 for the lower. The main test walks each verse as code page 932 bytes, two at a time, cuts
 * it into phrases at the ideographic spaces and holds their lengths against a list of known long
 * phrases. The byte checks come before the walk because it relies on an even length. The other
 * tests compare chosen poems word for word and make sure that a poem or verse number out of range
 * throws.
 */
#include "game/poems.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Phrases one character longer than the card column normally holds; the layout makes room
// for exactly these, so any other 8-character phrase would overflow.
struct LongPhrase {
  int poem;
  int verse;
  int phrase;  // 1-based
};
// Each entry is poem, verse, phrase. {4, 1, 2} is うちいでてみれば, the second phrase of poem 4's upper
// verse, with 8 characters.
constexpr LongPhrase kLongPhrases[] = {
    {4, 1, 2}, {24, 1, 2}, {76, 1, 2}, {20, 2, 2}, {21, 2, 2}, {38, 2, 2}, {73, 2, 2},
};

bool IsLongPhrase(int poem, int verse, int phrase) {
  for (const LongPhrase& p : kLongPhrases)
    if (p.poem == poem && p.verse == verse && p.phrase == phrase) return true;
  return false;
}

std::string Where(int n, int v) {
  return "poem " + std::to_string(n) + (v == 1 ? " upper verse" : " lower verse");
}

// In code page 932 the ideographic space is the byte pair 0x81 0x40.
bool IsSpace(unsigned char lead, unsigned char trail) { return lead == 0x81 && trail == 0x40; }

// Kana, the iteration mark 々, or a kanji: the only characters a verse may hold.
bool IsVerseCharacter(unsigned char lead, unsigned char trail) {
  bool valid_trail = trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
  if (!valid_trail) return false;
  if (lead == 0x82) return trail >= 0x9F && trail <= 0xF1;  // hiragana
  if (lead == 0x81) return trail == 0x58;                   // 々
  return (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
}

TEST(Poems, EveryVerseHasTheFormTheCardsAndReaderExpect) {
  for (int n = 1; n <= 100; ++n) {
    for (int v = 1; v <= 2; ++v) {
      SCOPED_TRACE(Where(n, v));
      const Text& verse = UtaInit(n, v);
      const std::string utf8 = ToUtf8(verse);

      ASSERT_EQ(FirstInvalidCp932(verse), std::string_view::npos) << Where(n, v) << ": " << utf8;
      // The walk below takes a lead and a trail byte at each step, so an odd length would leave
      // the last byte without a partner. ASSERT stops the test before that.
      ASSERT_EQ(verse.size() % 2, 0u) << Where(n, v) << ": " << utf8;
      EXPECT_EQ(utf8.find('?'), std::string::npos) << Where(n, v) << " lost a character: " << utf8;
      EXPECT_EQ(sj(utf8), verse) << Where(n, v) << " does not round-trip: " << utf8;

      if (v == 1) {
        // The limits are in bytes, two to a character, with the spaces counted. Poem 1's upper
        // verse has 4 + 6 + 5 characters and 3 spaces, which makes 18 characters or 36 bytes.
        EXPECT_GE(verse.size(), 30u) << Where(n, v) << ": " << utf8;
        EXPECT_LE(verse.size(), 42u) << Where(n, v) << ": " << utf8;
      } else {
        EXPECT_GE(verse.size(), 24u) << Where(n, v) << ": " << utf8;
        EXPECT_LE(verse.size(), 34u) << Where(n, v) << ": " << utf8;
      }

      // Poem 65's lower verse carries one extra space at its end; take it off and the
      // verse follows the same rule as all the others.
      Text body = verse;
      if (n == 65 && v == 2) {
        // Keeps size() - 4 on the next line from wrapping round, as the size is unsigned.
        ASSERT_GE(body.size(), 4u);
        ASSERT_EQ(body.substr(body.size() - 4), Text(kZenkakuSpace) + Text(kZenkakuSpace))
            << Where(n, v) << " should end with two spaces: " << utf8;
        body.resize(body.size() - 2);
      }

      std::vector<int> phrase_lengths;
      // Counts the characters since the last space. A space stores the count as a phrase length
      // and resets it, so anything but 0 after the loop means that text follows the last space.
      int run = 0;
      for (std::size_t i = 0; i < body.size(); i += 2) {
        auto lead = static_cast<unsigned char>(body[i]);
        auto trail = static_cast<unsigned char>(body[i + 1]);
        if (IsSpace(lead, trail)) {
          EXPECT_GT(run, 0) << Where(n, v) << " has an empty phrase at byte " << i << ": " << utf8;
          phrase_lengths.push_back(run);
          run = 0;
        } else {
          EXPECT_TRUE(IsVerseCharacter(lead, trail))
              << Where(n, v) << " has character '" << ToUtf8(Chr(body, static_cast<int>(i / 2)))
              << "' that is neither kana nor kanji: " << utf8;
          ++run;
        }
      }
      EXPECT_EQ(run, 0) << Where(n, v) << " does not end with an ideographic space: " << utf8;
      ASSERT_EQ(phrase_lengths.size(), v == 1 ? 3u : 2u) << Where(n, v) << ": " << utf8;

      for (std::size_t p = 0; p < phrase_lengths.size(); ++p) {
        int length = phrase_lengths[p];
        int phrase = static_cast<int>(p) + 1;
        EXPECT_GE(length, 2) << Where(n, v) << " phrase " << phrase << ": " << utf8;
        // A listed phrase has to be exactly 8 long, so an entry that no longer fits its poem
        // fails, just as an unlisted phrase of 8 does.
        if (IsLongPhrase(n, v, phrase))
          EXPECT_EQ(length, 8) << Where(n, v) << " phrase " << phrase << ": " << utf8;
        else
          EXPECT_LE(length, 7) << Where(n, v) << " phrase " << phrase << ": " << utf8;
      }
    }
  }
}

TEST(Poems, TellingRowsAreVerbatim) {
  struct Row {
    int poem;
    const char* upper;
    const char* lower;
  };
  const Row rows[] = {
      {1, "秋の田の　かり穂の庵の　苫をあらみ　", "わが衣手は　露にぬれつつ　"},
      {4, "田子の浦に　うちいでてみれば　白妙の　", "富士の高嶺に　雪は降りつつ　"},
      {24, "このたびは　ぬさもとりあえず　手向山　", "紅葉のにしき　神のまにまに　"},
      {65, "うらみわび　ほさぬ袖だに　あるものを　", "恋にくちなむ　名こそをしけれ　　"},
      {66, "もろともに　あはれと思へ　山桜　", "花よりほかに　しる人もなし　"},
      {100, "ももしきや　ふるき軒ばの　しのぶにも　", "なほあまりある　昔なりけり　"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ToUtf8(UtaInit(row.poem, 1)), row.upper) << Where(row.poem, 1);
    EXPECT_EQ(ToUtf8(UtaInit(row.poem, 2)), row.lower) << Where(row.poem, 2);
  }
  // Callers keep the reference; the table must not be rebuilt behind it.
  EXPECT_EQ(&UtaInit(1, 1), &UtaInit(1, 1));
}

TEST(Poems, OutOfRangeThrows) {
  // Each pair has at least one number out of range. {1, 0}, {1, 3} and {100, 3} join a valid poem
  // to a bad verse, so checking the poem number alone would not pass.
  const int bad[][2] = {{0, 1}, {101, 1}, {-1, 2}, {1, 0}, {1, 3}, {100, 3}, {0, 0}};
  for (const auto& nv : bad)
    EXPECT_THROW(UtaInit(nv[0], nv[1]), std::out_of_range) << "poem " << nv[0] << " verse " << nv[1];
}

}  // namespace
