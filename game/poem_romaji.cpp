#include "game/poem_romaji.h"

#include <string_view>
#include <vector>

#include "game/kimariji.h"
#include "game/poem_kana.h"

namespace {

// The particles は inside a phrase (one that ends a phrase needs no entry), each by the
// start of its phrase up to and with the particle: ひとは of ひとはいさ. Any other は inside
// a phrase begins a word or is sounded as written (あまのはら, ちはやぶる).
struct Particle {
  int poem, verse;
  std::string_view through;
};
constexpr Particle kParticles[] = {
    {35, 1, "ひとは"},     {41, 1, "わがなは"},   {49, 1, "よるは"}, {51, 1, "えやは"},
    {63, 1, "いまは"},     {86, 1, "つきやは"},   {4, 2, "ゆきは"},  {5, 2, "あきは"},
    {8, 2, "ひとは"},      {11, 2, "ひとには"},   {15, 2, "ゆきは"}, {23, 2, "あきには"},
    {30, 2, "うきものは"}, {43, 2, "むかしは"},   {47, 2, "あきは"}, {49, 2, "ひるは"},
    {53, 2, "ものとかは"}, {58, 2, "わすれやは"}, {62, 2, "せきは"}, {84, 2, "いまは"},
    {90, 2, "いろは"},
};

// The words the poems say with a long vowel where the kana write two, as said: ー stands
// where the verse writes the lengthening お or う. Elsewhere the two are sounds of their
// own, as in a verb's ending (おもう omou, さそう sasou) or across words (たまのおよ).
constexpr std::string_view kLongWords[] = {
    "おーさか",  // 逢坂
    "おーこと",  // 逢ふこと
    "おーえ",    // 大江山
    "おーけ",    // おほけなく
    "おーう",    // 覆ふ: ōu
    "とーけ",    // 遠ければ
    "おもーえ",  // 思ほえで
    "ゆー",      // 夕
};

const Text& VerseOf(int n, int verse) {
  const PoemKana& k = KanaOf(n);
  return verse == 1 ? k.recited : k.recitedLower;
}

// Whether the verse's characters from `at` are the word, ー standing for お or う.
bool WordAt(const std::vector<Text>& chars, std::size_t at, const std::vector<Text>& word) {
  if (at + word.size() > chars.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (word[i] == sj("ー") ? chars[at + i] != sj("お") && chars[at + i] != sj("う")
                            : chars[at + i] != word[i])
      return false;
  return true;
}

std::vector<Text> CharsOf(const Text& verse) {
  std::vector<Text> chars;
  for (int k = 0; !Chr(verse, k).empty(); ++k) chars.push_back(Chr(verse, k));
  return chars;
}

}  // namespace

ReadingHints HintsOf(int n, int verse) {
  const std::vector<Text> chars = CharsOf(VerseOf(n, verse));
  ReadingHints hints;
  for (std::string_view word : kLongWords) {
    const std::vector<Text> w = CharsOf(sj(word));
    for (std::size_t at = 0; at < chars.size(); ++at)
      if (WordAt(chars, at, w))
        for (std::size_t i = 0; i < w.size(); ++i)
          if (w[i] == sj("ー")) hints.lengthened.push_back(static_cast<int>(at + i));
  }
  for (const Particle& p : kParticles) {
    if (p.poem != n || p.verse != verse) continue;
    const std::vector<Text> w = CharsOf(sj(p.through));
    for (std::size_t at = 0; at < chars.size(); ++at)
      if ((at == 0 || chars[at - 1] == kZenkakuSpace) && WordAt(chars, at, w))
        hints.particles.push_back(static_cast<int>(at + w.size() - 1));
  }
  return hints;
}

std::string UpperRomaji(int n) { return Romaji(KanaOf(n).recited, HintsOf(n, 1)); }

std::string LowerRomaji(int n) { return Romaji(KanaOf(n).recitedLower, HintsOf(n, 2)); }

std::string UpperKimarijiRomaji(int n) {
  return Romaji(KanaOf(n).recited, HintsOf(n, 1), KanaLength(UpperKimariji(n)));
}
