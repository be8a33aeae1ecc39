#pragma once
// The romaji under the reader display: the verse being read as it sounds (UTF-8), a phrase
// a line, as far as the reader display has shown it.
#include <string>
#include <vector>

struct PracticeReading;

// The first `phrases` phrases of poem n's recited verse (1 upper, 2 lower) in romaji, one
// a line; none for a poem outside 1..100 or a verse outside 1..2 (the reader then shows
// nothing either).
std::vector<std::string> ReaderRomaji(int poem, int verse, int phrases);

// The first `shown` syllables of a practice reading of `verse` in romaji, a phrase a line,
// the last as far into its phrase as the syllables go. The lower verse, which the practice
// writes in historical kana, is given as recited: a phrase whole once its last syllable is
// shown, and before that as many of its recited kana as written ones are shown.
std::vector<std::string> PracticeRomaji(const PracticeReading& reading, int shown, int verse);
