#pragma once
// Inside the study record (records/ only): its prepared statements and the one class that
// binds and steps them, shared by the file's life, the events and the reads.

#include <sqlite3.h>

#include <cstddef>
#include <string>

#include "records/study_record.h"

// The prepared statements, in the order of kStatements.
enum Stmt {
  kInsertMatch,
  kInsertReading,
  kInsertWrong,
  kAddToPoem,
  kAddToSideA,
  kAddToSideB,
  kEndMatch,
  kGetOption,
  kSetOption,
  kPlayers,
  kHistories,
  kProgress,
  kBegin,
  kCommit,
  kRollback,
  kStatementCount
};

inline constexpr const char* kStatements[kStatementCount] = {
    "INSERT INTO matches(started, quiz_form, strength, two_players, player_a, player_b) "
    "VALUES(datetime('now', 'localtime'), ?1, ?2, ?3, ?4, ?5)",
    "INSERT INTO readings(match, position, poem, taker, tick, points) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
    "INSERT INTO wrong_touches(match, position, toucher, card_poem, read_poem) "
    "VALUES(?1, ?2, ?3, ?4, ?5)",
    "INSERT INTO poem_totals(player, poem, read, taken, other, tick_sum, wrong) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(player, poem) DO UPDATE SET "
    "read = read + excluded.read, taken = taken + excluded.taken, "
    "other = other + excluded.other, tick_sum = tick_sum + excluded.tick_sum, "
    "wrong = wrong + excluded.wrong",
    "UPDATE matches SET cards_a = cards_a + ?2, points_a = points_a + ?3, "
    "takes_a = takes_a + ?4, tick_sum_a = tick_sum_a + ?5 WHERE id = ?1",
    "UPDATE matches SET cards_b = cards_b + ?2, points_b = points_b + ?3, "
    "takes_b = takes_b + ?4, tick_sum_b = tick_sum_b + ?5 WHERE id = ?1",
    "UPDATE matches SET finished = 1 WHERE id = ?1",
    "SELECT value FROM options WHERE name = ?1",
    "INSERT INTO options(name, value) VALUES(?1, ?2) "
    "ON CONFLICT(name) DO UPDATE SET value = excluded.value",
    "SELECT DISTINCT player FROM poem_totals ORDER BY player",
    "SELECT poem, read, taken, other, tick_sum, wrong FROM poem_totals WHERE player = ?1",
    // A player who played both sides of a match under one name counts as side A.
    "SELECT CASE WHEN player_a = ?1 THEN points_a ELSE points_b END, "
    "CASE WHEN player_a = ?1 THEN cards_a ELSE cards_b END, "
    "CASE WHEN player_a = ?1 THEN takes_a ELSE takes_b END, "
    "CASE WHEN player_a = ?1 THEN tick_sum_a ELSE tick_sum_b END "
    "FROM matches WHERE finished = 1 AND (player_a = ?1 OR (two_players AND player_b = ?1)) "
    "ORDER BY id",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

// The file is damaged: it is set aside rather than told as trouble.
inline bool Damaged(int code) {
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Binds, steps and resets one prepared statement. A damaged file set aside meanwhile has
// taken its statements with it: there is then nothing to reset.
class StudyRecord::Statement {
 public:
  Statement(StudyRecord& r, int which) : r_(r), which_(which), s_(r.statements_[which]) {}
  ~Statement() {
    if (static_cast<std::size_t>(which_) >= r_.statements_.size()) return;
    sqlite3_reset(r_.statements_[which_]);
    sqlite3_clear_bindings(r_.statements_[which_]);
  }
  Statement& Int(int index, long long value) {
    sqlite3_bind_int64(s_, index, value);
    return *this;
  }
  Statement& Str(int index, const std::string& value) {
    sqlite3_bind_text(s_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Null(int index) {
    sqlite3_bind_null(s_, index);
    return *this;
  }
  int Step() { return sqlite3_step(s_); }
  long long Column(int i) const { return sqlite3_column_int64(s_, i); }
  std::string ColumnText(int i) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, i));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, i))) : "";
  }

 private:
  StudyRecord& r_;
  int which_;
  sqlite3_stmt* s_;
};
