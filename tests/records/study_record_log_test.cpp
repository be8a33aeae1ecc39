// The study record's write-ahead log stays small: bounded while the game runs, emptied at
// each match's end, and still safe when the game is killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "records/study_record.h"
#include "tests/records/study_record_queries.h"

namespace fs = std::filesystem;

namespace {

class StudyRecordLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("study-log-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "学習記録.db").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  static MatchSetup TwoPlayers() {
    MatchSetup s;
    s.twoPlayers = true;
    s.nameA = sj("業平");
    s.nameB = sj("小町");
    return s;
  }
  long long LogSize() const {
    std::error_code ec;
    auto size = fs::file_size(path_ + "-wal", ec);
    return ec ? 0 : static_cast<long long>(size);
  }
  long long Query(const std::string& sql) const { return QueryNumber(path_, sql); }

  fs::path folder_;
  std::string path_;
};

TEST_F(StudyRecordLogTest, TheLogIsBoundedWhileRecordingAndEmptiedAtEachMatchsEnd) {
  StudyRecord r(path_, {});
  long long most = 0;
  for (int match = 0; match < 16; ++match) {
    r.MatchStarted(TwoPlayers());
    for (int i = 1; i <= 40; ++i) {
      r.CardTaken(i % 2 ? Taker::PlayerA : Taker::PlayerB, i, i, i, 10, i * 100);
      r.WrongTouch(Taker::PlayerB, i, 100 - i, i);
      r.ReadingEnded(i, i);
      most = std::max(most, LogSize());
    }
    r.MatchEnded();
    EXPECT_EQ(LogSize(), 0) << "after match " << match;
  }
  EXPECT_LT(most, 600 * 1024);
  EXPECT_EQ(Query("SELECT count(*) FROM readings"), 16 * 40);
}

// kill -9 at random moments, a hundred times over one record: inside an event, a match's
// end, the copying of the log into the record, the cutting of the log. Every time the record
// is whole, holds every event acknowledged and at most the one being written, and its totals
// agree with its rows.
TEST_F(StudyRecordLogTest, AHundredKillsAtRandomMomentsLeaveTheRecordWhole) {
  const unsigned seed = static_cast<unsigned>(::time(nullptr));
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  long long acknowledged = 0;
  for (int kill = 1; kill <= 100; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      StudyRecord r(path_, {});
      for (;;) {
        r.MatchStarted(TwoPlayers());
        for (int i = 1; i <= 8; ++i) {
          r.CardTaken(i % 2 ? Taker::PlayerA : Taker::PlayerB, i, i, i, 10, i * 100);
          char done = 1;
          (void)!::write(pipeFds[1], &done, 1);  // this take is committed
        }
        r.MatchEnded();
      }
    }
    ::close(pipeFds[1]);
    // After some takes, and a little more: the moment falls anywhere in the work.
    const int takes = std::uniform_int_distribution<int>(0, 60)(random);
    char c;
    for (int n = 0; n < takes && ::read(pipeFds[0], &c, 1) == 1; ++n) ++acknowledged;
    const timespec pause{0, std::uniform_int_distribution<long>(0, 3'000'000)(random)};
    ::nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (ssize_t n; (n = ::read(pipeFds[0], &c, 1)) == 1;) ++acknowledged;
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (Query("SELECT count(*) FROM sqlite_schema WHERE name = 'readings'") != 1) {
      ASSERT_EQ(acknowledged, 0);  // killed before its first event was kept
      continue;
    }
    ASSERT_EQ(Query("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'"), 0);
    const long long readings = Query("SELECT count(*) FROM readings");
    ASSERT_GE(readings, acknowledged);
    ASSERT_LE(readings, acknowledged + 1);
    acknowledged = readings;  // the one being written, when it made it
    ASSERT_EQ(Query("SELECT sum(read) FROM poem_totals WHERE player = '業平'"), readings);
    ASSERT_EQ(Query("SELECT sum(taken) FROM poem_totals"), readings);
    ASSERT_EQ(Query("SELECT sum(taken) FROM poem_days"), readings);
  }
  std::vector<std::string> told;
  StudyRecord r(path_, [&](const std::string& m) { told.push_back(m); });
  EXPECT_TRUE(r.IsOpen());
  EXPECT_TRUE(told.empty()) << told.front();
}

}  // namespace
