#pragma once
// The cells the statistics table shows of what a karuta player knows of a poem.
#include "toolkit/sortable_table.h"

// The first phrase of the upper verse, sorting by the recited verse: 逢ひ見ての among the
// あ phrases, not after every kana one.
tk::TableCell UpperVerseCell(int poem, const Text& firstPhrase);
// 作者: the poet.
tk::TableCell PoetCell(int poem);
// 決まり字: the upper kimariji, the shortest first; among equals in the order they sound.
// Both this and the verse sort by a number, so their columns are to be left-aligned.
tk::TableCell KimarijiCell(int poem);
// The same in romaji (UTF-8), beside it for a player who reads no kana; sorted as letters.
tk::TableCell KimarijiRomajiCell(int poem);
