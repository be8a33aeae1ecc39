#include "game/kimariji.h"

#include <string>

#include "game/poem_kana.h"

namespace {

std::size_t CharSize(const Text& text, std::size_t at) {
  unsigned char lead = static_cast<unsigned char>(text[at]);
  bool doubleByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
  return doubleByte && at + 1 < text.size() ? 2 : 1;
}

// Whether the double-byte character c is one of the characters of `set`.
bool OneOf(const Text& set, const Text& c) {
  for (std::size_t at = 0; at + 1 < set.size(); at += 2)
    if (set.compare(at, 2, c) == 0) return true;
  return false;
}

// A kana that joins the one before it into a single sound.
bool JoinsBefore(const Text& c) {
  static const Text small = sj("ぁぃぅぇぉゃゅょゎ");
  return OneOf(small, c);
}

// Whether a sound ends in the vowel o, so that a following う or お lengthens it.
bool EndsInO(const Text& sound) {
  static const Text oKana = sj("おこごそぞとどのほぼぽもよろをぉょ");
  return sound.size() >= 2 && OneOf(oKana, sound.substr(sound.size() - 2));
}

// One sound of a verse: as written, and as it is compared.
struct Sound {
  Text written;
  Text key;
};

// The sounds of a verse, phrase spaces left out. A character is two bytes, or one for a
// single-byte character, so a stray byte cannot shift the rest of the verse.
std::vector<Sound> Sounds(const Text& verse, Likeness how) {
  static const Text longO = sj("ー");
  static const Text u = sj("う"), o = sj("お");
  std::vector<Sound> sounds;
  for (std::size_t at = 0; at < verse.size();) {
    std::size_t size = CharSize(verse, at);
    Text c = verse.substr(at, size);
    at += size;
    if (c == kZenkakuSpace) continue;
    if (!sounds.empty() && JoinsBefore(c)) {
      sounds.back().written += c;
      sounds.back().key += c;
      continue;
    }
    Text key = c;
    // おう and おお are both a long o when recited: 逢ふことの is heard with 大江山.
    if (how == Likeness::Heard && (c == u || c == o) && !sounds.empty() &&
        EndsInO(sounds.back().written))
      key = longO;
    sounds.push_back({c, key});
  }
  return sounds;
}

bool SameStart(const std::vector<Sound>& a, const std::vector<Sound>& b, std::size_t n) {
  if (b.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (a[i].key != b[i].key) return false;
  return true;
}

const std::vector<Text>& RecitedVerses() {
  static const std::vector<Text> verses = [] {
    std::vector<Text> v;
    for (int n = 1; n <= 100; ++n) v.push_back(KanaOf(n).recited);
    return v;
  }();
  return verses;
}

// Every verse but poem n's, from a list in poem order.
std::vector<Text> OthersThan(int n, const std::vector<Text>& verses) {
  std::vector<Text> others;
  for (int p = 1; p <= 100; ++p)
    if (p != n) others.push_back(verses[p - 1]);
  return others;
}

}  // namespace

Text ShortestUniqueStart(const Text& verse, const std::vector<Text>& others, Likeness how) {
  std::vector<Sound> mine = Sounds(verse, how);
  std::vector<std::vector<Sound>> theirs;
  for (const Text& o : others) theirs.push_back(Sounds(o, how));
  std::size_t n = 1;
  for (; n < mine.size(); ++n) {
    bool shared = false;
    for (const auto& t : theirs) shared = shared || SameStart(mine, t, n);
    if (!shared) break;
  }
  Text start;
  for (std::size_t i = 0; i < n && i < mine.size(); ++i) start += mine[i].written;
  return start;
}

int KanaLength(const Text& kana) {
  int count = 0;
  for (std::size_t at = 0; at < kana.size(); at += CharSize(kana, at))
    if (kana.compare(at, 2, kZenkakuSpace) != 0) ++count;
  return count;
}

Text UpperKimariji(int n) {
  return ShortestUniqueStart(KanaOf(n).recited, OthersThan(n, RecitedVerses()), Likeness::Heard);
}

Text LowerKimariji(int n) {
  static const std::vector<Text> lowers = [] {
    std::vector<Text> v;
    for (int p = 1; p <= 100; ++p) v.push_back(KanaOf(p).lower);
    return v;
  }();
  return ShortestUniqueStart(KanaOf(n).lower, OthersThan(n, lowers), Likeness::Written);
}

Text KimarijiAmong(int n, const std::vector<int>& stillReadable) {
  std::vector<Text> others;
  for (int p : stillReadable)
    if (p != n) others.push_back(KanaOf(p).recited);
  return ShortestUniqueStart(KanaOf(n).recited, others, Likeness::Heard);
}
