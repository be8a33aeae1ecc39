#pragma once
// The sets of poems a player may have dealt instead of a range: the five colours of the
// schools' 五色百人一首, the kimariji classes (一字決まり … 六字決まり), the 友札 that share their
// first syllable, and the poems the player missed today. Window-free; the deal takes the
// poems a set holds.
#include <vector>

#include "toolkit/text.h"

enum class CardSetKind {
  Range = 0,         // the range panel's choice, as ever
  Colour = 1,        // which: 1 青, 2 桃, 3 黄, 4 緑, 5 橙
  KimarijiLength = 2,  // which: the upper kimariji's length in kana, 1..6
  FirstSyllable = 3,   // which: a group of TomofudaGroups(), from 1
  TodaysMisses = 4,    // the poems lost or touched wrongly today
};
inline constexpr int kCardSetKinds = 5;

struct CardSetChoice {
  CardSetKind kind = CardSetKind::Range;
  int which = 1;
  // A set of fewer than forty: filled up to forty with other poems, or dealt alone as a
  // smaller match.
  bool fill = false;
  bool operator==(const CardSetChoice&) const = default;
};

// The five colours, each twenty poems in ascending order; colour 1..5.
const std::vector<int>& PoemsOfColour(int colour);
const Text& ColourName(int colour);  // "青" ...
// The poems whose upper kimariji among all hundred is `kana` kana long (1..6).
std::vector<int> PoemsOfKimarijiLength(int kana);

// The poems whose recited upper verse begins with the same syllable, for each syllable two
// or more poems begin with, in the order code page 932 holds the syllables.
struct FirstSyllableGroup {
  Text syllable;
  std::vector<int> poems;
};
const std::vector<FirstSyllableGroup>& TomofudaGroups();

// How many choices a kind has (1 for the range and today's misses).
int ChoicesOf(CardSetKind kind);
// The choice brought into range: an unknown kind is the range, `which` the nearest choice.
CardSetChoice Sanitized(CardSetChoice choice);

// The poems of a set, ascending; `todaysMisses` are the poems of that kind. The range kind
// holds none here: its deal is the range panel's.
std::vector<int> PoemsOfSet(const CardSetChoice& choice, const std::vector<int>& todaysMisses);
