#pragma once
// The ranking of stored results: where a new total places, merging a finished match into
// the table, the lines the ranking window shows, and the texts stored with a result.

#include "game/seiseki.h"
#include "toolkit/text.h"

// Place a total would take: the first slot whose points are not above it (102 at most).
int PlaceOf(const SeisekiTable& t, int total);

// Puts the match into slot 101 and sorts slots 1..101 by points, highest first. Rows move
// with their name, points, cards, wrong touches and date; every Spare stays in its slot.
// Returns the slot where the match's row landed.
int MergeMatch(SeisekiTable& t, const Tseiseki& match);

// Brings in the results of `stored` (the record file as another copy of the game may have
// saved it since it was read) that `t` does not hold, each merged as a finished match is,
// so that a save keeps both copies' results. A result is the same result when its name,
// points, cards, wrong touches and date all agree (two copies cannot tell two such results
// apart either); empty and erased slots hold no result. Returns how many came in.
int MergeStoredResults(SeisekiTable& t, const SeisekiTable& stored);

// One line of the ranking window, e.g. "  1 :         業平 : 52 18枚 12/15 19:07(－ 2）".
// Widths count CP932 bytes; a wider value is not cut.
Text RankingLine(int place, const Tseiseki& row);
// The lines of the whole table, places 1..101.
void RankingLines(const SeisekiTable& table, Array<Text, 1, 101>& lines);

// Empties slots 1..100 (name ".."), keeping each Spare.
void EraseAll(SeisekiTable& t);

// Name proposed for a finished match: winner and loser with their cards when two players
// played (taisen == 1, a draw goes to B), else the computer's strength.
Text ProposedName(int taisen, const Text& nameA, int hitA, const Text& nameB, int hitB,
                  const Text& tsuyosaName);

// The moment in the one fixed form of the game, whatever the locale: "yy/MM/dd HH:mm:ss",
// or "yy/MM/dd" alone at exactly 00:00:00. The printed log's date line shows it whole.
Text DateTimeStamp(int year, int month, int day, int hour, int minute, int second);

// The date stored with a result, bytes 4 to 14 of the stamp: "MM/dd HH:mm", or "MM/dd"
// alone at exactly 00:00:00 (the stamp leaves out a time that is all zero; the seconds
// count for that).
Text ResDateText(int month, int day, int hour, int minute, int second);

// "1999 年 12 月 15 日 (水曜日)"; weekday0Sunday is 0 for Sunday .. 6 for Saturday.
Text LabelDayText(int year, int month, int day, int weekday0Sunday);
