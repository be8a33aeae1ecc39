#pragma once
// What the default voice is given to say: the kana of a verse as they sound, with a mark
// before every syllable, so that the speech tells at which sample each syllable begins.
#include <string>
#include <vector>

#include "game/practice_reading.h"
#include "toolkit/text.h"

// The silence between two phrases of one utterance, as a reciter breathes.
inline constexpr int kSpokenPhraseBreakMs = 300;

// A syllable of historical kana (the lower verses as cards write them) as it is pronounced:
// ゐ ゑ を as い え お, ぢ づ as じ ず, and は ひ ふ へ ほ inside a phrase as わ い う え お. The
// phrase is the only word boundary the kana give, so a compound word whose second part
// begins with ハ行 is said as if it were inside one word. Code page 932 in and out.
Text SpokenKana(const Text& syllable, bool firstOfPhrase);

// SSML (UTF-8) for espeak-ng: the syllables spoken in turn, mark i (named by its decimal
// index i in `syllables`) just before syllable i, and a break between phrases. Historical
// kana are said as SpokenKana says; a recited verse is in modern kana already.
std::string SpeechMarkup(const std::vector<Syllable>& syllables, bool historicalKana);

// The syllables of one phrase (from 0) of a verse, as SyllablesOf gives them; empty past
// its last phrase.
std::vector<Syllable> PhraseSyllables(const Text& verse, int phrase);
