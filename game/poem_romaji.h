#pragma once
// The hundred poems as recited, in romaji (UTF-8), for players who read no kana.
#include <string>

#include "game/romaji.h"

// Poem n, 1..100; throws std::out_of_range outside it. Phrases apart by a space.
std::string UpperRomaji(int n);
std::string LowerRomaji(int n);
// The upper kimariji as it sounds: the start of the recited upper verse it covers.
std::string UpperKimarijiRomaji(int n);

// What the kana of poem n's recited verse (1 upper, 2 lower) leave open.
ReadingHints HintsOf(int n, int verse);
