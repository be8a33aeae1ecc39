/*
 * Holds the SQL text of the study record and lends its prepared statements out one scope at a
 * time. A Stmt value picks a string in kStatements and the prepared statement at the same index in
 * StudyRecord's statements_. A method makes a Statement for that index, chains the binders, calls
 * Step and reads the columns while it returns SQLITE_ROW; the destructor then makes the prepared
 * statement ready for its next user. The ?n numbers in the SQL and the indexes given to the
 * binders are one contract, so the two change together.
 */
#pragma once
// Inside the study record (records/ only): its prepared statements and the one class that
// binds and steps them, shared by the file's life, the events and the reads.

#include <sqlite3.h>

#include <cstddef>
#include <string>

#include "records/study_record.h"

// The prepared statements, in the order of kStatements.
enum Stmt {
  // Each value is used as an index with no lookup by name, so a new statement goes at the same
  // place here and in kStatements. A string out of place would still compile and run the wrong
  // SQL.
  kInsertMatch,
  kInsertReading,
  kInsertDeadReading,
  kInsertWrong,
  kAddToPoem,
  kAddToDay,
  kAddToSideA,
  kAddToSideB,
  kCountReading,
  kEndMatch,
  kGetMemory,
  kSetMemory,
  kGetOption,
  kSetOption,
  // The reads start here. Those that use the filter take the player as ?1 and the filter as ?2 to
  // ?6, so a further parameter starts at ?7, as the limit of kConfusedPairs does.
  kPlayers,
  kHistories,
  kFilteredHistories,
  kKimarijiTimes,
  kProgress,
  kMatchesOf,
  kConfusedPairs,
  kMemories,
  kReadings,
  kMissedToday,
  kForgetReadings,
  kForgetMatch,
  kMatchWithoutB,
  // This and the next two belong together. Once the match row has moved side B's totals to side A
  // and cleared two_players, a reading still marked taker 2 would count for nobody in
  // kKimarijiTimes, which accepts side B only in a match of two players.
  kMatchOfBAlone,
  kReadingsOfBAlone,
  kTouchesOfBAlone,
  kBegin,
  kCommit,
  kRollback,
  // Stays last, since it sizes the array below. One string too many fails to compile, but one too
  // few leaves a null pointer at the end. HistoriesOf also compares it with statements_.size() to
  // learn whether the statements are still there.
  kStatementCount
};

// The statistics' filter on a match's columns: ?2 strength, ?3 quiz form, ?4 opponent
// (1 the computer, 2 a player), ?5 practice, ?6 the first day; 0, -1 or '' for any.
#define UTA_STUDY_FILTER(prefix, day)                                              \
  "(?2 = 0 OR " prefix "strength = ?2) AND (?3 = 0 OR " prefix "quiz_form = ?3) "  \
  "AND (?4 = 0 OR " prefix "two_players = ?4 - 1) AND (?5 < 0 OR " prefix          \
  "practice = ?5) AND (?6 = '' OR " day " >= ?6)"

// The numbers follow the binding code, not the column order: in the first string ?6 is the start
// and ?1 the quiz form. The upserts take amounts to add, so binding read 1 to a row that holds 12
// leaves 13, while kSetMemory and kSetOption replace the old value. kFilteredHistories begins with
// the same six columns as kHistories and adds its two sums after them. In the filter, opponent 2
// asks for two_players = 1 and opponent 1 for 0; practice needs a negative number for any, because
// 0 is a value of its own.
inline constexpr const char* kStatements[kStatementCount] = {
    "INSERT INTO matches(started, quiz_form, strength, two_players, player_a, player_b, "
    "practice) VALUES(?6, ?1, ?2, ?3, ?4, ?5, ?7)",
    "INSERT INTO readings(match, position, poem, taker, tick, points, take_ms, kimariji_ms) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
    "INSERT INTO readings(match, position, poem, dead) VALUES(?1, ?2, ?3, 1)",
    "INSERT INTO wrong_touches(match, position, toucher, card_poem, read_poem) "
    "VALUES(?1, ?2, ?3, ?4, ?5)",
    "INSERT INTO poem_totals(player, poem, read, taken, other, tick_sum, wrong) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(player, poem) DO UPDATE SET "
    "read = read + excluded.read, taken = taken + excluded.taken, "
    "other = other + excluded.other, tick_sum = tick_sum + excluded.tick_sum, "
    "wrong = wrong + excluded.wrong",
    "INSERT INTO poem_days(player, day, quiz_form, strength, two_players, practice, poem, "
    "read, taken, other, tick_sum, timed, take_ms_sum, wrong) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14) "
    "ON CONFLICT DO UPDATE SET read = read + excluded.read, taken = taken + excluded.taken, "
    "other = other + excluded.other, tick_sum = tick_sum + excluded.tick_sum, "
    "timed = timed + excluded.timed, take_ms_sum = take_ms_sum + excluded.take_ms_sum, "
    "wrong = wrong + excluded.wrong",
    "UPDATE matches SET cards_a = cards_a + ?2, points_a = points_a + ?3, "
    "takes_a = takes_a + ?4, tick_sum_a = tick_sum_a + ?5, timed_a = timed_a + ?6, "
    "take_ms_a = take_ms_a + ?7 WHERE id = ?1",
    "UPDATE matches SET cards_b = cards_b + ?2, points_b = points_b + ?3, "
    "takes_b = takes_b + ?4, tick_sum_b = tick_sum_b + ?5, timed_b = timed_b + ?6, "
    "take_ms_b = take_ms_b + ?7 WHERE id = ?1",
    "UPDATE matches SET readings = readings + 1 WHERE id = ?1",
    "UPDATE matches SET finished = 1 WHERE id = ?1",
    "SELECT stability, difficulty, last_day, reviews, lapses, last_grade FROM memory "
    "WHERE player = ?1 AND poem = ?2",
    "INSERT INTO memory(player, poem, stability, difficulty, last_day, reviews, lapses, "
    "last_grade) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT(player, poem) DO UPDATE SET "
    "stability = excluded.stability, difficulty = excluded.difficulty, "
    "last_day = excluded.last_day, reviews = excluded.reviews, lapses = excluded.lapses, "
    "last_grade = excluded.last_grade",
    "SELECT value FROM options WHERE name = ?1",
    "INSERT INTO options(name, value) VALUES(?1, ?2) "
    "ON CONFLICT(name) DO UPDATE SET value = excluded.value",
    "SELECT DISTINCT player FROM poem_totals ORDER BY player",
    "SELECT poem, read, taken, other, tick_sum, wrong FROM poem_totals WHERE player = ?1",
    "SELECT poem, sum(read), sum(taken), sum(other), sum(tick_sum), sum(wrong), sum(timed), "
    "sum(take_ms_sum) FROM poem_days WHERE player = ?1 AND " UTA_STUDY_FILTER("", "day")
    " GROUP BY poem",
    // The kimariji practice's times are read from its takes: only its readings hold one.
    "SELECT r.poem, count(*), sum(r.kimariji_ms) FROM readings r JOIN matches m ON m.id = r.match "
    "WHERE r.kimariji_ms IS NOT NULL AND ((r.taker = 1 AND m.player_a = ?1) OR "
    "(r.taker = 2 AND m.two_players AND m.player_b = ?1)) AND "
    UTA_STUDY_FILTER("m.", "substr(m.started, 1, 10)") " GROUP BY r.poem",
    // A player who played both sides of a match under one name counts as side A.
    "SELECT CASE WHEN player_a = ?1 THEN points_a ELSE points_b END, "
    "CASE WHEN player_a = ?1 THEN cards_a ELSE cards_b END, "
    "CASE WHEN player_a = ?1 THEN takes_a ELSE takes_b END, "
    "CASE WHEN player_a = ?1 THEN tick_sum_a ELSE tick_sum_b END "
    "FROM matches WHERE finished = 1 AND (player_a = ?1 OR (two_players AND player_b = ?1)) "
    "ORDER BY id",
    "SELECT started, finished, readings, "
    "CASE WHEN player_a = ?1 THEN takes_a ELSE takes_b END, "
    "CASE WHEN player_a = ?1 THEN timed_a ELSE timed_b END, "
    "CASE WHEN player_a = ?1 THEN take_ms_a ELSE take_ms_b END "
    "FROM matches WHERE (player_a = ?1 OR (two_players AND player_b = ?1)) AND "
    UTA_STUDY_FILTER("", "substr(started, 1, 10)") " ORDER BY id",
    "SELECT w.read_poem, w.card_poem, count(*) AS times FROM wrong_touches w "
    "JOIN matches m ON m.id = w.match WHERE w.read_poem IS NOT NULL AND "
    "((w.toucher = 1 AND m.player_a = ?1) OR (w.toucher = 2 AND m.player_b = ?1)) AND "
    UTA_STUDY_FILTER("m.", "substr(m.started, 1, 10)")
    " GROUP BY w.read_poem, w.card_poem ORDER BY times DESC, w.read_poem, w.card_poem "
    "LIMIT ?7",
    "SELECT poem, stability, difficulty, last_day, reviews, lapses, last_grade FROM memory "
    "WHERE player = ?1",
    "SELECT m.id, m.started, m.player_a, m.player_b, m.quiz_form, m.strength, m.practice, "
    "r.poem, r.position, r.taker, r.take_ms, r.kimariji_ms, "
    "(SELECT count(*) FROM wrong_touches w WHERE w.match = r.match AND "
    "w.position = r.position AND w.toucher = 1), "
    "(SELECT count(*) FROM wrong_touches w WHERE w.match = r.match AND "
    "w.position = r.position AND w.toucher = 2), r.dead "
    "FROM readings r JOIN matches m ON m.id = r.match ORDER BY r.id",
    "SELECT r.poem FROM readings r JOIN matches m ON m.id = r.match "
    "WHERE substr(m.started, 1, 10) = ?2 AND NOT r.dead AND "
    "(m.player_a = ?1 OR (m.two_players AND m.player_b = ?1)) AND "
    "coalesce(CASE r.taker WHEN 1 THEN m.player_a WHEN 2 THEN m.player_b END, '') <> ?1 "
    "UNION SELECT w.card_poem FROM wrong_touches w JOIN matches m ON m.id = w.match "
    "WHERE substr(m.started, 1, 10) = ?2 AND "
    "((w.toucher = 1 AND m.player_a = ?1) OR (w.toucher = 2 AND m.player_b = ?1)) "
    "UNION SELECT w.read_poem FROM wrong_touches w JOIN matches m ON m.id = w.match "
    "WHERE substr(m.started, 1, 10) = ?2 AND w.read_poem IS NOT NULL AND "
    "((w.toucher = 1 AND m.player_a = ?1) OR (w.toucher = 2 AND m.player_b = ?1)) ORDER BY 1",
    // A match nobody played: a match with a player's touch always has a player.
    "DELETE FROM readings WHERE match = ?1",
    "DELETE FROM matches WHERE id = ?1",
    // Player B was absent: A played against the computer.
    "UPDATE matches SET two_players = 0, player_b = NULL WHERE id = ?1",
    // Player A was absent: B played against the computer, and stands as side A.
    "UPDATE matches SET player_a = player_b, player_b = NULL, two_players = 0, "
    "cards_a = cards_b, points_a = points_b, takes_a = takes_b, tick_sum_a = tick_sum_b, "
    "timed_a = timed_b, take_ms_a = take_ms_b, cards_b = 0, points_b = 0, takes_b = 0, "
    "tick_sum_b = 0, timed_b = 0, take_ms_b = 0 WHERE id = ?1",
    "UPDATE readings SET taker = 1 WHERE match = ?1 AND taker = 2",
    "UPDATE wrong_touches SET toucher = 1 WHERE match = ?1 AND toucher = 2",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

#undef UTA_STUDY_FILTER

// The file is damaged: it is set aside rather than told as trouble.
inline bool Damaged(int code) {
  // Extended result codes keep the primary code in the low byte, so SQLITE_CORRUPT_INDEX, 779,
  // becomes 779 - 3 * 256 = 11, which is SQLITE_CORRUPT. Without the mask such a code would not be
  // recognised as damage.
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Binds, steps and resets one prepared statement. A damaged file set aside meanwhile has
// taken its statements with it: there is then nothing to reset.
class StudyRecord::Statement {
 public:
  // The index is not checked, so the file must be open with its statements prepared. Two live
  // Statements with the same index share one cursor and one set of bindings, and the first to end
  // would reset the other; different indexes may be open together.
  Statement(StudyRecord& r, int which) : r_(r), which_(which), s_(r.statements_[which]) {}
  // Looks the statement up again instead of using s_, which would dangle if the statements were
  // finalized during this scope. The reset ends a read that was left before its last row, and
  // clearing the bindings turns them to NULL so that no value leaks into the next use.
  ~Statement() {
    if (static_cast<std::size_t>(which_) >= r_.statements_.size()) return;
    sqlite3_reset(r_.statements_[which_]);
    sqlite3_clear_bindings(r_.statements_[which_]);
  }
  // Parameters count from 1, as ?1 does in the SQL, while the columns below count from 0. Each
  // binder returns the object so that calls can be chained up to Step.
  Statement& Int(int index, long long value) {
    sqlite3_bind_int64(s_, index, value);
    return *this;
  }
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once. Callers pass temporaries such as
  // ToUtf8(name), which are gone before Step runs.
  Statement& Str(int index, const std::string& value) {
    sqlite3_bind_text(s_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Real(int index, double value) {
    sqlite3_bind_double(s_, index, value);
    return *this;
  }
  Statement& Null(int index) {
    sqlite3_bind_null(s_, index);
    return *this;
  }
  // Gives back SQLite's raw code: SQLITE_ROW while there is a row to read, SQLITE_DONE at the end
  // or after a write, and otherwise an error that the caller must handle.
  int Step() { return sqlite3_step(s_); }
  // The column readers are valid only after Step gave SQLITE_ROW. A NULL reads as 0 here, so a
  // column where 0 and NULL differ needs IsNull as well.
  long long Column(int i) const { return sqlite3_column_int64(s_, i); }
  double RealColumn(int i) const { return sqlite3_column_double(s_, i); }
  // Ask this before reading the same column in another type, since SQLite leaves the reported type
  // undefined after a conversion.
  bool IsNull(int i) const { return sqlite3_column_type(s_, i) == SQLITE_NULL; }
  std::string ColumnText(int i) const {
    // The text is fetched before its length because the fetch may convert the value, and the
    // length must be that of the UTF-8 form. The bytes are copied, as the pointer dies with the
    // next step or reset; NULL gives an empty string.
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, i));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, i))) : "";
  }

 private:
  StudyRecord& r_;
  int which_;
  // Borrowed from statements_ and not finalized here.
  sqlite3_stmt* s_;
};
