// The study record's filtered reads for the statistics window, and the readings as
// `--readings` prints them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "records/study_record.h"
#include "records/study_record_sql.h"

// Fills ?1 to ?6, which the filtered statements share; a ?7 is left to the caller. The period
// includes today, so 7 days start at Today() - 6 and 1 day is today alone, while 0 or less sets no
// first day.
void StudyRecord::FilterStatement(Statement& s, const Text& name, const StudyFilter& f) {
  s.Str(1, ToUtf8(name)).Int(2, f.strength).Int(3, f.quizForm).Int(4, f.opponent);
  s.Int(5, f.practice);
  s.Str(6, f.periodDays > 0 ? DayText(Today() - (f.periodDays - 1)) : std::string());
}

// Joins two queries by poem: the day totals give counts and take times, and the kimariji times
// come from the readings, as poem_days has no column for them. A file that does not open gives an
// empty result, just as a player without records does.
PoemHistories StudyRecord::HistoriesOf(const Text& name, const StudyFilter& filter) {
  PoemHistories h;
  if (!Open(false)) return h;
  Statement s(*this, kFilteredHistories);
  FilterStatement(s, name, filter);
  while (ReadRows(s)) {
    if (!ReadHistoryRow(s, h)) continue;
    // Column 0 is used as a key only after ReadHistoryRow has accepted the row; the two sums lie
    // past the six columns shared with kHistories.
    PoemHistory& p = h[static_cast<int>(s.Column(0))];
    p.timed = s.Column(6);
    p.takeMsSum = s.Column(7);
  }
  // A damaged file set aside by the first query has taken its statements with it.
  if (statements_.size() != kStatementCount) return h;
  Statement k(*this, kKimarijiTimes);
  FilterStatement(k, name, filter);
  while (ReadRows(k)) {
    long long poem = k.Column(0);
    if (poem < 1 || poem > 100) continue;
    h[static_cast<int>(poem)].kimarijiTimed = k.Column(1);
    h[static_cast<int>(poem)].kimarijiMsSum = k.Column(2);
  }
  return h;
}

// Oldest match first, unfinished ones included with their flag. The last three values are those of
// the side this name played.
std::vector<MatchRecord> StudyRecord::MatchesOf(const Text& name, const StudyFilter& filter) {
  std::vector<MatchRecord> out;
  if (!Open(false)) return out;
  Statement s(*this, kMatchesOf);
  FilterStatement(s, name, filter);
  while (ReadRows(s))
    out.push_back({s.ColumnText(0), s.Column(1) != 0, static_cast<int>(s.Column(2)),
                   static_cast<int>(s.Column(3)), static_cast<int>(s.Column(4)), s.Column(5)});
  return out;
}

// The most frequent pairs come first, each as poem read, card touched and count. most becomes the
// SQL limit, and SQLite takes a negative limit as none.
std::vector<ConfusedPair> StudyRecord::ConfusedPairsOf(const Text& name,
                                                       const StudyFilter& filter, int most) {
  std::vector<ConfusedPair> out;
  if (!Open(false)) return out;
  Statement s(*this, kConfusedPairs);
  FilterStatement(s, name, filter);
  s.Int(7, most);
  while (ReadRows(s))
    out.push_back({static_cast<int>(s.Column(0)), static_cast<int>(s.Column(1)),
                   static_cast<int>(s.Column(2))});
  return out;
}

// Gathers poems read but not taken by this player, cards touched wrongly, and poems being read at
// those touches. Touching card 12 while 30 is read, and then losing 30, gives 12 and 30 once each,
// because UNION drops duplicates. A match belongs to the day it started.
std::vector<int> StudyRecord::MissedToday(const Text& name) {
  std::vector<int> poems;
  if (!Open(false)) return poems;
  Statement s(*this, kMissedToday);
  s.Str(1, ToUtf8(name)).Str(2, DayText(Today()));
  while (ReadRows(s)) {
    long long poem = s.Column(0);
    if (poem >= 1 && poem <= 100) poems.push_back(static_cast<int>(poem));
  }
  return poems;
}

PoemMemories StudyRecord::MemoriesOf(const Text& name) {
  PoemMemories m;
  if (!Open(false)) return m;
  Statement s(*this, kMemories);
  s.Str(1, ToUtf8(name));
  while (ReadRows(s)) {
    long long poem = s.Column(0);
    if (poem < 1 || poem > 100) continue;
    m[static_cast<int>(poem)] = MemoryAt(s, 1);
  }
  return m;
}

// Steps by itself instead of through ReadRows, so that the last code tells the end from a failure.
// Lines handed out before a failure have already been delivered. The callback runs while the
// statement is open and must not start this method again.
bool StudyRecord::ForEachReading(const std::function<void(const ReadingLine&)>& line) {
  if (!Open(false)) return !told_;
  Statement s(*this, kReadings);
  int rc;
  while ((rc = s.Step()) == SQLITE_ROW) {
    ReadingLine r;
    r.match = s.Column(0);
    r.started = s.ColumnText(1);
    r.playerA = s.ColumnText(2);
    r.playerB = s.ColumnText(3);
    r.form = s.Column(4);
    r.strength = s.Column(5);
    r.practice = s.Column(6);
    r.poem = s.Column(7);
    r.position = s.Column(8);
    // NULL turns into 0 for a card nobody took and, below, into -1 for a take without a time,
    // since 0 ms would be a time.
    r.taker = s.IsNull(9) ? 0 : s.Column(9);
    r.takeMs = s.IsNull(10) ? -1 : s.Column(10);
    if (!s.IsNull(11)) r.kimarijiMs = s.Column(11);
    r.wrongA = s.Column(12);
    r.wrongB = s.Column(13);
    r.dead = s.Column(14) != 0;
    line(r);
  }
  if (rc == SQLITE_DONE) return true;
  Fail(rc);
  return false;
}
