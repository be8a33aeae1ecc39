// A record that was read-only for a while and is writable again records again: the log and
// shared-memory files SQLite made beside it while it was read-only do not keep it so.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "records/study_record.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

// Runs `body` in a child process as an ordinary user (root passes every permission check,
// so the trouble would not show); the child's exit status is the number of failures.
int AsOrdinaryUser(const fs::path& folder, int (*body)(const std::string&)) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(100);
    ::_exit(body((folder / "Data" / "学習記録.db").string()));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

int PlayOneTake(const std::string& path, std::string& said) {
  StudyRecord r(path, [&](const std::string& m) { said += m; });
  MatchSetup setup;
  setup.nameA = "A";
  r.MatchStarted(setup);
  r.CardTaken(Taker::PlayerA, 1, 7, 12, 19, 1200);
  r.MatchEnded();
  return r.IsOpen() ? 0 : 1;
}

long long Readings(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  long long n = -1;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM readings", -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    n = sqlite3_column_int64(s, 0);
  sqlite3_finalize(s);
  sqlite3_close(db);
  return n;
}

TEST(StudyRecordShm, RecordMadeWritableAgainRecordsAgain) {
  const fs::path folder = fs::temp_directory_path() / ("study-shm-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "Data");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown((folder / "Data").c_str(), kNobody, kNobody), 0);
  }
  const std::string path = (folder / "Data" / "学習記録.db").string();
  // Recorded once, then made read-only and played with.
  EXPECT_EQ(AsOrdinaryUser(folder, [](const std::string& p) {
              std::string said;
              return PlayOneTake(p, said);
            }),
            0);
  EXPECT_EQ(AsOrdinaryUser(folder, [](const std::string& p) {
              ::chmod(p.c_str(), 0444);
              std::string said;
              PlayOneTake(p, said);
              return said.find("読み取り専用") == std::string::npos ? 1 : 0;
            }),
            0);
  // Writable again: the next run records without a word.
  EXPECT_EQ(AsOrdinaryUser(folder, [](const std::string& p) {
              ::chmod(p.c_str(), 0644);
              std::string said;
              int failures = PlayOneTake(p, said);
              return failures + (said.empty() ? 0 : 2);
            }),
            0);
  EXPECT_EQ(Readings(path), 2);
  fs::remove_all(folder);
}

// A data folder the player cannot write, with no record in it yet: told as read-only, once,
// and the game plays on.
TEST(StudyRecordShm, AReadOnlyFolderIsToldAsReadOnly) {
  const fs::path folder =
      fs::temp_directory_path() / ("study-read-only-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "Data");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown((folder / "Data").c_str(), kNobody, kNobody), 0);
  }
  ::chmod((folder / "Data").c_str(), 0555);
  EXPECT_EQ(AsOrdinaryUser(folder, [](const std::string& p) {
              std::string said;
              PlayOneTake(p, said);
              const bool once = said.find("学習記録「") == said.rfind("学習記録「");
              return (said.find("読み取り専用") == std::string::npos ? 1 : 0) +
                     (said.find("フォルダ") == std::string::npos ? 2 : 0) + (once ? 0 : 4) +
                     (said.find("入れません") == std::string::npos ? 0 : 8);
            }),
            0);
  EXPECT_FALSE(fs::exists(folder / "Data" / "学習記録.db"));
  ::chmod((folder / "Data").c_str(), 0755);
  fs::remove_all(folder);
}

}  // namespace
