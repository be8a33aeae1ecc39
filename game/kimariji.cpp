#include "game/kimariji.h"

#include <array>
#include <cstdint>
#include <string>

#include "game/poem_kana.h"

namespace {

std::size_t CharSize(const Text& text, std::size_t at) {
  return IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

std::uint32_t CodeAt(const Text& text, std::size_t at, std::size_t size) {
  std::uint32_t code = static_cast<unsigned char>(text[at]);
  if (size == 2) code = code << 8 | static_cast<unsigned char>(text[at + 1]);
  return code;
}

// Code page 932 codes of the characters of a UTF-8 text.
template <std::size_t N>
std::array<std::uint32_t, N> Codes(const char* utf8) {
  Text t = sj(utf8);
  std::array<std::uint32_t, N> codes{};
  for (std::size_t i = 0; i < N && 2 * i + 1 < t.size(); ++i) codes[i] = CodeAt(t, 2 * i, 2);
  return codes;
}

template <std::size_t N>
bool OneOf(const std::array<std::uint32_t, N>& codes, std::uint32_t c) {
  for (std::uint32_t x : codes)
    if (x == c) return true;
  return false;
}

// A kana that joins the one before it into a single sound.
bool JoinsBefore(std::uint32_t c) {
  static const auto small = Codes<9>("ぁぃぅぇぉゃゅょゎ");
  return OneOf(small, c);
}

// A kana ending in the vowel o, so that a following う or お lengthens it.
bool EndsInO(std::uint32_t c) {
  static const auto oKana = Codes<17>("おこごそぞとどのほぼぽもよろをぉょ");
  return OneOf(oKana, c);
}

// The kana without its voicing mark (が → か, ぱ → は); any other character as it is.
std::uint32_t Unvoiced(std::uint32_t c) {
  static const auto voiced = Codes<25>("がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ");
  static const auto plain = Codes<25>("かきくけこさしすせそたちつてとはひふへほはひふへほ");
  for (std::size_t i = 0; i < voiced.size(); ++i)
    if (voiced[i] == c) return plain[i];
  return c;
}

// One sound of a verse: where it is written and what it is compared by.
struct Sound {
  std::size_t begin, end;  // bytes of the verse
  std::uint32_t key;       // its characters' codes, or a long o
};
using Sounds = std::vector<Sound>;

// The sounds of a verse, phrase spaces left out. A character is two bytes, or one for a
// single-byte character, so a stray byte cannot shift the rest of the verse.
Sounds SoundsOf(const Text& verse, Likeness how) {
  static const auto marks = Codes<4>("　ーうお");
  const std::uint32_t space = marks[0], longO = marks[1], u = marks[2], o = marks[3];
  Sounds sounds;
  std::uint32_t last = 0;  // the last character of the sound before
  for (std::size_t at = 0; at < verse.size();) {
    std::size_t size = CharSize(verse, at);
    std::uint32_t c = CodeAt(verse, at, size);
    if (how == Likeness::OnCard) c = Unvoiced(c);
    at += size;
    if (c == space) continue;
    if (!sounds.empty() && JoinsBefore(c)) {
      sounds.back().end = at;
      sounds.back().key = sounds.back().key << 16 | c;
    } else if (how == Likeness::Heard && (c == u || c == o) && EndsInO(last)) {
      // おう and おお are both a long o when recited: 逢ふことの is heard with 大江山.
      sounds.push_back({at - size, at, longO});
    } else {
      sounds.push_back({at - size, at, c});
    }
    last = c;
  }
  return sounds;
}

bool SameStart(const Sounds& a, const Sounds& b, std::size_t n) {
  if (b.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (a[i].key != b[i].key) return false;
  return true;
}

template <class Others>
Text UniqueStart(const Text& verse, const Sounds& mine, const Others& theirs) {
  std::size_t n = 1;
  for (; n < mine.size(); ++n) {
    bool shared = false;
    for (const Sounds* t : theirs) shared = shared || SameStart(mine, *t, n);
    if (!shared) break;
  }
  Text start;
  for (std::size_t i = 0; i < n && i < mine.size(); ++i)
    start += verse.substr(mine[i].begin, mine[i].end - mine[i].begin);
  return start;
}

// The sounds of the hundred recited upper verses and of the lower verses as cards print them.
struct Parsed {
  std::array<Sounds, 100> recited, lower;
};
const Parsed& ParsedPoems() {
  static const Parsed parsed = [] {
    Parsed p;
    for (int n = 1; n <= 100; ++n) {
      p.recited[n - 1] = SoundsOf(KanaOf(n).recited, Likeness::Heard);
      p.lower[n - 1] = SoundsOf(KanaOf(n).lower, Likeness::OnCard);
    }
    return p;
  }();
  return parsed;
}

// The kimariji of all hundred poems among each other, worked out once.
const std::array<Text, 100>& AllKimariji(bool upper) {
  static const auto table = [] {
    const Parsed& p = ParsedPoems();
    std::array<std::array<Text, 100>, 2> t;
    for (int n = 1; n <= 100; ++n) {
      std::vector<const Sounds*> recited, lower;
      for (int other = 1; other <= 100; ++other)
        if (other != n) {
          recited.push_back(&p.recited[other - 1]);
          lower.push_back(&p.lower[other - 1]);
        }
      t[0][n - 1] = UniqueStart(KanaOf(n).recited, p.recited[n - 1], recited);
      t[1][n - 1] = UniqueStart(KanaOf(n).lower, p.lower[n - 1], lower);
    }
    return t;
  }();
  return table[upper ? 0 : 1];
}

}  // namespace

Text ShortestUniqueStart(const Text& verse, const std::vector<Text>& others, Likeness how) {
  std::vector<Sounds> parsed;
  parsed.reserve(others.size());
  for (const Text& o : others) parsed.push_back(SoundsOf(o, how));
  std::vector<const Sounds*> theirs;
  for (const Sounds& s : parsed) theirs.push_back(&s);
  return UniqueStart(verse, SoundsOf(verse, how), theirs);
}

int KanaLength(const Text& kana) {
  int count = 0;
  for (std::size_t at = 0; at < kana.size(); at += CharSize(kana, at))
    if (kana.compare(at, 2, kZenkakuSpace) != 0) ++count;
  return count;
}

Text UpperKimariji(int n) {
  KanaOf(n);  // throws outside 1..100
  return AllKimariji(true)[n - 1];
}

Text LowerKimariji(int n) {
  KanaOf(n);
  return AllKimariji(false)[n - 1];
}

namespace {

// The kimariji of poem n among those still readable: its recited upper verse, or its lower
// verse as the cards print it.
Text KimarijiAmongOf(int n, const std::vector<int>& stillReadable, bool upper) {
  const PoemKana& kana = KanaOf(n);  // throws outside 1..100
  const std::array<Sounds, 100>& sounds = upper ? ParsedPoems().recited : ParsedPoems().lower;
  std::vector<const Sounds*> theirs;
  for (int other : stillReadable)
    if (other != n) {
      KanaOf(other);  // throws outside 1..100
      theirs.push_back(&sounds[other - 1]);
    }
  return UniqueStart(upper ? kana.recited : kana.lower, sounds[n - 1], theirs);
}

}  // namespace

bool JoinsKanaBefore(std::string_view ch) {
  return ch.size() == 2 && JoinsBefore(CodeAt(Text(ch), 0, 2));
}

Text KimarijiAmong(int n, const std::vector<int>& stillReadable) {
  return KimarijiAmongOf(n, stillReadable, true);
}

Text LowerKimarijiAmong(int n, const std::vector<int>& stillReadable) {
  return KimarijiAmongOf(n, stillReadable, false);
}
