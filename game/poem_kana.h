#pragma once
// What a karuta player knows of each poem beyond its card texts: the poet, the verses in
// kana and as they are recited. Texts in code page 932; every phrase ends with
// an ideographic space, as in the poem table.
#include "toolkit/text.h"

struct PoemKana {
  Text poet;
  Text upper;    // historical kana (歴史的仮名遣い), as printed cards write it
  Text lower;    // likewise
  Text recited;       // the upper verse as a reader pronounces it, in modern kana
  Text recitedLower;  // the lower verse likewise
};

// Poem n, 1..100 in the order of the poem table. Throws std::out_of_range outside it.
const PoemKana& KanaOf(int n);
