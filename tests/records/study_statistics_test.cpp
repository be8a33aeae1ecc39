// The study record's second version: take times, the filters, the history by day, the
// confused pairs, the memory model after each outcome, the readings as CSV, and the upgrade
// of a first-version record made by the first version's code.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "records/study_history.h"
#include "records/study_record.h"
#include "tests/records/study_record_queries.h"

namespace fs = std::filesystem;

namespace {

// Local noon of a day of December 2026 (the days of the tests are the calendar's).
std::time_t Noon(int day, int hour = 12) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

class StudyStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("study2-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "学習記録.db").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::unique_ptr<StudyRecord> Open(StudyRecord::Access access = StudyRecord::Access::ReadWrite) {
    auto r = std::make_unique<StudyRecord>(
        path_, [this](const std::string& m) { told.push_back(m); }, access);
    r->SetClock([this] { return now; });
    return r;
  }

  static MatchSetup Setup(int strength, bool twoPlayers, int practice = 0, int form = 1) {
    MatchSetup s;
    s.quizForm = form;
    s.strength = strength;
    s.twoPlayers = twoPlayers;
    s.nameA = sj("業平");
    s.nameB = twoPlayers ? sj("小町") : Text();
    s.practice = practice;
    return s;
  }

  long long Query(const std::string& sql) const { return QueryNumber(path_, sql); }

  std::string Bytes(const std::string& path) const { return FileBytes(path); }

  fs::path folder_;
  std::string path_;
  std::time_t now = Noon(20);
  std::vector<std::string> told;
};

const Text kNarihira = sj("業平");

TEST_F(StudyStatisticsTest, TakesKeepTheirMillisecondsBesideTheTick) {
  auto r = Open();
  r->MatchStarted(Setup(1, false));
  // The same 4.95 s take, whatever the tick (開始 set the reading back to tick 1).
  r->CardTaken(Taker::PlayerA, 1, 7, 1, 24, 4950);
  r->CardTaken(Taker::PlayerA, 2, 8, 17, 10, 1050);
  r->CardTaken(Taker::Computer, 3, 9, 40, 5, 9000);
  EXPECT_EQ(Query("SELECT take_ms FROM readings WHERE poem = 7"), 4950);
  EXPECT_EQ(Query("SELECT tick FROM readings WHERE poem = 7"), 1);
  PoemHistories h = r->HistoriesOf(kNarihira, StudyFilter());
  EXPECT_EQ(h[7].timed, 1);
  EXPECT_DOUBLE_EQ(MeanSeconds(h[7]), 4.95);
  EXPECT_DOUBLE_EQ(MeanSeconds(h[8]), 1.05);
  EXPECT_EQ(h[9].timed, 0);  // the computer's take is no time of the player's
  std::vector<MatchRecord> m = r->MatchesOf(kNarihira, StudyFilter());
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].readings, 3);
  EXPECT_EQ(m[0].takes, 2);
  EXPECT_EQ(m[0].takeMsSum, 6000);
  EXPECT_FALSE(m[0].finished);
}

TEST_F(StudyStatisticsTest, EachFilterChoosesItsMatches) {
  auto r = Open();
  // Day 10: strength 1 against the computer; day 18: strength 6 two players, weak-poem
  // practice, form 3; day 20 (today): strength 1 against the computer, kimariji practice.
  now = Noon(10);
  r->MatchStarted(Setup(1, false));
  r->CardTaken(Taker::PlayerA, 1, 1, 5, 20, 1000);
  now = Noon(18);
  r->MatchStarted(Setup(6, true, 1, 3));
  r->CardTaken(Taker::PlayerA, 1, 2, 5, 20, 2000);
  r->WrongTouch(Taker::PlayerA, 2, 4, 3);
  r->CardTaken(Taker::PlayerB, 2, 3, 5, 20, 2500);
  now = Noon(20);
  r->MatchStarted(Setup(1, false, 2));
  r->PlayerPresent(Taker::PlayerA);
  r->CardTaken(Taker::Computer, 1, 5, 5, 20, 3000);
  auto readOf = [&](StudyFilter f) {
    PoemHistories h = r->HistoriesOf(kNarihira, f);
    std::string poems;
    for (int p = 1; p <= 100; ++p)
      if (h[p].read > 0 || h[p].wrong > 0) poems += std::to_string(p) + " ";
    return poems + "/ " + std::to_string(r->MatchesOf(kNarihira, f).size());
  };
  const struct {
    StudyFilter f;
    const char* poems;
  } cases[] = {
      {{}, "1 2 3 4 5 / 3"},
      {{1, 0, 0, -1, 0}, "1 5 / 2"},
      {{6, 0, 0, -1, 0}, "2 3 4 / 1"},
      {{0, 3, 0, -1, 0}, "2 3 4 / 1"},
      {{0, 0, 1, -1, 0}, "1 5 / 2"},
      {{0, 0, 2, -1, 0}, "2 3 4 / 1"},
      {{0, 0, 0, 0, 0}, "1 / 1"},
      {{0, 0, 0, 1, 0}, "2 3 4 / 1"},
      {{0, 0, 0, 2, 0}, "5 / 1"},
      {{0, 0, 0, -1, 7}, "2 3 4 5 / 2"},
      {{0, 0, 0, -1, 30}, "1 2 3 4 5 / 3"},
      {{0, 0, 0, -1, 1}, "5 / 1"},
      {{1, 0, 1, 2, 7}, "5 / 1"},
      {{6, 0, 1, -1, 0}, "/ 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(readOf(c.f), c.poems);
  // The wrong touch is on card 4 while poem 3 was read: a pair, in its match's filters only.
  std::vector<ConfusedPair> pairs = r->ConfusedPairsOf(kNarihira, {}, 20);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].readPoem, 3);
  EXPECT_EQ(pairs[0].cardPoem, 4);
  EXPECT_TRUE(r->ConfusedPairsOf(kNarihira, {1, 0, 0, -1, 0}, 20).empty());
  EXPECT_TRUE(r->ConfusedPairsOf(sj("小町"), {}, 20).empty());
}

// Seven days are today and the six before it: the eighth day back is outside.
TEST_F(StudyStatisticsTest, APeriodStartsOnItsFirstDayNotTheDayBefore) {
  auto r = Open();
  for (int day : {13, 14}) {
    now = Noon(day);
    r->MatchStarted(Setup(1, false));
    r->CardTaken(Taker::PlayerA, 1, day, 5, 20, 1000);
  }
  now = Noon(20);
  const StudyFilter week{0, 0, 0, -1, 7};
  PoemHistories h = r->HistoriesOf(kNarihira, week);
  EXPECT_EQ(h[13].read, 0);
  EXPECT_EQ(h[14].read, 1);
  EXPECT_EQ(r->MatchesOf(kNarihira, week).size(), 1u);
}

TEST_F(StudyStatisticsTest, ConfusedPairsComeMostFrequentFirst) {
  auto r = Open();
  r->MatchStarted(Setup(3, true));
  const int touches[][3] = {{1, 30, 31}, {2, 40, 41}, {3, 30, 31}, {4, 50, 51},
                            {5, 30, 31}, {6, 40, 41}, {7, 31, 30}};
  for (const auto& t : touches) r->WrongTouch(Taker::PlayerA, t[0], t[2], t[1]);
  r->WrongTouch(Taker::PlayerA, 8, 60, 0);  // during a decoy: no poem was read
  r->WrongTouch(Taker::PlayerB, 9, 30, 31);  // the other player's
  r->ReadingEnded(9, 31);  // kept with the first reading's end
  std::vector<ConfusedPair> pairs = r->ConfusedPairsOf(kNarihira, {}, 3);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0].readPoem, 30);
  EXPECT_EQ(pairs[0].cardPoem, 31);
  EXPECT_EQ(pairs[0].times, 3);
  EXPECT_EQ(pairs[1].readPoem, 40);
  EXPECT_EQ(pairs[1].times, 2);
  EXPECT_EQ(pairs[2].readPoem, 31);  // (31, 30) is a pair of its own; ties by poem number
  EXPECT_EQ(r->ConfusedPairsOf(sj("小町"), {}, 3).size(), 1u);
}

TEST_F(StudyStatisticsTest, EveryOutcomeReviewsThePoemAndNeverMetIsNew) {
  auto r = Open();
  r->MatchStarted(Setup(3, true));
  r->PlayerPresent(Taker::PlayerB);                   // B plays, a cursor moved
  r->CardTaken(Taker::PlayerA, 1, 11, 3, 20, 1200);   // A fast; B: taken by the other side
  r->CardTaken(Taker::PlayerA, 2, 12, 30, 5, 8000);   // A late
  r->WrongTouch(Taker::PlayerA, 3, 14, 13);           // A touches 14 while 13 is read
  r->CardTaken(Taker::PlayerA, 3, 13, 20, 10, 2000);  // ...then takes it: still Again
  r->ReadingEnded(4, 15);                             // nobody took it
  PoemMemories a = r->MemoriesOf(kNarihira), b = r->MemoriesOf(sj("小町"));
  auto stability = [](const PoemMemory& m) { return m.state.stability; };
  EXPECT_DOUBLE_EQ(stability(a[11]), FirstReview(Grade::Good).stability);
  EXPECT_DOUBLE_EQ(stability(a[12]), FirstReview(Grade::Hard).stability);
  EXPECT_DOUBLE_EQ(stability(a[13]), FirstReview(Grade::Again).stability);
  EXPECT_EQ(a[13].reviews, 1);  // one review for the reading, not two
  EXPECT_DOUBLE_EQ(stability(a[14]), FirstReview(Grade::Again).stability);
  EXPECT_DOUBLE_EQ(stability(a[15]), FirstReview(Grade::Again).stability);
  EXPECT_DOUBLE_EQ(stability(b[11]), FirstReview(Grade::Again).stability);
  EXPECT_FALSE(b[14].met);  // B touched nothing
  EXPECT_FALSE(a[50].met);
  EXPECT_EQ(a[11].lastDay, DayOfText("2026-12-20"));
  // Days later the model takes the elapsed time: three days on, poem 11 (S 3.17) is due.
  now = Noon(23);
  EXPECT_EQ(r->Today(), a[11].lastDay + 3);
  ReviewPlan plan = PlanReviews(a, r->Today());
  EXPECT_EQ(plan.due, 5);
  r->MatchStarted(Setup(3, false));
  r->CardTaken(Taker::PlayerA, 1, 11, 3, 20, 900);
  PoemMemory again = r->MemoriesOf(kNarihira)[11];
  EXPECT_NEAR(again.state.stability, NextReview(FirstReview(Grade::Good), 3, Grade::Good).stability,
              1e-9);
  EXPECT_EQ(again.reviews, 2);
}

TEST_F(StudyStatisticsTest, HistoryHasAPointAMatchWhileFewThenADay) {
  std::vector<MatchRecord> one = {{"2026-12-20 10:00:00", false, 4, 1, 1, 3000}};
  std::vector<HistoryPoint> p = HistoryPoints(one);
  ASSERT_EQ(p.size(), 1u);  // a single unfinished match draws its point
  EXPECT_EQ(p[0].when, "2026-12-20 10:00:00");
  EXPECT_DOUBLE_EQ(p[0].takenPercent, 25);
  EXPECT_DOUBLE_EQ(p[0].meanSeconds, 3);
  EXPECT_EQ(p[0].unfinished, 1);

  std::vector<MatchRecord> many;
  for (int d = 1; d <= 6; ++d)
    for (int k = 0; k < 2; ++k)
      many.push_back({"2026-12-0" + std::to_string(d) + " 1" + std::to_string(k) + ":00:00",
                      k == 0, 40, 5 * d, d == 6 ? 0 : 10, 20000});
  many.push_back({"2026-12-07 09:00:00", false, 0, 0, 0, 0});  // no reading ended: no point
  std::swap(many[0], many[5]);  // recorded out of time order (a clock set back): still by day
  p = HistoryPoints(many);
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[0].when, "2026-12-01");
  EXPECT_EQ(p[0].matches, 2);
  EXPECT_EQ(p[0].unfinished, 1);
  EXPECT_DOUBLE_EQ(p[0].takenPercent, 12.5);  // 10 of 80 readings
  EXPECT_DOUBLE_EQ(p[0].meanSeconds, 2);
  EXPECT_DOUBLE_EQ(p[5].takenPercent, 75);
  EXPECT_TRUE(std::isnan(p[5].meanSeconds));  // a first-version day: no times
}

TEST_F(StudyStatisticsTest, HistoryDrawsAPointAMatchUpToTheFewAndADayBeyond) {
  std::vector<MatchRecord> matches;
  for (int k = 0; k <= kFewMatches; ++k)
    matches.push_back({"2026-12-20 1" + std::to_string(k % 10) + ":0" + std::to_string(k / 10) +
                           ":00",
                       true, 10, 5, 5, 5000});
  EXPECT_EQ(HistoryPoints(matches).size(), 1u);
  matches.pop_back();
  EXPECT_EQ(HistoryPoints(matches).size(), static_cast<std::size_t>(kFewMatches));
}

// The kimariji practice's takes keep their time from the decisive syllable, a guess
// negative; the filtered histories give each player's mean per poem, and --readings prints
// them, while other takes leave the column empty.
TEST_F(StudyStatisticsTest, KimarijiTimesAreKeptShownPerPoemAndPrinted) {
  auto r = Open();
  now = Noon(20, 9);
  r->MatchStarted(Setup(3, true, kKimarijiPractice));
  r->CardTaken(Taker::PlayerA, 1, 7, 3, 25, 950, -250);   // a right guess
  r->CardTaken(Taker::PlayerB, 2, 7, 20, 12, 2900, 1150);  // B's take is B's
  r->CardTaken(Taker::Computer, 3, 8, 30, 17, 3100, 1000);
  r->CardTaken(Taker::PlayerA, 4, 8, 15, 20, 2000, 750);
  r->MatchEnded();
  r->MatchStarted(Setup(3, true, kKimarijiPractice));
  r->PlayerPresent(Taker::PlayerB);
  r->CardTaken(Taker::PlayerA, 1, 7, 8, 25, 1200, 150);
  r->ReadingEnded(2, 9);
  r->MatchStarted(Setup(3, false));
  r->CardTaken(Taker::PlayerA, 1, 7, 8, 20, 1200);  // a plain take: no kimariji time
  EXPECT_EQ(Query("SELECT count(*) FROM readings WHERE kimariji_ms IS NOT NULL"), 5);
  EXPECT_EQ(Query("SELECT kimariji_ms FROM readings WHERE match = 1 AND position = 1"), -250);

  PoemHistories a = r->HistoriesOf(kNarihira, StudyFilter());
  EXPECT_EQ(a[7].kimarijiTimed, 2);
  EXPECT_DOUBLE_EQ(MeanKimarijiSeconds(a[7]), -0.05);
  EXPECT_EQ(a[8].kimarijiTimed, 1) << "the computer's reaction is no time of the player's";
  EXPECT_DOUBLE_EQ(MeanKimarijiSeconds(a[8]), 0.75);
  EXPECT_EQ(a[9].kimarijiTimed, 0);
  PoemHistories b = r->HistoriesOf(sj("小町"), StudyFilter());
  EXPECT_EQ(b[7].kimarijiTimed, 1);
  EXPECT_DOUBLE_EQ(MeanKimarijiSeconds(b[7]), 1.15);
  StudyFilter plain;
  plain.practice = 0;
  EXPECT_EQ(r->HistoriesOf(kNarihira, plain)[7].kimarijiTimed, 0) << "the filters hold";

  std::vector<std::string> lines;
  r->ForEachReading([&](const ReadingLine& l) { lines.push_back(ReadingCsvLine(l)); });
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "1,2026-12-20T09:00:00,業平,小町,1,3,kimariji,7,1,業平,950,-250,0,0,0\n");
  EXPECT_EQ(lines[2], "1,2026-12-20T09:00:00,業平,小町,1,3,kimariji,8,3,computer,3100,1000,0,0,0\n");
  EXPECT_EQ(lines[5], "2,2026-12-20T09:00:00,業平,小町,1,3,kimariji,9,2,,,,0,0,0\n");
  EXPECT_EQ(lines[6], "3,2026-12-20T09:00:00,業平,,1,3,plain,7,1,業平,1200,,0,0,0\n");
}

TEST_F(StudyStatisticsTest, ReadingsAsCsvLines) {
  auto r = Open();
  now = Noon(20, 9);
  r->MatchStarted(Setup(4, true, 1, 2));
  r->WrongTouch(Taker::PlayerB, 1, 30, 7);
  r->WrongTouch(Taker::PlayerB, 1, 31, 7);
  r->CardTaken(Taker::PlayerA, 1, 7, 12, 19, 2345);
  r->CardTaken(Taker::Computer, 2, 9, 40, 5, 6000);
  r->ReadingEnded(3, 50);
  r->CardTaken(Taker::PlayerB, 4, 11, 10, 15, 1500);
  std::vector<std::string> lines;
  EXPECT_TRUE(r->ForEachReading([&](const ReadingLine& l) { lines.push_back(ReadingCsvLine(l)); }));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "1,2026-12-20T09:00:00,業平,小町,2,4,weak-poem,7,1,業平,2345,,0,2,0\n");
  EXPECT_EQ(lines[1], "1,2026-12-20T09:00:00,業平,小町,2,4,weak-poem,9,2,computer,6000,,0,0,0\n");
  EXPECT_EQ(lines[2], "1,2026-12-20T09:00:00,業平,小町,2,4,weak-poem,50,3,,,,0,0,0\n");
  EXPECT_EQ(lines[3], "1,2026-12-20T09:00:00,業平,小町,2,4,weak-poem,11,4,小町,1500,,0,0,0\n");
  EXPECT_EQ(std::string(kReadingsHeader),
            "match,started,player_a,player_b,form,strength,practice,poem,position,taken_by,"
            "take_ms,kimariji_ms,wrong_a,wrong_b,dead\n");
}

// The fixture was made by the first version's code: two matches of 業平, one with 小町
// (finished: takes of poems 7 and 3, the computer's of 9, poem 50 untaken, wrong touches on
// 3 while 9 was read and on 7 during a decoy), one against the computer cut short.
const char* const kVersion1 = UTA_RECORD_FIXTURES "/study_record_v1.db";

TEST_F(StudyStatisticsTest, AFirstVersionRecordIsUpgradedInPlaceKeepingEveryRow) {
  fs::copy_file(kVersion1, path_);
  EXPECT_EQ(Query("PRAGMA user_version"), 1);
  {
    auto r = Open();
    EXPECT_TRUE(r->IsOpen());
    EXPECT_TRUE(told.empty()) << told.front();
    EXPECT_TRUE(r->WeakPractice());
    PoemHistories a = r->HistoriesOf(kNarihira);
    EXPECT_EQ(a[9].read, 2);
    EXPECT_EQ(a[9].taken, 1);
    EXPECT_EQ(a[9].wrong, 1);
    // The filtered totals are made from the rows: the same numbers.
    PoemHistories f = r->HistoriesOf(kNarihira, StudyFilter());
    for (int p = 1; p <= 100; ++p) {
      EXPECT_EQ(f[p].read, a[p].read) << p;
      EXPECT_EQ(f[p].taken, a[p].taken) << p;
      EXPECT_EQ(f[p].other, a[p].other) << p;
      EXPECT_EQ(f[p].wrong, a[p].wrong) << p;
      EXPECT_EQ(f[p].tickSum, a[p].tickSum) << p;
      EXPECT_EQ(f[p].timed, 0);
    }
    std::vector<MatchRecord> m = r->MatchesOf(kNarihira, StudyFilter());
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].readings, 4);
    EXPECT_EQ(m[1].readings, 2);
    EXPECT_FALSE(m[1].finished);
    EXPECT_EQ(r->MatchesOf(kNarihira, {3, 0, 0, -1, 0}).size(), 1u);  // strength 3: the second
    EXPECT_EQ(r->ConfusedPairsOf(kNarihira, {}, 10).size(), 2u);
    // The memory is replayed: 7 taken (Good), 3 touched wrongly then missed (Again once).
    PoemMemories mem = r->MemoriesOf(kNarihira);
    EXPECT_DOUBLE_EQ(mem[7].state.stability, FirstReview(Grade::Good).stability);
    EXPECT_TRUE(mem[3].met);
    EXPECT_FALSE(mem[1].met);
    // Each reading is graded once for a player, a wrong touch with it included: 9 and 3 were
    // each read twice and touched wrongly once by 業平, in different readings but one.
    EXPECT_EQ(mem[9].reviews, 3);
    EXPECT_EQ(mem[3].reviews, 3);
    // The upgraded record goes on recording.
    r->MatchStarted(Setup(2, false));
    r->CardTaken(Taker::PlayerA, 1, 1, 3, 20, 1500);
  }
  EXPECT_EQ(Query("PRAGMA user_version"), StudyRecord::kSchemaVersion);
  EXPECT_EQ(Query("SELECT count(*) FROM readings"), 7);
  EXPECT_EQ(Query("SELECT count(*) FROM wrong_touches"), 3);
  EXPECT_EQ(Query("SELECT count(*) FROM matches"), 3);
  EXPECT_EQ(Query("SELECT count(*) FROM readings WHERE take_ms IS NOT NULL"), 1);
}

TEST_F(StudyStatisticsTest, AFailedUpgradeLeavesTheFirstVersionAsItWas) {
  fs::copy_file(kVersion1, path_);
  {
    // A step of the upgrade fails halfway (here a trigger refuses the readings count).
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE UPDATE ON matches BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  std::string before = Bytes(path_);
  {
    auto r = Open();
    EXPECT_FALSE(r->IsOpen());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(path_), std::string::npos);
    r->MatchStarted(Setup(2, false));  // the game plays on, told once
    r->CardTaken(Taker::PlayerA, 1, 1, 3, 20, 1500);
    EXPECT_EQ(told.size(), 1u);
  }
  EXPECT_EQ(Query("PRAGMA user_version"), 1);
  EXPECT_EQ(Query("SELECT count(*) FROM pragma_table_info('readings')"), 7);
  EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name = 'memory'"), 0);
  EXPECT_EQ(Query("SELECT count(*) FROM readings"), 6);
  EXPECT_TRUE(Bytes(path_) == before);
}

TEST_F(StudyStatisticsTest, AReaderUpgradesACopyAndLeavesTheFileAlone) {
  fs::copy_file(kVersion1, path_);
  std::string before = Bytes(path_);
  auto r = Open(StudyRecord::Access::ReadOnly);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(r->HistoriesOf(kNarihira, StudyFilter())[9].read, 2);
  int lines = 0;
  EXPECT_TRUE(r->ForEachReading([&](const ReadingLine& l) {
    ++lines;
    EXPECT_EQ(l.takeMs, -1);  // the first version kept no times
  }));
  EXPECT_EQ(lines, 6);
  r.reset();
  EXPECT_TRUE(Bytes(path_) == before);
}

}  // namespace

namespace {

class StudyUpgradeTest : public StudyStatisticsTest {};

// A record of the second version, made by stripping what the third added from one recorded
// now: the memory then has no lapses or grades, and the upgrade replays them.
TEST_F(StudyUpgradeTest, ASecondVersionRecordGainsLapsesAndLastGradesReplayed) {
  {
    auto r = Open();
    now = Noon(18);
    r->MatchStarted(Setup(3, false));
    r->CardTaken(Taker::PlayerA, 1, 7, 5, 20, 900);   // Good
    r->CardTaken(Taker::Computer, 2, 9, 40, 5, 6000);  // Again, a first answer
    r->MatchEnded();
    now = Noon(20);
    r->MatchStarted(Setup(3, false));
    r->CardTaken(Taker::Computer, 1, 7, 40, 5, 6000);  // Again once met: a lapse
    r->CardTaken(Taker::PlayerA, 2, 9, 30, 8, 4500);   // Hard
    r->MatchEnded();
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "ALTER TABLE memory DROP COLUMN lapses; "
                           "ALTER TABLE memory DROP COLUMN last_grade; "
                           "ALTER TABLE readings DROP COLUMN dead; PRAGMA user_version=2;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  auto r = Open();
  EXPECT_TRUE(told.empty()) << told.front();
  PoemMemories m = r->MemoriesOf(kNarihira);
  EXPECT_EQ(m[7].lapses, 1);
  EXPECT_EQ(m[7].lastGrade, static_cast<int>(Grade::Again));
  EXPECT_EQ(m[9].lapses, 0);
  EXPECT_EQ(m[9].lastGrade, static_cast<int>(Grade::Hard));
  EXPECT_EQ(m[9].reviews, 2);
  PoemMemory expected = AfterReview(AfterReview(PoemMemory(), m[9].lastDay - 2, Grade::Again),
                                    m[9].lastDay, Grade::Hard);
  EXPECT_DOUBLE_EQ(m[9].state.stability, expected.state.stability);
  r.reset();
  EXPECT_EQ(Query("PRAGMA user_version"), StudyRecord::kSchemaVersion);
  EXPECT_EQ(Query("SELECT count(*) FROM readings WHERE dead = 0"), 4);
}

}  // namespace
