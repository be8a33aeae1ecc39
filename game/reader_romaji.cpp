/*
 * Writes the part of a verse heard so far in romaji, one line a phrase. ReaderRomaji cuts by whole
 * phrases; PracticeRomaji counts the kana shown in each written phrase, turns that into a length
 * in the recited verse and cuts there. Written and recited verse are paired by phrase index, so
 * both need the same phrase breaks.
 */
#include "game/reader_romaji.h"

#include <algorithm>

#include "game/kimariji.h"
#include "game/poem_kana.h"
#include "game/poem_romaji.h"
#include "game/practice_reading.h"

namespace {

bool Known(int poem, int verse) { return poem >= 1 && poem <= 100 && (verse == 1 || verse == 2); }

const Text& RecitedVerse(int poem, int verse) {
  const PoemKana& k = KanaOf(poem);
  return verse == 1 ? k.recited : k.recitedLower;
}

// The kana of each phrase, its closing space not counted.
std::vector<int> PhraseLengths(const Text& verse) {
  std::vector<int> lengths(1, 0);
  for (int k = 0; !Chr(verse, k).empty(); ++k) {
    if (Chr(verse, k) != kZenkakuSpace)
      ++lengths.back();
    else if (lengths.back() > 0)
      lengths.push_back(0);
  }
  // A closing space has already opened the next entry, so the empty last one is dropped; an empty
  // verse gives no lengths.
  if (lengths.back() == 0) lengths.pop_back();
  return lengths;
}

}  // namespace

std::vector<std::string> ReaderRomaji(int poem, int verse, int phrases) {
  if (!Known(poem, verse)) return {};
  std::vector<std::string> lines = RomajiPhrases(Romaji(RecitedVerse(poem, verse), HintsOf(poem, verse)));
  lines.resize(std::min(lines.size(), static_cast<std::size_t>(std::max(phrases, 0))));
  return lines;
}

std::vector<std::string> PracticeRomaji(const PracticeReading& reading, int shown, int verse) {
  if (!Known(reading.poem, verse)) return {};
  const Text& recited = RecitedVerse(reading.poem, verse);
  const ReadingHints hints = HintsOf(reading.poem, verse);
  const std::vector<int> written = PhraseLengths(reading.verse), said = PhraseLengths(recited);
  std::vector<int> shownKana(written.size(), 0);
  const int syllables = std::min(shown, static_cast<int>(reading.syllables.size()));
  for (int i = 0; i < syllables; ++i) {
    const Syllable& s = reading.syllables[i];
    if (s.phrase >= 0 && s.phrase < static_cast<int>(shownKana.size()))
      shownKana[s.phrase] += KanaLength(s.kana);
  }
  std::vector<std::string> lines;
  int before = 0;  // the recited kana of the phrases before
  for (std::size_t p = 0; p < shownKana.size() && p < said.size() && shownKana[p] > 0; ++p) {
    // The two spellings may differ in length: with 5 kana written and 6 said, 3 shown give 3, but
    // all 5 give 6.
    const int kana = shownKana[p] >= written[p] ? said[p] : std::min(shownKana[p], said[p]);
    // Cut from the start of the verse, not of the phrase, because the hints are character
    // positions in the whole verse.
    const std::vector<std::string> cut = RomajiPhrases(Romaji(recited, hints, before + kana));
    lines.push_back(p < cut.size() ? cut[p] : std::string());
    before += said[p];
  }
  return lines;
}
