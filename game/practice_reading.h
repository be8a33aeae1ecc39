#pragma once
// 決まり字練習: a verse read one syllable at a time at a reciter's steady pace, and the
// syllable at which it is decided among the poems that can still be read.
#include <vector>

#include "toolkit/text.h"

// The reciter's pace, the same at every strength: one syllable every kSyllableMs, and a
// breath of kPhrasePauseMs more before each new phrase.
inline constexpr int kSyllableMs = 180;
inline constexpr int kPhrasePauseMs = 300;

struct Syllable {
  Text kana;      // one kana, with the small kana that joins it (ちょ is one syllable)
  int phrase;     // from 0
  int place;      // its first character in the verse, from 0, phrase spaces counted
  int shownAtMs;  // from the reading's first showing
  bool operator==(const Syllable&) const = default;
};

struct PracticeReading {
  int poem = 0;
  Text verse;                      // the kana read, each phrase ending in an ideographic space
  std::vector<Syllable> syllables;
  Text kimariji;                   // the start that decides it, phrase spaces left out
  int decisive = -1;               // the index of the kimariji's last syllable
  int decisiveAtMs = 0;            // when that syllable is shown
};

// The kana that quiz form `keisiki` reads of poem n: forms 1 and 3 the upper verse as
// recited, the others the lower verse as written, whose kana the lower kimariji compare.
// Throws std::out_of_range for a poem outside 1..100.
const Text& ReadKana(int poem, int keisiki);

// The syllables of a kana verse and when each is shown. A byte that is no double-byte
// character is passed over, so a damaged verse cannot shift the rest.
std::vector<Syllable> SyllablesOf(const Text& verse);

// The poems still to be read when `read` have been: the hundred less those, in order.
std::vector<int> UnreadPoems(const std::vector<int>& read);
// The same among the poems a match reads (its cards and its 空札): those not yet read,
// ascending, each once.
std::vector<int> StillToRead(const std::vector<int>& matchPoems, const std::vector<int>& read);

// The kimariji of poem n in form `keisiki` among `stillReadable` (n itself may be among
// them or not): the recited upper verse heard among the others, or the lower verse as
// written among theirs. Throws std::out_of_range for a poem outside 1..100.
Text PracticeKimariji(int poem, int keisiki, const std::vector<int>& stillReadable);

// A reading of poem n in form `keisiki` with its decisive syllable among `stillReadable`.
// A poem outside 1..100 (a decoy of an empty slot) is an empty reading: no syllables and
// no decisive one, as the reader display then shows nothing. Throws std::out_of_range for
// an entry of `stillReadable` outside 1..100.
PracticeReading PracticeReadingOf(int poem, int keisiki, const std::vector<int>& stillReadable);

// How many syllables are shown `elapsedMs` after the reading's first showing: placed by the
// time elapsed, so late or missed timer ticks never slow the reciter down.
int SyllablesShownAt(const PracticeReading& reading, long long elapsedMs);
