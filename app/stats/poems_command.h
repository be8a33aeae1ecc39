#pragma once
// `uta-garuta --poems`: the hundred poems with their kana, poets and kimariji as CSV.
#include <string>

// The header poem,poet,upper,lower,upper_kana,lower_kana,upper_recited,kimariji_upper,
// kimariji_lower,upper_romaji,lower_romaji and one line per poem, in UTF-8 with LF line
// ends. Verses are written phrase by phrase, one ideographic space between two phrases and
// none after the last; the romaji of the recited verses with one space between phrases.
std::string PoemsCsv();

// Prints it on standard output: 0 when all of it was written, else 1 (told on standard error).
int PrintPoems();
