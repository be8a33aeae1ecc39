// The kana of every poem spell its card texts.
//
// A kana verse spells a card verse when both have the same phrases (split at ideographic
// spaces; a doubled space ends no extra phrase) and, phrase by phrase, every kana of the
// card stands at its place in the kana, while each run of other characters (kanji, 々)
// stands for the kana between its neighbours: at least one kana per character, at most
// four. So 逢ひ見ての spells あひみての, but not あいみての or あひみるの.
#include "game/poem_kana.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/poems.h"

namespace {

using Chars = std::vector<Text>;

bool IsKana(const Text& c) {
  return c.size() == 2 && static_cast<unsigned char>(c[0]) == 0x82 &&
         static_cast<unsigned char>(c[1]) >= 0x9F && static_cast<unsigned char>(c[1]) <= 0xF1;
}

std::vector<Chars> Phrases(const Text& verse) {
  std::vector<Chars> phrases(1);
  for (int k = 0; !Chr(verse, k).empty(); ++k) {
    Text c = Chr(verse, k);
    if (c != kZenkakuSpace)
      phrases.back().push_back(c);
    else if (!phrases.back().empty())
      phrases.emplace_back();
  }
  if (phrases.back().empty()) phrases.pop_back();
  return phrases;
}

bool Spells(const Chars& kana, std::size_t k, const Chars& card, std::size_t c) {
  if (c == card.size()) return k == kana.size();
  if (IsKana(card[c]))
    return k < kana.size() && kana[k] == card[c] && Spells(kana, k + 1, card, c + 1);
  std::size_t run = c;
  while (run < card.size() && !IsKana(card[run])) ++run;
  std::size_t chars = run - c;
  for (std::size_t n = chars; n <= 4 * chars && k + n <= kana.size(); ++n)
    if (Spells(kana, k + n, card, run)) return true;
  return false;
}

bool SpellsVerse(const Text& kana, const Text& card) {
  std::vector<Chars> k = Phrases(kana), c = Phrases(card);
  if (k.size() != c.size()) return false;
  for (std::size_t i = 0; i < k.size(); ++i)
    if (!Spells(k[i], 0, c[i], 0)) return false;
  return true;
}

// Where this game's card writes a kana of modern spelling, the historical one it stands for.
struct CardSpelling {
  int poem, verse;
  const char* card;
  const char* historical;
};
constexpr CardSpelling kCardSpellings[] = {{24, 1, "とりあえず", "とりあへず"}};

Text CardAsHistorical(int n, int v) {
  Text card = UtaInit(n, v);
  for (const CardSpelling& s : kCardSpellings)
    if (s.poem == n && s.verse == v) {
      std::size_t at = card.find(sj(s.card));
      if (at == Text::npos) return Text();  // the exception no longer matches: fails below
      card.replace(at, sj(s.card).size(), sj(s.historical));
    }
  return card;
}

std::string Where(int n, const char* what) { return "poem " + std::to_string(n) + " " + what; }

TEST(PoemKanaTest, SpellingIsMatchedPhraseByPhraseAroundTheKanji) {
  struct Case {
    const char* kana;
    const char* card;
    bool spells;
  } cases[] = {
      {"あひみての　のちのこころに　", "逢ひ見ての　後の心に　", true},
      {"あいみての　のちのこころに　", "逢ひ見ての　後の心に　", false},  // ひ is on the card
      {"あひみるの　のちのこころに　", "逢ひ見ての　後の心に　", false},
      {"あひみての　", "逢ひ見ての　後の心に　", false},                  // a phrase missing
      {"あひみての　のちの　こころに　", "逢ひ見ての　後の心に　", false},  // one too many
      {"ちぢにものこそ　", "千々にものこそ　", true},
      {"にものこそ　", "千々にものこそ　", false},  // a kanji stands for one kana at least
      {"なこそをしけれ　", "名こそをしけれ　　", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpellsVerse(sj(c.kana), sj(c.card)), c.spells) << c.kana << " / " << c.card;
}

TEST(PoemKanaTest, TheKanaOfEveryPoemSpellItsCards) {
  for (int n = 1; n <= 100; ++n) {
    const PoemKana& k = KanaOf(n);
    EXPECT_TRUE(SpellsVerse(k.upper, CardAsHistorical(n, 1))) << Where(n, "upper verse");
    EXPECT_TRUE(SpellsVerse(k.lower, CardAsHistorical(n, 2))) << Where(n, "lower verse");
  }
}

TEST(PoemKanaTest, VersesAreKanaPhrasesAndPoetsLoseNoCharacter) {
  for (int n = 1; n <= 100; ++n) {
    const PoemKana& k = KanaOf(n);
    for (const Text* verse : {&k.upper, &k.lower, &k.recited, &k.recitedLower}) {
      for (const Chars& phrase : Phrases(*verse))
        for (const Text& c : phrase) EXPECT_TRUE(IsKana(c)) << Where(n, "has a non-kana");
      EXPECT_EQ(verse->substr(verse->size() - 2), kZenkakuSpace) << Where(n, "verse end");
    }
    // Recited phrase by phrase, as written.
    EXPECT_EQ(Phrases(k.recited).size(), 3u) << Where(n, "recited");
    EXPECT_EQ(Phrases(k.upper).size(), 3u) << Where(n, "upper verse");
    EXPECT_EQ(Phrases(k.lower).size(), 2u) << Where(n, "lower verse");
    EXPECT_EQ(Phrases(k.recitedLower).size(), 2u) << Where(n, "lower verse recited");
    EXPECT_FALSE(k.poet.empty()) << Where(n, "poet");
    EXPECT_EQ(k.poet.find('?'), Text::npos) << Where(n, "poet in code page 932");
  }
  EXPECT_EQ(ToUtf8(KanaOf(1).poet), "天智天皇");
  EXPECT_EQ(ToUtf8(KanaOf(100).poet), "順徳院");
  EXPECT_THROW(KanaOf(0), std::out_of_range);
  EXPECT_THROW(KanaOf(101), std::out_of_range);
}

// The recited forms keep what is sounded as written and turn the rest to modern kana.
TEST(PoemKanaTest, RecitedFormsFollowThePronunciation) {
  struct Case {
    int poem;
    const char* recited;
  } cases[] = {
      {43, "あいみての　のちのこころに　くらぶれば　"},    // ひ sounded い
      {39, "あさじうの　おののしのはら　しのぶれど　"},    // ぢ, ふ, を
      {44, "おうことの　たえてしなくは　なかなかに　"},    // あふ, a long o
      {41, "こいすちょう　わがなはまだき　たちにけり　"},  // てふ
      {21, "いまこんと　いいしばかりに　ながつきの　"},    // む sounded ん
      {17, "ちはやぶる　かみよもきかず　たつたがわ　"},    // ちはや keeps its は
      {49, "みかきもり　えじのたくひの　よるはもえ　"},    // ゑ; the particle は stays
      {97, "こぬひとを　まつほのうらの　ゆうなぎに　"},    // 松帆 keeps its ほ, as かりほ
      {1, "あきのたの　かりほのいおの　とまをあらみ　"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToUtf8(KanaOf(c.poem).recited), c.recited);
  // Nowhere a kana that modern spelling has given up: ゐ, ゑ, and へ (no upper verse
  // sounds the particle へ); ぢ and づ only where a ち or つ is voiced by its double.
  for (int n = 1; n <= 100; ++n) {
    for (const Text* verse : {&KanaOf(n).recited, &KanaOf(n).recitedLower}) {
      std::string recited = ToUtf8(*verse);
      for (const char* gone : {"ゐ", "ゑ", "へ"})
        EXPECT_EQ(recited.find(gone), std::string::npos) << Where(n, gone);
      for (auto [voiced, doubled] : {std::pair{"ぢ", "ちぢ"}, std::pair{"づ", "つづ"}}) {
        std::size_t at = recited.find(voiced);
        EXPECT_TRUE(at == std::string::npos || recited.find(doubled) == at - 3)
            << Where(n, voiced);
      }
    }
  }
}

// The particles stay as written where the reader recites them: a phrase that ends in は or
// を ends in it as recited too, in either verse. The one word that ends a phrase in は is a
// river, がは, said がわ (みなのがは, たつたがは, いづみがは).
TEST(PoemKanaTest, AParticleEndingAPhraseStaysAsWritten) {
  int rivers = 0;
  for (int n = 1; n <= 100; ++n) {
    const PoemKana& k = KanaOf(n);
    for (auto [written, recited] : {std::pair{&k.upper, &k.recited}, {&k.lower, &k.recitedLower}}) {
      const std::vector<Chars> w = Phrases(*written), r = Phrases(*recited);
      ASSERT_EQ(w.size(), r.size()) << Where(n, "phrases");
      for (std::size_t i = 0; i < w.size(); ++i) {
        const Text& last = w[i].back();
        const bool river = w[i].size() >= 2 && w[i][w[i].size() - 2] == sj("が") && last == sj("は");
        rivers += river;
        if (last == sj("は") || last == sj("を")) {
          EXPECT_EQ(r[i].back(), river ? sj("わ") : last) << Where(n, "phrase ") << i + 1;
        }
      }
    }
  }
  EXPECT_EQ(rivers, 3);
}

// Kana for kana, a recited verse says its written one: each kana as written or as modern
// spelling sounds it, so a slip of the pen in either table shows.
bool SaysWritten(const Text& written, std::size_t w, const Text& recited, std::size_t r) {
  if (w == written.size()) return r == recited.size();
  static const std::pair<std::string, std::string> kSounded[] = {
      {"てふ", "ちょう"}, {"けふ", "きょう"}, {"あふ", "おう"}, {"は", "わ"}, {"ひ", "い"},
      {"ふ", "う"},       {"へ", "え"},       {"ほ", "お"},     {"ゐ", "い"}, {"ゑ", "え"},
      {"を", "お"},       {"ぢ", "じ"},       {"づ", "ず"},     {"む", "ん"}};
  if (r + 2 <= recited.size() && written.compare(w, 2, recited, r, 2) == 0 &&
      SaysWritten(written, w + 2, recited, r + 2))
    return true;
  for (const auto& [was, said] : kSounded) {
    const Text a = sj(was), b = sj(said);
    if (written.compare(w, a.size(), a) == 0 && recited.compare(r, b.size(), b) == 0 &&
        SaysWritten(written, w + a.size(), recited, r + b.size()))
      return true;
  }
  return false;
}

TEST(PoemKanaTest, EveryRecitedVerseSaysItsWrittenKana) {
  EXPECT_TRUE(SaysWritten(sj("けふをかぎりの　"), 0, sj("きょうをかぎりの　"), 0));
  EXPECT_FALSE(SaysWritten(sj("けふをかぎりの　"), 0, sj("きょうおかぎりに　"), 0));
  EXPECT_FALSE(SaysWritten(sj("あはでこのよを　"), 0, sj("あわでこのよ　"), 0));
  for (int n = 1; n <= 100; ++n) {
    const PoemKana& k = KanaOf(n);
    EXPECT_TRUE(SaysWritten(k.upper, 0, k.recited, 0)) << Where(n, "upper verse");
    EXPECT_TRUE(SaysWritten(k.lower, 0, k.recitedLower, 0)) << Where(n, "lower verse");
  }
}

}  // namespace
