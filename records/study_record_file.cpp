// The study record's file: opening it, its trouble, setting a damaged one aside, and the
// transactions and reads the events and the statistics go through.
#include "records/study_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "records/file_io.h"
#include "records/long_file_names.h"
#include "records/study_record_sql.h"
#include "toolkit/translation.h"

namespace {

// Version 1 of the record (records/study_upgrade.cpp makes version 2 of it). Readings, takes and wrong touches are the record itself; the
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

// A writer holding the file makes an event wait this long at most: the reading goes on.
constexpr int kBusyWaitMs = 50;

// The log is copied into the record once it holds this many pages (512 KiB of 4 KiB
// pages, some thirty events), and cut back to at most this size when it starts again from
// its beginning, so that while the game runs it stays under about 600 KiB (a long read by
// another program can hold it longer). At each match's end it is emptied.
constexpr int kLogPages = 128;
constexpr int kLogBytes = 512 * 1024;

// A write-protected file is left alone even when the file system would let us write.
bool WriteProtected(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// A folder that is there and can be entered, but where no file can be made.
bool FolderIsReadOnly(const std::string& path) {
  const std::string folder = FolderOf(path);
  return ::access(folder.c_str(), X_OK) == 0 && ::access(folder.c_str(), W_OK) != 0 &&
         (errno == EACCES || errno == EROFS);
}

// A file that is no SQLite database at all is known before SQLite opens it, and so before
// SQLite, finding a log beside it, would take that log for its own and remove it.
// Opened without waiting, should a pipe have been put there since it was looked at.
bool PlainlyNoDatabase(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  char header[16] = {};
  struct stat st {};
  ssize_t got = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::read(fd, header, sizeof header) : 0;
  ::close(fd);
  return got > 0 && (got < 16 || std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16));
}

// SQLite gives the log and the shared-memory file it makes the record's permissions; made
// while the record was read-only, they would keep a later, writable record read-only for
// good. Ours to change only when they are ours, and only their write bits follow the
// record's.
void MendReadOnlyCompanions(const std::string& path) {
  struct stat record {};
  if (::stat(path.c_str(), &record) != 0 || (record.st_mode & S_IWUSR) == 0) return;
  for (const char* suffix : {"-wal", "-shm"}) {
    struct stat beside {};
    const std::string besidePath = path + suffix;
    if (::lstat(besidePath.c_str(), &beside) != 0 || !S_ISREG(beside.st_mode) ||
        beside.st_uid != ::geteuid() || (beside.st_mode & S_IWUSR) != 0)
      continue;
    ::chmod(besidePath.c_str(),
            (beside.st_mode | (record.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) & 07777);
  }
}

// A reader opening a record in write-ahead-log mode needs its log and shared-memory files
// beside it, and SQLite makes them when they are missing, even for a reader, and cannot
// remove them after. So when either is missing the reader reads a private copy instead
// (the record and its log, if there is one), and the play folder stays as it was found.
bool ReadingWouldMakeFiles(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  unsigned char header[20] = {};
  ssize_t got = ::pread(fd, header, sizeof header, 0);
  ::close(fd);
  // Bytes 18 and 19 of the header are the versions that write and read it: 2 for the log.
  bool logged = got == static_cast<ssize_t>(sizeof header) && (header[18] == 2 || header[19] == 2);
  std::error_code ec;
  return logged && (!std::filesystem::exists(path + "-wal", ec) ||
                    !std::filesystem::exists(path + "-shm", ec));
}

// The record and the files SQLite keeps beside it.
constexpr const char* kRecordFiles[] = {"", "-wal", "-shm", "-journal"};

}  // namespace

// The whole log copied into the record and the log cut to nothing: a clean point (a match's
// end, the game's). Nothing is lost if it cannot be done now (a reader is in the log): the
// log is only longer until the next time.
void StudyRecord::EmptyTheLog() {
  if (db_ != nullptr && access_ == Access::ReadWrite && !sqlite3_db_readonly(db_, "main"))
    sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void StudyRecord::Close() {
  for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
  statements_.clear();
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

bool StudyRecord::Open(bool create) {
  if (db_ != nullptr) return true;
  if (leftAlone_) return false;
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
  // A named pipe there would hold the game up for ever, a device would be written over.
  for (const char* suffix : kRecordFiles)
    if (std::string why = WhyNotAFile(path_ + suffix); !why.empty()) {
      if (!told_ && trouble_) {
        told_ = true;
        trouble_(Tr("Study record", "学習記録を使えません。") + why +
                 (access_ == Access::ReadWrite ? Tr("Study record", "対戦はそのまま続けられます。")
                                               : ""));
      }
      return false;
    }
  bool readOnly = access_ == Access::ReadOnly || WriteProtected(path_);
  if (!readOnly) MendReadOnlyCompanions(path_);
  if (PlainlyNoDatabase(path_)) {
    if (readOnly) return Fail(SQLITE_NOTADB);
    return SetAside();
  }
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = access_ == Access::ReadOnly && ReadingWouldMakeFiles(path_)
               ? OpenPrivateCopy()
               : sqlite3_open_v2(path_.c_str(), &db_, flags, LongFileNamesVfs());
  if (rc != SQLITE_OK) {
    Fail(rc);
    Close();
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyWaitMs);

  // The version first: a later version's record is neither read nor changed. Up to this
  // version, what the file holds decides, not its label, which another program (or a hand)
  // may have set to anything.
  int label = -1;
  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      label = sqlite3_column_int(s, 0);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(s);
  if (rc == SQLITE_OK && label > kSchemaVersion)
    return LeaveAlone(FillIn(Tr("Study record", "学習記録「%1」は、この版より新しい版の形式（%2）です。"),
                             {path_, std::to_string(label)}));
  int version = rc == SQLITE_OK ? HeldVersion(rc) : 0;
  if (rc == SQLITE_OK && version < 0)
    return LeaveAlone(FillIn(Tr("Study record", "学習記録「%1」は、学習記録の形をしていません"
                                                "（表や列が、どの版のものとも合いません）。"),
                             {path_}));
  if (rc == SQLITE_OK && !readOnly) {
    // Write-ahead log: an event is one small append, and a reader never blocks the game.
    rc = sqlite3_exec(db_,
                      ("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                       "PRAGMA wal_autocheckpoint=" + std::to_string(kLogPages) +
                       "; PRAGMA journal_size_limit=" + std::to_string(kLogBytes))
                          .c_str(),
                      nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && version < kSchemaVersion) rc = UpgradeInOneTransaction(version);
    if (rc == SQLITE_OK && version == kSchemaVersion && label != version)
      rc = sqlite3_exec(db_, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(),
                        nullptr, nullptr, nullptr);
  }
  bool copied = false;
  if (rc == SQLITE_OK && readOnly && access_ == Access::ReadOnly && version >= 1 &&
      version < kSchemaVersion) {
    // A reader of an earlier version's record reads an upgraded copy; the file is left as it is.
    rc = CopyIntoMemory();
    if (rc == SQLITE_OK) rc = UpgradeInOneTransaction(version);
    copied = true;
  }
  if (rc == SQLITE_OK && readOnly && !copied && version < kSchemaVersion) {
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

// A record this version cannot read is neither read nor changed, for the whole run.
bool StudyRecord::LeaveAlone(const std::string& why) {
  leftAlone_ = true;
  Close();
  if (!told_ && trouble_) {
    told_ = true;
    trouble_(why + Tr("Study record", "記録を読まず、書き換えもしません。") +
             (access_ == Access::ReadWrite ? Tr("Study record", "対戦はそのまま続けられます。") : ""));
  }
  return false;
}

// The whole upgrade or nothing of it: a step that fails leaves the earlier version as it was.
int StudyRecord::UpgradeInOneTransaction(int version) {
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  if (version < 1) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && !Upgrade(std::max(version, 1))) {
    rc = sqlite3_errcode(db_);
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) rc = SQLITE_ERROR;
  }
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(db_, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(),
                      nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc;
}

int StudyRecord::CopyIntoMemory() {
  sqlite3* copy = nullptr;
  int rc = sqlite3_open_v2(":memory:", &copy, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
    rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    if (backup) sqlite3_backup_finish(backup);
  }
  if (rc != SQLITE_OK) {
    sqlite3_close(copy);
    return rc;
  }
  sqlite3_close(db_);
  db_ = copy;
  sqlite3_extended_result_codes(db_, 1);
  return SQLITE_OK;
}

int StudyRecord::OpenPrivateCopy() {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string folder = (fs::temp_directory_path(ec) / "uta-garuta-record.XXXXXX").string();
  if (ec || ::mkdtemp(folder.data()) == nullptr) return SQLITE_CANTOPEN;
  const fs::path copy = fs::path(folder) / "record.db";
  int rc = SQLITE_OK;
  fs::copy_file(path_, copy, ec);
  if (!ec && fs::exists(path_ + "-wal", ec)) fs::copy_file(path_ + "-wal", copy.string() + "-wal", ec);
  if (ec) {
    rc = ec.value() == ENOSPC ? SQLITE_FULL : SQLITE_IOERR;
  } else {
    // Opened for writing, SQLite takes the copied log into the copy; then all of it is read
    // into memory, and the copy goes.
    rc = sqlite3_open_v2(copy.c_str(), &db_, SQLITE_OPEN_READWRITE, LongFileNamesVfs());
    if (rc == SQLITE_OK) rc = CopyIntoMemory();
  }
  fs::remove_all(folder, ec);
  return rc;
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
  // The log belongs to the damaged file: replayed into a new one it would damage that too.
  std::string aside = SetDamagedFileAside(path_, {"-wal", "-shm"});
  if (aside.empty()) return Fail(SQLITE_CORRUPT);
  if (!told_ && trouble_) {
    told_ = true;
    trouble_(FillIn(Tr("Study record", "学習記録「%1」は壊れていたので、「%2」と名前を変えて残し、"
                                       "新しい記録を始めました。"),
                    {path_, aside}));
  }
  return OpenFile();
}

bool StudyRecord::Fail(int code) {
  if (told_ || !trouble_) return false;
  told_ = true;
  // The game plays on; the command line only reads, and says just what is wrong.
  bool game = access_ == Access::ReadWrite;
  std::string goOn = game ? Tr("Study record", "対戦はそのまま続けられます。") : "";
  // A sentence about the record's file, %1, with another part as %2 where it has one.
  auto told = [this](const char* sentence, const std::string& other = {}) {
    return FillIn(Tr("Study record", sentence), {path_, other});
  };
  int errorNumber = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
  if ((code & 0xff) == SQLITE_IOERR && (errorNumber == ENOSPC || errorNumber == EFBIG))
    code = SQLITE_FULL;
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      trouble_(told(TrNoop("Study record", "学習記録「%1」は、ほかのプログラムが使っているため使えません。")) +
               goOn + (game ? Tr("Study record", "使えない間の記録は残りません。") : ""));
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      trouble_(told(TrNoop("Study record", "学習記録「%1」は読み取り専用のため、記録を書けません。")) + goOn);
      break;
    case SQLITE_FULL:
      trouble_(told(TrNoop("Study record", "ディスクがいっぱいのため、学習記録「%1」に記録を書けません。")) +
               goOn);
      break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      trouble_((game ? told(TrNoop("Study record", "学習記録「%1」は壊れていて、脇に残すこともできません。"))
                     : told(TrNoop("Study record", "学習記録「%1」は壊れています。"))) +
               goOn);
      break;
    case SQLITE_CANTOPEN:
      // With its "-journal" or "-wal" beside it, a name must fit in SQLite's 512 bytes.
      if (path_.size() + 8 > 512)
        trouble_(told(TrNoop("Study record", "学習記録「%1」は場所の名前が長すぎるため使えません"
                                             "（SQLite の限りは 512 バイト）。")) +
                 goOn);
      else if (FolderIsReadOnly(path_))
        trouble_(told(TrNoop("Study record", "学習記録「%1」は、フォルダ「%2」が読み取り専用のため、"
                                             "作れず記録を書けません。"),
                      FolderOf(path_)) +
                 goOn);
      else
        trouble_(told(TrNoop("Study record", "学習記録「%1」を開けません（フォルダがないか、入れません）。")) +
                 goOn);
      break;
    default:
      trouble_(told(TrNoop("Study record", "学習記録「%1」を使えません（%2）。"), sqlite3_errstr(code)) +
               goOn);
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
