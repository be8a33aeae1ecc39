// The study record against real database files: events in, rows out, and each trouble
// with the file.
#include "records/study_record.h"
#include "tests/records/study_record_queries.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own, named after the process and the test, with path_ as the
// record inside it. Tests send events to a StudyRecord from Open, then look at the outcome through
// the record, through Query and QueryText on a separate read-only connection, or through the raw
// bytes. Trouble messages gather in told, so its size shows how often the player was told.
class StudyRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("study-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process number may have left, since old rows would
    // upset the counts.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "Data");
    path_ = (folder_ / "Data" / "学習記録.db").string();
  }
  // Gives write permission back first, as the read-only test takes it away. When there is no file
  // the call fails and that is ignored.
  void TearDown() override {
    ::chmod(path_.c_str(), 0644);
    fs::remove_all(folder_);
  }

  // A record whose every trouble message is kept.
  std::unique_ptr<StudyRecord> Open(StudyRecord::Access access = StudyRecord::Access::ReadWrite) {
    // The callback holds a pointer to the fixture, so the record must be gone before the test
    // object is.
    return std::make_unique<StudyRecord>(
        path_, [this](const std::string& m) { told.push_back(m); }, access);
  }

  static MatchSetup Setup(bool twoPlayers) {
    MatchSetup s;
    s.quizForm = 2;
    s.strength = 4;
    s.twoPlayers = twoPlayers;
    s.nameA = sj("業平");
    s.nameB = twoPlayers ? sj("小町") : Text();
    return s;
  }

  // One match of four readings: A takes poem 7 at tick 12, the computer poem 9 at tick 45
  // after A touched poem 3's card, B takes poem 7 again... (see the expectations).
  static void PlaySmallMatch(StudyRecord& r) {
    r.MatchStarted(Setup(true));
    r.CardTaken(Taker::PlayerA, 1, 7, 12, 19, 12 * 100);
    r.ReadingEnded(1, 7);  // after its take: not a second reading
    r.WrongTouch(Taker::PlayerA, 2, 3, 9);
    r.CardTaken(Taker::Computer, 2, 9, 45, 2, 45 * 100);
    r.ReadingEnded(2, 9);
    // A 0 as the poem being read is stored as NULL in read_poem.
    r.WrongTouch(Taker::PlayerB, 3, 7, 0);  // during a decoy
    r.CardTaken(Taker::PlayerB, 3, 3, 20, 15, 20 * 100);
    r.ReadingEnded(3, 3);
    r.ReadingEnded(4, 50);  // ended without a take
    r.MatchEnded();
  }

  std::string Bytes(const std::string& path) const { return FileBytes(path); }

  long long Query(const std::string& sql) const { return QueryNumber(path_, sql); }

  std::string QueryText(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    // Also what comes back when the file cannot be opened or the query does not compile, so a
    // failed query shows up as a wrong value.
    std::string v = "(no row)";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      v = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // The column text belongs to the statement and is gone after this call; v already holds a
    // copy.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return v;
  }

  fs::path folder_;
  std::string path_;
  std::vector<std::string> told;
};

TEST_F(StudyRecordTest, EventsInRowsOutAndKeptAcrossOpenings) {
  {
    // The inner block closes this record, so the checks after it see what a new opening finds in
    // the file.
    auto r = Open();
    EXPECT_FALSE(fs::exists(path_));  // made by the first event
    PlaySmallMatch(*r);
    EXPECT_TRUE(r->IsOpen());
  }
  auto r = Open();
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(r->Players(), (std::vector<Text>{sj("小町"), sj("業平")}));

  PoemHistories a = r->HistoriesOf(sj("業平"));
  // The take counted the reading, and the ReadingEnded after it added nothing.
  EXPECT_EQ(a[7].read, 1);
  EXPECT_EQ(a[7].taken, 1);
  EXPECT_EQ(a[7].tickSum, 12);
  EXPECT_EQ(a[9].other, 1);
  EXPECT_EQ(a[3].wrong, 1);  // the card touched, not the poem read
  // B took poem 3, which counts as "other" for A; the computer's take of poem 9 counts the same
  // way.
  EXPECT_EQ(a[3].other, 1);
  EXPECT_EQ(a[50].read, 1);
  EXPECT_EQ(a[50].taken + a[50].other, 0);
  PoemHistories b = r->HistoriesOf(sj("小町"));
  EXPECT_EQ(b[3].taken, 1);
  EXPECT_EQ(b[7].wrong, 1);
  EXPECT_EQ(b[7].other, 1);

  std::vector<MatchProgress> pa = r->ProgressOf(sj("業平"));
  ASSERT_EQ(pa.size(), 1u);
  EXPECT_EQ(pa[0].points, 19 - 10);  // the take, less one wrong touch
  EXPECT_EQ(pa[0].cards, 0);
  EXPECT_EQ(pa[0].takes, 1);
  std::vector<MatchProgress> pb = r->ProgressOf(sj("小町"));
  ASSERT_EQ(pb.size(), 1u);
  // B's take of 15 less 10 for the touch during the decoy.
  EXPECT_EQ(pb[0].points, 5);

  // The raw rows: four readings, two wrong touches, one kept with no poem read (a decoy).
  EXPECT_EQ(Query("SELECT count(*) FROM readings"), 4);
  EXPECT_EQ(Query("SELECT count(*) FROM wrong_touches WHERE read_poem IS NULL"), 1);
  // Packs two columns into one number: form 2 and strength 4 give 24.
  EXPECT_EQ(Query("SELECT quiz_form * 10 + strength FROM matches"), 24);
  EXPECT_EQ(Query("PRAGMA user_version"), StudyRecord::kSchemaVersion);
  EXPECT_EQ(QueryText("PRAGMA journal_mode"), "wal");
}

TEST_F(StudyRecordTest, ARecordDeeperThanSqliteNamesIsKeptInTheCurrentFolder) {
  // SQLite writes a name out in at most 512 bytes; the game's start folder may be longer.
  fs::path deep = folder_;
  // The name is twelve characters of three bytes in UTF-8, so twelve levels add over 432 bytes;
  // the assertion below makes sure that the whole path passes 512.
  for (int i = 0; i < 12; ++i) deep /= "とても長いフォルダの名前" + std::to_string(i);
  fs::create_directories(deep / "Data");
  // Open and the query helpers follow path_, while folder_ stays the top folder, so the clean-up
  // still removes the whole tree.
  path_ = (deep / "Data" / "学習記録.db").string();
  ASSERT_GT(path_.size(), 512u);
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process. It is set back before the checks, so later
  // tests do not start in a folder that has been removed.
  fs::current_path(deep);
  {
    auto r = Open();
    PlaySmallMatch(*r);
  }
  auto r = Open();
  PoemHistories a = r->HistoriesOf(sj("業平"));
  fs::current_path(before);
  // told.front() runs only when the check fails, that is when there is a message to show.
  EXPECT_TRUE(told.empty()) << told.front();
  EXPECT_EQ(a[7].taken, 1);
  EXPECT_EQ(a[9].other, 1);
  EXPECT_TRUE(fs::exists(path_));
}

TEST_F(StudyRecordTest, AnUnfinishedMatchKeepsItsReadingsButIsNoProgressPoint) {
  auto r = Open();
  r->MatchStarted(Setup(false));
  r->CardTaken(Taker::PlayerA, 1, 11, 5, 22, 5 * 100);
  r->ReadingEnded(1, 11);
  r->MatchStarted(Setup(false));  // a new game before the end
  r->PlayerPresent(Taker::PlayerA);
  r->CardTaken(Taker::Computer, 1, 12, 40, 5, 40 * 100);
  r->ReadingEnded(1, 12);
  r->MatchEnded();
  PoemHistories a = r->HistoriesOf(sj("業平"));
  EXPECT_EQ(a[11].taken, 1);
  EXPECT_EQ(a[12].other, 1);
  EXPECT_EQ(r->ProgressOf(sj("業平")).size(), 1u);
  // Against the computer there is no player B to credit.
  EXPECT_EQ(r->Players(), std::vector<Text>{sj("業平")});
}

TEST_F(StudyRecordTest, EventsOutsideAMatchAreNotRecorded) {
  auto r = Open();
  r->CardTaken(Taker::PlayerA, 1, 11, 5, 22, 5 * 100);
  r->ReadingEnded(1, 11);
  r->WrongTouch(Taker::PlayerA, 1, 3, 11);
  // Asking for the players does not make the file either, as the next line checks.
  EXPECT_TRUE(r->Players().empty());
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(StudyRecordTest, WeakPracticeSwitchIsKeptInTheRecord) {
  EXPECT_FALSE(Open()->WeakPractice());
  // The record lives until the end of the statement, so each line closes the file and the next one
  // must read the switch from it.
  Open()->SetWeakPractice(true);
  EXPECT_TRUE(Open()->WeakPractice());
  Open()->SetWeakPractice(false);
  EXPECT_FALSE(Open()->WeakPractice());
}

TEST_F(StudyRecordTest, NumberAndTextOptionsAreKeptUnderTheirNames) {
  EXPECT_EQ(Open()->IntOption("voice_volume", 80), 80);
  EXPECT_EQ(Open()->TextOption("voice_folder"), "");
  {
    auto r = Open();
    r->SetIntOption("voice_volume", 35);
    r->SetIntOption("read_aloud", 1);
    r->SetTextOption("voice_folder", "1e3");  // would be a number, were it kept bare
  }
  auto r = Open();
  EXPECT_EQ(r->IntOption("voice_volume", 80), 35);
  EXPECT_EQ(r->IntOption("read_aloud", 0), 1);
  EXPECT_EQ(r->TextOption("voice_folder"), "1e3");
  r->SetTextOption("voice_folder", "/声/録音 'a'; DROP TABLE options;--");
  EXPECT_EQ(Open()->TextOption("voice_folder"), "/声/録音 'a'; DROP TABLE options;--");
  EXPECT_EQ(Open()->IntOption("voice_folder", 7), 0);  // a text asked for as a number
  EXPECT_TRUE(told.empty());
}

// 画面に合わせる is off at first and kept apart from the practice switches.
TEST_F(StudyRecordTest, FitToScreenIsKeptInTheRecord) {
  EXPECT_FALSE(Open()->FitToScreen());
  Open()->SetFitToScreen(true);
  EXPECT_TRUE(Open()->FitToScreen());
  EXPECT_FALSE(Open()->WeakPractice());
  EXPECT_FALSE(Open()->KimarijiPractice());
  Open()->SetFitToScreen(false);
  EXPECT_FALSE(Open()->FitToScreen());
}

TEST_F(StudyRecordTest, CsvHasEveryPoemOfEveryPlayerInMillisecondsAndQuotesNames) {
  PoemHistories h;
  h[1] = {3, 2, 1, 25, 1, 2, 2501, 2, -301};  // two takes timed: 1250.5 ms; kimariji -150.5
  h[3] = {1, 1, 0, 9, 0, 0, 0};               // a first-version take: no time
  PoemMemories m;
  m[1] = AfterReview(PoemMemory(), DayNumber(2026, 12, 20), Grade::Good);
  std::string csv = StudyCsv({{sj("a,\"b\""), h, m}});
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = csv.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(csv.substr(at, end - at));
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[0],
            "player,poem,read,taken,other,mean_ms,wrong,mean_kimariji_ms,next_review");
  EXPECT_EQ(lines[1], "\"a,\"\"b\"\"\",1,3,2,1,1251,1,-151," +
                          DayText(DueDay(m[1])));
  EXPECT_EQ(lines[2], "\"a,\"\"b\"\"\",2,0,0,0,,0,,");  // never met: no mean, no review
  EXPECT_EQ(lines[3], "\"a,\"\"b\"\"\",3,1,1,0,,0,,");
  EXPECT_EQ(StudyCsv({}),
            "player,poem,read,taken,other,mean_ms,wrong,mean_kimariji_ms,next_review\n");
}

// ---- Trouble with the file ----

TEST_F(StudyRecordTest, DamagedFileIsSetAsideAndANewRecordBegins) {
  std::string garbage(4096, 'x');
  std::ofstream(path_, std::ios::binary) << garbage;
  // The log beside a damaged file has to move along with it; left in place it would lie next to
  // the new record under the matching name.
  std::ofstream(path_ + "-wal", std::ios::binary) << "not a log";
  std::ofstream(folder_ / "Data" / "記録.dat", std::ios::binary) << "kept";
  auto r = Open();
  // Opening is enough to find the damage: no event has been sent yet.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(path_), std::string::npos) << told[0];
  std::string aside = path_ + ".壊れ";
  EXPECT_NE(told[0].find(aside), std::string::npos) << told[0];
  EXPECT_EQ(Bytes(aside), garbage);
  EXPECT_EQ(Bytes(aside + "-wal"), "not a log");
  EXPECT_EQ(Bytes((folder_ / "Data" / "記録.dat").string()), "kept");
  PlaySmallMatch(*r);
  EXPECT_EQ(r->HistoriesOf(sj("業平"))[7].taken, 1);
  EXPECT_EQ(told.size(), 1u);

  // A second damaged file does not replace the first one set aside.
  r.reset();
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << std::string(4096, 'y');
  told.clear();
  // The record is closed again at once; opening it is what sets the file aside.
  Open();
  EXPECT_EQ(Bytes(aside), garbage);
  EXPECT_EQ(Bytes(path_ + ".壊れ2"), std::string(4096, 'y'));
}

TEST_F(StudyRecordTest, NewerSchemaIsNeitherReadNorChanged) {
  sqlite3* db = nullptr;
  sqlite3_open(path_.c_str(), &db);
  // The number must be above StudyRecord::kSchemaVersion for this test to mean anything, so raise
  // it if the schema ever gets that far.
  sqlite3_exec(db, "CREATE TABLE future(x); PRAGMA user_version=7;", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::string before = Bytes(path_);
  auto r = Open();
  EXPECT_FALSE(r->IsOpen());
  PlaySmallMatch(*r);
  r->SetWeakPractice(true);
  EXPECT_TRUE(r->Players().empty());
  // A whole match and a changed switch came after the refusal, and still there is one message.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(path_), std::string::npos);
  EXPECT_NE(told[0].find("新しい版"), std::string::npos) << told[0];
  r.reset();
  EXPECT_EQ(Bytes(path_), before);
  EXPECT_FALSE(fs::exists(path_ + "-wal"));
}

TEST_F(StudyRecordTest, ReadOnlyFileIsReadAndNotWritten) {
  {
    // Closing the last connection moves the log into the main file, so the bytes compared below
    // hold the whole match.
    auto r = Open();
    PlaySmallMatch(*r);
  }
  ::chmod(path_.c_str(), 0444);  // refused even for root, as the game's other files are
  std::string before = Bytes(path_);
  auto r = Open();
  EXPECT_EQ(r->HistoriesOf(sj("業平"))[7].taken, 1);
  PlaySmallMatch(*r);
  r->SetWeakPractice(true);
  // The change is held in memory, since the byte comparison at the end shows that it did not reach
  // the file.
  EXPECT_TRUE(r->WeakPractice());  // for this run
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("読み取り専用"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find(path_), std::string::npos);
  r.reset();
  EXPECT_EQ(Bytes(path_), before);
}

TEST_F(StudyRecordTest, LockedFileLosesOnlyTheEventsWhileLocked) {
  auto r = Open();
  // The match row is written before the lock is taken, so the take after the lock has a match to
  // belong to.
  r->MatchStarted(Setup(false));
  sqlite3* other = nullptr;
  sqlite3_open(path_.c_str(), &other);
  // In WAL mode this holds the write lock, so the record's own writes are refused until the COMMIT
  // below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  r->CardTaken(Taker::PlayerA, 1, 11, 5, 22, 5 * 100);
  r->CardTaken(Taker::PlayerA, 2, 12, 5, 22, 5 * 100);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("ほかのプログラム"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find(path_), std::string::npos);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  r->CardTaken(Taker::PlayerA, 3, 13, 5, 22, 5 * 100);
  PoemHistories a = r->HistoriesOf(sj("業平"));
  // The two refused takes are dropped, not saved up for later, and together they caused one
  // message.
  EXPECT_EQ(a[11].taken + a[12].taken, 0);
  EXPECT_EQ(a[13].taken, 1);
  EXPECT_EQ(told.size(), 1u);
}

// A write refused halfway through an event takes back the event's other rows, and the
// events after it are still recorded.
TEST_F(StudyRecordTest, AnEventRefusedHalfwayLeavesNoRowsAndTheNextIsRecorded) {
  auto r = Open();
  r->MatchStarted(Setup(false));
  r->CardTaken(Taker::PlayerA, 1, 8, 5, 20, 1000);  // the match is kept from here
  {
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON poem_totals "
                           "WHEN NEW.wrong > 0 BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  r->WrongTouch(Taker::PlayerA, 2, 3, 9);  // its wrong_touches row is written, then refused
  r->CardTaken(Taker::PlayerA, 2, 9, 5, 20, 1000);
  r->MatchEnded();
  r.reset();
  EXPECT_EQ(Query("SELECT count(*) FROM wrong_touches"), 0);
  EXPECT_EQ(Query("SELECT count(*) FROM readings"), 2);
  EXPECT_EQ(Query("SELECT finished FROM matches"), 1);
  EXPECT_EQ(told.size(), 1u);
}

// A child process whose files may grow by only a little stands for a full disk.
TEST_F(StudyRecordTest, FullDiskIsToldOnceAndTheRecordStaysWhole) {
  {
    // The record is closed before the fork, because an SQLite connection must not be carried into
    // a child process.
    auto r = Open();
    PlaySmallMatch(*r);
  }
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    // Starts at zero, so a missing log gives size 0 and the limit below becomes 8192 bytes. With
    // SIGXFSZ ignored, a write past the limit fails with an error instead of ending the child.
    struct stat st {};
    ::stat((path_ + "-wal").c_str(), &st);
    // The limit holds for this child and for each file it writes, so the parent's queries are not
    // affected.
    rlimit limit{static_cast<rlim_t>(std::max<off_t>(st.st_size, 8192)), RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string said;
    {
      // The inner block closes the record before the text is sent, so a message given while
      // closing would be counted too.
      StudyRecord r(path_, [&](const std::string& m) { said += m + "\n"; });
      r.MatchStarted(Setup(false));
      // 1 + i % 100 stays within poems 1 to 100: i = 99 gives 100 and i = 100 gives 1.
      for (int i = 1; i <= 400; ++i) r.CardTaken(Taker::PlayerA, i, 1 + i % 100, 5, 22, 5 * 100);
    }
    (void)!::write(pipeFds[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string said;
  char buffer[4096];
  // Reads until the child ends. This works because the parent has closed its own writing end;
  // otherwise the loop would wait for ever.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // Each message was given one line end by the child's callback, so this counts messages.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("ディスクがいっぱい"), std::string::npos) << said;
  // Whatever was committed is whole: the totals agree with the readings.
  EXPECT_EQ(QueryText("PRAGMA integrity_check"), "ok");
  // The player took part in both matches, so each reading adds one to the totals of that name. The
  // name is plain UTF-8 here, not sj().
  EXPECT_EQ(Query("SELECT sum(read) FROM poem_totals WHERE player = '業平'"),
            Query("SELECT count(*) FROM readings"));
}

// kill -9 in the middle of a stream of events loses at most the one being written.
TEST_F(StudyRecordTest, KilledMidMatchLosesAtMostTheEventBeingWritten) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    StudyRecord r(path_, {});
    // Has no end of its own: the child plays on until the parent kills it.
    for (int match = 0;; ++match) {
      r.MatchStarted(Setup(true));
      for (int i = 1; i <= 40; ++i) {
        r.CardTaken(i % 2 ? Taker::PlayerA : Taker::PlayerB, i, i, i, 10, i * 100);
        // Sent after CardTaken has returned, so the parent counts takes that must be in the file.
        char done = 1;
        (void)!::write(pipeFds[1], &done, 1);  // this take is committed
      }
      r.MatchEnded();
    }
  }
  ::close(pipeFds[1]);
  // With 40 takes a match, 300 falls in the eighth match, so the kill comes after several finished
  // matches and most likely inside another.
  long acknowledged = 0;
  char c;
  while (acknowledged < 300 && ::read(pipeFds[0], &c, 1) == 1) ++acknowledged;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Counts the bytes still in the pipe, for takes made between the last read above and the kill.
  for (ssize_t n; (n = ::read(pipeFds[0], &c, 1)) == 1;) ++acknowledged;
  ::close(pipeFds[0]);
  long long readings = Query("SELECT count(*) FROM readings");
  EXPECT_GE(readings, acknowledged);
  // One more is possible: a take committed just before the kill, whose byte was not sent.
  EXPECT_LE(readings, acknowledged + 1);
  // A is a player in each match, so A's read total grows with each reading, whoever takes the
  // card.
  EXPECT_EQ(Query("SELECT sum(read) FROM poem_totals WHERE player = '業平'"), readings);
  // The two players take every card here, so their takes add up to the readings; a half-written
  // event would break this.
  EXPECT_EQ(Query("SELECT sum(taken) FROM poem_totals"), readings);
  // This opening finds the log left by the killed process and has to take it in without a message.
  auto r = Open();
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(r->IsOpen());
}

TEST_F(StudyRecordTest, MissingDataFolderKeepsNoRecordAndSaysNothing) {
  // The fixture made this folder; the record must neither need it nor make it again.
  fs::remove_all(folder_ / "Data");
  auto r = Open();
  PlaySmallMatch(*r);
  EXPECT_FALSE(r->IsOpen());
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(fs::exists(folder_ / "Data"));
}

}  // namespace
