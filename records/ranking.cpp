/*
 * Ranks match results by points and builds the texts shown or stored with them. A finished match
 * enters through slot 101 in MergeMatch, which sorts it into the table; MergeStoredResults sends
 * the results of a second table down the same path, one at a time. Each merge overwrites slot 101,
 * so a row that ended there is gone after the next one. The date and name functions work on their
 * arguments alone.
 */
#include "records/ranking.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "toolkit/translation.h"

// The scan stops at the first slot not above the total, so it relies on a table sorted highest
// first. With 60, 50, 50, 40 a total of 50 gets place 2, ahead of its equals.
int PlaceOf(const SeisekiTable& t, int total) {
  int i = 1;
  while (i < SeisekiTable::kHigh && t[i].Point > total) ++i;
  return i;
}

namespace {

// What moves when the ranking is sorted; Spare is not part of it.
struct RankRow {
  Text Name;
  int Point = 0;
  int Hit = 0;
  int Miss = 0;
  Text DateText;
};

}  // namespace

int MergeMatch(SeisekiTable& t, const Tseiseki& match) {
  Tseiseki& incoming = t[101];
  incoming.Name = match.Name;
  incoming.Hit = match.Hit;
  incoming.Miss = match.Miss;
  incoming.Point = match.Point;
  incoming.DateText = match.DateText;

  // The rows are sorted in a copy without Spare, so writing them back cannot move a Spare from its
  // slot.
  Array<RankRow, 1, 101> rows;
  for (int i = 1; i <= 101; ++i)
    rows[i] = {t[i].Name, t[i].Point, t[i].Hit, t[i].Miss, t[i].DateText};

  // Selection sort, swapping even in place: equal points keep the order this gives, which
  // is the order players have always seen.
  int landed = 101;  // follows the match's row through the exchanges
  for (int j = 1; j <= 100; ++j) {
    int m = j;
    // The strict comparison picks the first of equal rows, but an exchange can still reorder
    // equals. With 50, 40, 40 and a new 45, the first 40 is swapped out to slot 101 and comes back
    // behind the second.
    for (int k = j + 1; k <= 101; ++k)
      if (rows[k].Point > rows[m].Point) m = k;
    std::swap(rows[j], rows[m]);
    // The row is followed by position, since a search by content could find another row with the
    // same values.
    if (landed == m) landed = j;
    else if (landed == j) landed = m;
  }

  for (int i = 1; i <= 101; ++i) {
    t[i].Name = std::move(rows[i].Name);
    t[i].Point = rows[i].Point;
    t[i].Hit = rows[i].Hit;
    t[i].Miss = rows[i].Miss;
    t[i].DateText = std::move(rows[i].DateText);
  }
  // 101 means the match ended below the hundred slots that are stored.
  return landed;
}

namespace {

// Spare is not compared, because it belongs to the slot and not to the result.
bool SameResult(const Tseiseki& a, const Tseiseki& b) {
  return a.Name == b.Name && a.Point == b.Point && a.Hit == b.Hit && a.Miss == b.Miss &&
         a.DateText == b.DateText;
}

// A row of zeros still counts as a result when it has a date or a name other than "..", the name
// EraseAll writes.
bool HoldsAResult(const Tseiseki& r) {
  const bool blank = r.Point == 0 && r.Hit == 0 && r.Miss == 0 && r.DateText.empty();
  return !(blank && (r.Name.empty() || r.Name == ".."));
}

}  // namespace

int MergeStoredResults(SeisekiTable& t, const SeisekiTable& stored) {
  int added = 0;
  for (int i = 1; i <= 100; ++i) {
    const Tseiseki& r = stored[i];
    if (!HoldsAResult(r)) continue;
    bool held = false;
    // The check sees the table as merged so far, so a result added earlier in this loop and still
    // in slots 1..100 is found too.
    for (int j = 1; j <= 100 && !held; ++j) held = SameResult(t[j], r);
    if (held) continue;
    MergeMatch(t, r);
    ++added;
  }
  return added;
}

Text RankingLine(int place, const Tseiseki& row) {
  // The name is padded by hand rather than with %12s so a name holding a NUL byte is
  // shown whole.
  constexpr std::size_t kNameWidth = 12;
  Text name = row.Name.size() < kNameWidth ? Text(kNameWidth - row.Name.size(), ' ') + row.Name
                                            : row.Name;
  Text line = Fmt("%3d : ", place) + name + " " + ":" + Fmt("%3d", row.Point) +
              Fmt("%3d", row.Hit) + sj(Tr("Results", "枚")) + " " + row.DateText;
  if (row.Miss != 0) line += sj(FillIn(Tr("Results", "(－%1）"), {Fmt("%2d", row.Miss)}));
  return line;
}

void EraseAll(SeisekiTable& t) {
  // Slot 101 is left alone; the next merge fills it anew.
  for (int i = 1; i <= 100; ++i) {
    t[i].Name = "..";
    t[i].Point = 0;
    t[i].Hit = 0;
    t[i].Miss = 0;
    t[i].DateText.clear();
  }
}

Text ProposedName(int taisen, const Text& nameA, int hitA, const Text& nameB, int hitB,
                  const Text& tsuyosaName) {
  if (taisen != 1) return sj("対[") + tsuyosaName + sj("]戦／");
  // Only a strictly higher count makes A the winner, so 20 to 20 names B first.
  bool aWins = hitA > hitB;
  const Text& winner = aWins ? nameA : nameB;
  const Text& loser = aWins ? nameB : nameA;
  int winnerHit = aWins ? hitA : hitB;
  int loserHit = aWins ? hitB : hitA;
  return sj("勝者：") + winner + "(" + IntText(winnerHit) + ")" + sj("／") + sj("敗者:") + loser +
         "(" + IntText(loserHit) + ")";
}

Text DateTimeStamp(int year, int month, int day, int hour, int minute, int second) {
  // The second remainder keeps the year in 0..99 even for a negative one: 1999 gives 99, -1 gives
  // 99.
  Text stamp = Fmt("%02d/%02d/%02d", ((year % 100) + 100) % 100, month, day);
  if (hour != 0 || minute != 0 || second != 0)
    stamp += Fmt(" %02d:%02d:%02d", hour, minute, second);
  return stamp;
}

// "00/12/15 19:07:33" becomes "12/15 19:07". At midnight the stamp is only "00/12/15" and substr
// returns the five characters left, "12/15".
Text ResDateText(int month, int day, int hour, int minute, int second) {
  // The cut drops the year with its slash and the seconds; the year does not matter.
  return DateTimeStamp(0, month, day, hour, minute, second).substr(3, 11);
}

Text LabelDayText(int year, int month, int day, int weekday0Sunday) {
  static const char* const kWeekdays[] = {TrNoop("Dates", "日曜日"), TrNoop("Dates", "月曜日"),
                                          TrNoop("Dates", "火曜日"), TrNoop("Dates", "水曜日"),
                                          TrNoop("Dates", "木曜日"), TrNoop("Dates", "金曜日"),
                                          TrNoop("Dates", "土曜日")};
  // The month by its number in Japanese and by its name in English.
  static const char* const kMonths[] = {
      TrNoop("Dates", "1 月"),  TrNoop("Dates", "2 月"),  TrNoop("Dates", "3 月"),
      TrNoop("Dates", "4 月"),  TrNoop("Dates", "5 月"),  TrNoop("Dates", "6 月"),
      TrNoop("Dates", "7 月"),  TrNoop("Dates", "8 月"),  TrNoop("Dates", "9 月"),
      TrNoop("Dates", "10 月"), TrNoop("Dates", "11 月"), TrNoop("Dates", "12 月")};
  // The weekday indexes a table, so a bad one is refused before the lookup; a bad month just shows
  // as its number.
  if (weekday0Sunday < 0 || weekday0Sunday > 6)
    throw std::out_of_range("曜日の番号 " + std::to_string(weekday0Sunday) +
                            " は 0 (日曜日) から 6 (土曜日) までではありません。");
  const std::string monthText =
      month >= 1 && month <= 12 ? Tr("Dates", kMonths[month - 1]) : std::to_string(month) + " 月";
  return sj(FillIn(Tr("Dates", "%1 年 %2 %3 日 (%4)"),
                   {std::to_string(year), monthText, std::to_string(day),
                    Tr("Dates", kWeekdays[weekday0Sunday])}));
}

void RankingLines(const SeisekiTable& table, Array<Text, 1, 101>& lines) {
  for (int m = 1; m <= 101; ++m) lines[m] = RankingLine(m, table[m]);
}
