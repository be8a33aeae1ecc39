#pragma once
// 決まり字: how much of a verse must be heard (or read) before only one poem can be meant.
#include <string_view>
#include <vector>

#include "toolkit/text.h"

// How two verses are compared.
enum class Likeness {
  Written,  // kana for kana, voicing marks and all
  Heard,    // as they sound: a long o is one sound whether written おう or おお
  OnCard,   // as a 取り札 prints them, with no voicing marks: いづこ reads as いつこ
};

// The shortest start of `verse` that begins none of `others`, phrase spaces left out. It
// grows a sound at a time (a kana with its small ゃ, ゅ, ょ is never split) and is at least
// one sound, even with no other verse. When some other verse begins with the whole of
// `verse`, the whole verse. Verses are kana texts in code page 932.
Text ShortestUniqueStart(const Text& verse, const std::vector<Text>& others, Likeness how);

// A small kana (ゃ, ゅ, ょ, ...) that joins the kana before it into one sound; `ch` is one
// character's two bytes.
bool JoinsKanaBefore(std::string_view ch);

// Its length as karuta players count it: in kana characters, small ones included.
int KanaLength(const Text& kana);

// The upper kimariji of poem n: its recited upper verse among all hundred.
Text UpperKimariji(int n);
// The lower kimariji of poem n: its lower verse as the cards print it among all hundred.
Text LowerKimariji(int n);
// During a match: the upper kimariji of poem n among the poems that can still be read
// (n itself may be among them or not).
Text KimarijiAmong(int n, const std::vector<int>& stillReadable);
// The same for its lower verse, as the cards print it.
Text LowerKimarijiAmong(int n, const std::vector<int>& stillReadable);
