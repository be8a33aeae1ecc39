#pragma once
// Kana read out in Hepburn romaji, for players who read no kana.
#include <string>
#include <vector>

#include "toolkit/text.h"

// What the kana alone cannot tell, by character index from 0 (phrase spaces counted).
struct ReadingHints {
  // The は and へ inside a phrase that are particles, read wa and e. One that ends a phrase
  // is a particle without a hint: no word of the poems ends in は or へ as recited.
  std::vector<int> particles;
  // An お or う said as the long vowel before it (おおえ ōe) rather than a sound of its
  // own (おもう omou). After ょ or ゅ an う always is.
  std::vector<int> lengthened;
};

// Hiragana (code page 932) as UTF-8 romaji: phrases apart by a space, each run together as
// the kana are (あまのはら amanohara); を o; small kana joined to the kana before (しょ sho);
// っ doubles the consonant after it (っち tch); ん before a vowel or y n' (きんいろ kin'iro);
// a long vowel with a macron (ō, ū). `kanaCount`, when not negative, stops after that many
// kana, phrase spaces not counted, read in the context of the whole text: a kimariji in
// romaji. A character that is no kana is kept as it is.
std::string Romaji(const Text& kana, const ReadingHints& hints = {}, int kanaCount = -1);

// The phrases of a text Romaji made, apart; none for an empty one.
std::vector<std::string> RomajiPhrases(const std::string& romaji);
