/*
 * Turns a kana verse into timed syllables and finds the one that decides the poem.
 * PracticeReadingOf picks the verse for the quiz form, splits it, takes the kimariji among the
 * poems still readable and walks the syllables until they cover it. SyllablesShownAt then works
 * from the finished reading and the elapsed time alone, so no tick count is kept.
 */
#include "game/practice_reading.h"

#include <algorithm>
#include <string_view>

#include "game/kimariji.h"
#include "game/poem_kana.h"

namespace {

int Characters(const Text& kana) { return static_cast<int>(kana.size() / 2); }

}  // namespace

const Text& ReadKana(int poem, int keisiki) {
  const PoemKana& kana = KanaOf(poem);
  return keisiki == 1 || keisiki == 3 ? kana.recited : kana.lower;
}

std::vector<Syllable> SyllablesOf(const Text& verse) {
  std::vector<Syllable> syllables;
  int phrase = 0, place = 0;
  bool phraseBegun = false;
  for (std::size_t at = 0; at < verse.size();) {
    if (!IsLeadByte(static_cast<unsigned char>(verse[at])) || at + 1 >= verse.size()) {
      ++at;  // a stray byte: no character of the verse
      continue;
    }
    std::string_view ch = std::string_view(verse).substr(at, 2);
    at += 2;
    ++place;
    if (ch == kZenkakuSpace) {
      // A phrase ends; a space with no phrase before it begins none.
      if (phraseBegun) ++phrase, phraseBegun = false;
      continue;
    }
    // phraseBegun guarantees a syllable to extend; right after a space a joining kana starts a
    // syllable of its own.
    if (phraseBegun && JoinsKanaBefore(ch)) {
      syllables.back().kana += ch;
      continue;
    }
    // Times run from the syllable before: two syllables of a first phrase stand at 0 and 180 ms,
    // and the next phrase begins at 180 + 180 + 300 = 660.
    int atMs = 0;
    if (!syllables.empty())
      atMs = syllables.back().shownAtMs + kSyllableMs + (phraseBegun ? 0 : kPhrasePauseMs);
    syllables.push_back({Text(ch), phrase, place - 1, atMs});
    phraseBegun = true;
  }
  return syllables;
}

std::vector<int> UnreadPoems(const std::vector<int>& read) {
  std::vector<int> unread;
  for (int p = 1; p <= 100; ++p)
    if (std::find(read.begin(), read.end(), p) == read.end()) unread.push_back(p);
  return unread;
}

std::vector<int> StillToRead(const std::vector<int>& matchPoems, const std::vector<int>& read) {
  std::vector<int> left;
  for (int p : matchPoems)
    if (std::find(read.begin(), read.end(), p) == read.end()) left.push_back(p);
  // Sorted first because std::unique drops only neighbouring duplicates: 7, 3, 7 becomes 3, 7.
  std::sort(left.begin(), left.end());
  left.erase(std::unique(left.begin(), left.end()), left.end());
  return left;
}

Text PracticeKimariji(int poem, int keisiki, const std::vector<int>& stillReadable) {
  if (keisiki == 1 || keisiki == 3) return KimarijiAmong(poem, stillReadable);
  return LowerKimarijiAmong(poem, stillReadable);
}

PracticeReading PracticeReadingOf(int poem, int keisiki, const std::vector<int>& stillReadable) {
  PracticeReading reading;
  if (poem < 1 || poem > 100) {
    for (int other : stillReadable) KanaOf(other);  // throws outside 1..100, as for a poem
    return reading;
  }
  reading.poem = poem;
  reading.verse = ReadKana(poem, keisiki);
  reading.syllables = SyllablesOf(reading.verse);
  reading.kimariji = PracticeKimariji(poem, keisiki, stillReadable);
  // The kimariji is a start of the verse in whole sounds: its last syllable is the one that
  // holds its last character.
  int need = KanaLength(reading.kimariji), seen = 0;
  for (std::size_t i = 0; i < reading.syllables.size(); ++i) {
    seen += Characters(reading.syllables[i].kana);
    if (seen >= need) {
      reading.decisive = static_cast<int>(i);
      break;
    }
  }
  // If the syllables never cover the kimariji, the last one decides; an empty verse keeps -1 and 0
  // ms.
  if (reading.decisive < 0 && !reading.syllables.empty())
    reading.decisive = static_cast<int>(reading.syllables.size()) - 1;
  if (reading.decisive >= 0) reading.decisiveAtMs = reading.syllables[reading.decisive].shownAtMs;
  return reading;
}

int SyllablesShownAt(const PracticeReading& reading, long long elapsedMs) {
  const auto& s = reading.syllables;
  // The search relies on shownAtMs rising along the list. A syllable due exactly now counts as
  // shown, so 0 ms gives one and a negative time none.
  auto after = std::upper_bound(s.begin(), s.end(), elapsedMs,
                                [](long long ms, const Syllable& x) { return ms < x.shownAtMs; });
  return static_cast<int>(after - s.begin());
}
