#include "records/study_record.h"

#include "records/long_file_names.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// Version 1 of the record. Readings, takes and wrong touches are the record itself; the
// per-player poem totals and the match totals are kept beside them in the same
// transactions, so the statistics read a hundred rows instead of every reading.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS matches(
  id INTEGER PRIMARY KEY,
  started TEXT NOT NULL,
  quiz_form INTEGER NOT NULL,
  strength INTEGER NOT NULL,
  two_players INTEGER NOT NULL,
  player_a TEXT NOT NULL,
  player_b TEXT,
  finished INTEGER NOT NULL DEFAULT 0,
  cards_a INTEGER NOT NULL DEFAULT 0, points_a INTEGER NOT NULL DEFAULT 0,
  takes_a INTEGER NOT NULL DEFAULT 0, tick_sum_a INTEGER NOT NULL DEFAULT 0,
  cards_b INTEGER NOT NULL DEFAULT 0, points_b INTEGER NOT NULL DEFAULT 0,
  takes_b INTEGER NOT NULL DEFAULT 0, tick_sum_b INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS readings(
  id INTEGER PRIMARY KEY,
  match INTEGER NOT NULL REFERENCES matches(id),
  position INTEGER NOT NULL,
  poem INTEGER NOT NULL,
  taker INTEGER,
  tick INTEGER,
  points INTEGER);
CREATE TABLE IF NOT EXISTS wrong_touches(
  id INTEGER PRIMARY KEY,
  match INTEGER NOT NULL REFERENCES matches(id),
  position INTEGER NOT NULL,
  toucher INTEGER NOT NULL,
  card_poem INTEGER NOT NULL,
  read_poem INTEGER);
CREATE TABLE IF NOT EXISTS poem_totals(
  player TEXT NOT NULL,
  poem INTEGER NOT NULL,
  read INTEGER NOT NULL DEFAULT 0,
  taken INTEGER NOT NULL DEFAULT 0,
  other INTEGER NOT NULL DEFAULT 0,
  tick_sum INTEGER NOT NULL DEFAULT 0,
  wrong INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(player, poem)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS matches_by_player_a ON matches(player_a);
CREATE INDEX IF NOT EXISTS matches_by_player_b ON matches(player_b);
CREATE TABLE IF NOT EXISTS options(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)sql";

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

const char* const kStatements[kStatementCount] = {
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

const char* const kWeakPracticeOption = "weak_poem_practice";

// A writer holding the file makes an event wait this long at most: the reading goes on.
constexpr int kBusyWaitMs = 50;

std::string Quoted(const std::string& path) { return "「" + path + "」"; }

// A write-protected file is left alone even when the file system would let us write.
bool WriteProtected(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A file that is no SQLite database at all is known before SQLite opens it, and so before
// SQLite, finding a log beside it, would take that log for its own and remove it.
bool PlainlyNoDatabase(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char header[16] = {};
  in.read(header, sizeof header);
  std::streamsize got = in.gcount();
  return got > 0 && (got < 16 || std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16));
}

bool Damaged(int code) {
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

}  // namespace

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

StudyRecord::StudyRecord(std::string utf8Path, Trouble trouble, Access access)
    : path_(std::move(utf8Path)), trouble_(std::move(trouble)), access_(access) {
  Open(false);
}

StudyRecord::~StudyRecord() { Close(); }

void StudyRecord::Close() {
  for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
  statements_.clear();
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

bool StudyRecord::Open(bool create) {
  if (db_ != nullptr) return true;
  if (newer_) return false;
  // The file is made when there is first something to keep in it.
  std::error_code ec;
  if (!create && !std::filesystem::exists(path_, ec)) return false;
  return OpenFile();
}

bool StudyRecord::OpenFile() {
  // Without its data folder the game keeps no record and says nothing, as it reads no
  // settings; the folder is never made.
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  if (!std::filesystem::is_directory(folder.empty() ? "." : folder, ec)) return false;
  bool readOnly = access_ == Access::ReadOnly || WriteProtected(path_);
  if (PlainlyNoDatabase(path_)) {
    if (readOnly) return Fail(SQLITE_NOTADB);
    return SetAside();
  }
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, LongFileNamesVfs());
  if (rc != SQLITE_OK) {
    Fail(rc);
    Close();
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyWaitMs);

  // The version first: a later version's record is neither read nor changed.
  int version = -1;
  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      version = sqlite3_column_int(s, 0);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(s);
  if (rc == SQLITE_OK && version > kSchemaVersion) {
    newer_ = true;
    Close();
    if (!told_ && trouble_) {
      told_ = true;
      trouble_("学習記録" + Quoted(path_) + "は、この版より新しい版の形式（" +
               std::to_string(version) +
               "）です。記録を読まず、書き換えもしません。対戦はそのまま続けられます。");
    }
    return false;
  }
  if (rc == SQLITE_OK && !readOnly) {
    // Write-ahead log: an event is one small append, and a reader never blocks the game.
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr,
                      nullptr, nullptr);
    if (rc == SQLITE_OK && version < kSchemaVersion)
      rc = sqlite3_exec(db_,
                        (std::string("BEGIN IMMEDIATE;") + kSchema + "PRAGMA user_version=" +
                         std::to_string(kSchemaVersion) + "; COMMIT;")
                            .c_str(),
                        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK && readOnly && version < kSchemaVersion) {
    // An empty or missing record read only: there is nothing in it.
    Close();
    if (access_ == Access::ReadWrite) Fail(SQLITE_READONLY);
    return false;
  }
  if (rc == SQLITE_OK && !Prepare()) rc = sqlite3_errcode(db_);
  if (rc == SQLITE_OK && readOnly && access_ == Access::ReadWrite) {
    // Readable but not writable: the statistics still show what it holds.
    Fail(SQLITE_READONLY);
  }
  if (rc == SQLITE_OK) return true;

  if (Damaged(rc) && !readOnly) return SetAside();
  Fail(rc);
  Close();
  return false;
}

bool StudyRecord::Prepare() {
  statements_.assign(kStatementCount, nullptr);
  for (int i = 0; i < kStatementCount; ++i)
    if (sqlite3_prepare_v3(db_, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                           nullptr) != SQLITE_OK)
      return false;
  return true;
}

// A damaged file is kept, renamed, with its log, and a new record begins in its place.
bool StudyRecord::SetAside() {
  Close();
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string aside;
  for (int n = 1; n < 1000; ++n) {
    std::string candidate = path_ + ".壊れ" + (n == 1 ? "" : std::to_string(n));
    if (!fs::exists(candidate, ec) && !fs::exists(candidate + "-wal", ec)) {
      aside = candidate;
      break;
    }
  }
  if (aside.empty()) return Fail(SQLITE_CORRUPT);
  fs::rename(path_, aside, ec);
  if (ec) return Fail(SQLITE_CORRUPT);
  // The log belongs to the damaged file: replayed into a new one it would damage that too.
  for (const char* suffix : {"-wal", "-shm"})
    if (fs::exists(path_ + suffix, ec)) fs::rename(path_ + suffix, aside + suffix, ec);
  if (!told_ && trouble_) {
    told_ = true;
    trouble_("学習記録" + Quoted(path_) + "は壊れていたので、" + Quoted(aside) +
             "と名前を変えて残し、新しい記録を始めました。");
  }
  return OpenFile();
}

bool StudyRecord::Fail(int code) {
  if (told_ || !trouble_) return false;
  told_ = true;
  std::string file = "学習記録" + Quoted(path_);
  // The game plays on; the command line only reads, and says just what is wrong.
  bool game = access_ == Access::ReadWrite;
  std::string goOn = game ? "対戦はそのまま続けられます。" : "";
  int errorNumber = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
  if ((code & 0xff) == SQLITE_IOERR && (errorNumber == ENOSPC || errorNumber == EFBIG))
    code = SQLITE_FULL;
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      trouble_(file + "は、ほかのプログラムが使っているため使えません。" + goOn +
               (game ? "使えない間の記録は残りません。" : ""));
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      trouble_(file + "は読み取り専用のため、記録を書けません。" + goOn);
      break;
    case SQLITE_FULL:
      trouble_("ディスクがいっぱいのため、" + file + "に記録を書けません。" + goOn);
      break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      trouble_(file + (game ? "は壊れていて、脇に残すこともできません。" : "は壊れています。") +
               goOn);
      break;
    case SQLITE_CANTOPEN:
      // With its "-journal" or "-wal" beside it, a name must fit in SQLite's 512 bytes.
      if (path_.size() + 8 > 512)
        trouble_(file + "は場所の名前が長すぎるため使えません（SQLite の限りは 512 バイト）。" +
                 goOn);
      else
        trouble_(file + "を開けません（フォルダがないか、入れません）。" + goOn);
      break;
    default:
      trouble_(file + "を使えません（" + sqlite3_errstr(code) + "）。" + goOn);
  }
  return false;
}

bool StudyRecord::Transaction(const std::function<bool()>& body) {
  if (!Open(access_ == Access::ReadWrite)) return false;
  int rc = Statement(*this, kBegin).Step();
  if (rc != SQLITE_DONE) {
    if (!Damaged(rc)) return Fail(rc);
    match_.id = 0;
    SetAside();
    return false;
  }
  if (body()) {
    rc = Statement(*this, kCommit).Step();
    if (rc == SQLITE_DONE) return true;
  } else {
    rc = sqlite3_errcode(db_);
  }
  Statement(*this, kRollback).Step();
  if (Damaged(rc)) {
    match_.id = 0;  // its rows are in the damaged file
    SetAside();
    return false;
  }
  return Fail(rc);
}

std::vector<std::string> StudyRecord::Participants() const {
  std::vector<std::string> names{match_.nameA};
  if (!match_.nameB.empty() && match_.nameB != match_.nameA) names.push_back(match_.nameB);
  return names;
}

std::string StudyRecord::NameOf(Taker who) const {
  if (who == Taker::PlayerA) return match_.nameA;
  if (who == Taker::PlayerB) return match_.nameB;
  return "";
}

bool StudyRecord::AddToPoem(const std::string& name, int poem, int read, int taken, int other,
                            int tick, int wrong) {
  return Statement(*this, kAddToPoem)
             .Str(1, name)
             .Int(2, poem)
             .Int(3, read)
             .Int(4, taken)
             .Int(5, other)
             .Int(6, tick)
             .Int(7, wrong)
             .Step() == SQLITE_DONE;
}

bool StudyRecord::AddToSide(int side, int cards, int points, int takes, int tick) {
  return Statement(*this, side == 1 ? kAddToSideA : kAddToSideB)
             .Int(1, match_.id)
             .Int(2, cards)
             .Int(3, points)
             .Int(4, takes)
             .Int(5, tick)
             .Step() == SQLITE_DONE;
}

void StudyRecord::MatchStarted(const MatchSetup& setup) {
  match_ = {};
  match_.nameA = ToUtf8(setup.nameA);
  if (setup.twoPlayers) match_.nameB = ToUtf8(setup.nameB);
  match_.endedPosition = setup.firstPosition - 1;
  long long id = 0;
  Transaction([&] {
    Statement s(*this, kInsertMatch);
    s.Int(1, setup.quizForm).Int(2, setup.strength).Int(3, setup.twoPlayers ? 1 : 0);
    s.Str(4, match_.nameA);
    if (setup.twoPlayers)
      s.Str(5, match_.nameB);
    else
      s.Null(5);
    if (s.Step() != SQLITE_DONE) return false;
    id = sqlite3_last_insert_rowid(db_);
    return true;
  });
  match_.id = id;
}

void StudyRecord::CardTaken(Taker who, int position, int poem, int tick, int points) {
  if (match_.id == 0 || position <= match_.endedPosition) return;
  std::string taker = NameOf(who);
  // Someone took it; the same name on both sides is one player.
  bool took = Transaction([&] {
    Statement s(*this, kInsertReading);
    s.Int(1, match_.id).Int(2, position).Int(3, poem).Int(4, static_cast<int>(who));
    s.Int(5, tick).Int(6, points);
    if (s.Step() != SQLITE_DONE) return false;
    if (who != Taker::Computer && !AddToSide(static_cast<int>(who), 1, points, 1, tick))
      return false;
    for (const std::string& name : Participants()) {
      bool mine = name == taker;
      if (!AddToPoem(name, poem, 1, mine ? 1 : 0, mine ? 0 : 1, mine ? tick : 0, 0))
        return false;
    }
    return true;
  });
  // Written or not, this reading's end is accounted for: it is not written twice.
  (void)took;
  match_.endedPosition = position;
}

void StudyRecord::ReadingEnded(int position, int poem) {
  if (match_.id == 0 || position <= match_.endedPosition) return;
  Transaction([&] {
    Statement s(*this, kInsertReading);
    s.Int(1, match_.id).Int(2, position).Int(3, poem).Null(4).Null(5).Null(6);
    if (s.Step() != SQLITE_DONE) return false;
    for (const std::string& name : Participants())
      if (!AddToPoem(name, poem, 1, 0, 0, 0, 0)) return false;
    return true;
  });
  match_.endedPosition = position;
}

void StudyRecord::WrongTouch(Taker who, int position, int cardPoem, int readPoem) {
  if (match_.id == 0 || who == Taker::Computer) return;
  Transaction([&] {
    Statement s(*this, kInsertWrong);
    s.Int(1, match_.id).Int(2, position).Int(3, static_cast<int>(who)).Int(4, cardPoem);
    if (readPoem > 0)
      s.Int(5, readPoem);
    else
      s.Null(5);
    if (s.Step() != SQLITE_DONE) return false;
    return AddToSide(static_cast<int>(who), -1, -10, 0, 0) &&
           AddToPoem(NameOf(who), cardPoem, 0, 0, 0, 0, 1);
  });
}

void StudyRecord::MatchEnded() {
  if (match_.id == 0) return;
  Transaction([&] { return Statement(*this, kEndMatch).Int(1, match_.id).Step() == SQLITE_DONE; });
  match_.id = 0;
}

bool StudyRecord::WeakPractice() {
  if (!Open(false)) return weakPractice_;
  Statement s(*this, kGetOption);
  s.Str(1, kWeakPracticeOption);
  if (ReadRows(s)) weakPractice_ = s.Column(0) != 0;
  return weakPractice_;
}

void StudyRecord::SetWeakPractice(bool on) {
  weakPractice_ = on;  // kept for the run even when the file cannot keep it
  if (access_ == Access::ReadOnly) return;
  Transaction([&] {
    return Statement(*this, kSetOption).Str(1, kWeakPracticeOption).Int(2, on).Step() ==
           SQLITE_DONE;
  });
}

bool StudyRecord::ReadRows(Statement& s) {
  int rc = s.Step();
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  if (Damaged(rc) && access_ == Access::ReadWrite) {
    match_.id = 0;
    SetAside();
  } else {
    Fail(rc);
  }
  return false;
}

std::vector<Text> StudyRecord::Players() {
  std::vector<Text> names;
  if (!Open(false)) return names;
  Statement s(*this, kPlayers);
  while (ReadRows(s)) names.push_back(sj(s.ColumnText(0)));
  return names;
}

PoemHistories StudyRecord::HistoriesOf(const Text& name) {
  PoemHistories h;
  if (!Open(false)) return h;
  Statement s(*this, kHistories);
  s.Str(1, ToUtf8(name));
  while (ReadRows(s)) {
    long long poem = s.Column(0);
    if (poem < 1 || poem > 100) continue;
    PoemHistory& p = h[static_cast<int>(poem)];
    p.read = static_cast<int>(s.Column(1));
    p.taken = static_cast<int>(s.Column(2));
    p.other = static_cast<int>(s.Column(3));
    p.tickSum = s.Column(4);
    p.wrong = static_cast<int>(s.Column(5));
  }
  return h;
}

std::vector<MatchProgress> StudyRecord::ProgressOf(const Text& name) {
  std::vector<MatchProgress> out;
  if (!Open(false)) return out;
  Statement s(*this, kProgress);
  s.Str(1, ToUtf8(name));
  while (ReadRows(s))
    out.push_back({static_cast<int>(s.Column(0)), static_cast<int>(s.Column(1)),
                   static_cast<int>(s.Column(2)), s.Column(3)});
  return out;
}

namespace {

std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string StudyCsv(const std::vector<std::pair<Text, PoemHistories>>& players) {
  std::string out = "player,poem,read,taken,other,mean_tick,wrong\n";
  for (const auto& [name, histories] : players) {
    std::string field = CsvField(ToUtf8(name));
    for (int p = 1; p <= 100; ++p) {
      const PoemHistory& h = histories[p];
      char mean[32] = "";
      if (h.taken > 0) std::snprintf(mean, sizeof mean, "%.2f", MeanTick(h));
      out += field + "," + std::to_string(p) + "," + std::to_string(h.read) + "," +
             std::to_string(h.taken) + "," + std::to_string(h.other) + "," + mean + "," +
             std::to_string(h.wrong) + "\n";
    }
  }
  return out;
}
