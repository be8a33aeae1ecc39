// The study record is read for what the file holds. Its version comes from its tables and
// columns, not its label alone: a record labelled wrongly (by another program, by hand) is
// used and labelled right, and a file of no version is left alone, told the same way in the
// game and on the command line. Its numbers are printed as they are stored.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/study_record.h"
#include "tests/records/study_record_queries.h"

namespace fs = std::filesystem;

namespace {

class StudyRecordContentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("study-contents-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "学習記録.db").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A record of this version, of one match: 業平 takes poems 7 and 9.
  void MakeRecord() {
    StudyRecord r(path_, {});
    MatchSetup setup;
    setup.nameA = sj("業平");
    r.MatchStarted(setup);
    r.CardTaken(Taker::PlayerA, 1, 7, 12, 19, 1200);
    r.CardTaken(Taker::PlayerA, 2, 9, 30, 10, 3000);
    r.MatchEnded();
  }
  void Run(const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  }
  long long Query(const std::string& sql) const { return QueryNumber(path_, sql); }

  fs::path folder_;
  std::string path_;
};

TEST_F(StudyRecordContentsTest, AWrongLabelIsReadPastAndPutRight) {
  const fs::path v1 = fs::path(UTA_RECORD_FIXTURES) / "study_record_v1.db";
  struct Case {
    const char* name;
    bool first;  // the first version's fixture, else a record of this version
    int label;
  } cases[] = {
      {"this version labelled 0", false, 0},   {"this version labelled -1", false, -1},
      {"this version labelled -9", false, -9}, {"this version labelled 1", false, 1},
      {"this version labelled 2", false, 2},   {"first version labelled 0", true, 0},
      {"first version labelled 2", true, 2},   {"first version labelled 3", true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    if (c.first)
      fs::copy_file(v1, path_);
    else
      MakeRecord();
    Run("PRAGMA user_version=" + std::to_string(c.label));
    const long long readings = Query("SELECT count(*) FROM readings");
    ASSERT_GT(readings, 0);
    const std::string before = FileBytes(path_);
    // Read only (the command line): every reading read, the file left as it was.
    {
      std::vector<std::string> told;
      StudyRecord r(path_, [&](const std::string& m) { told.push_back(m); },
                    StudyRecord::Access::ReadOnly);
      long long lines = 0;
      EXPECT_TRUE(r.ForEachReading([&](const ReadingLine&) { ++lines; }));
      EXPECT_EQ(lines, readings);
      EXPECT_EQ(r.Players().empty(), false);
      EXPECT_TRUE(told.empty()) << told.front();
    }
    EXPECT_TRUE(FileBytes(path_) == before);
    // The game: used, relabelled, and recording on.
    {
      std::vector<std::string> told;
      StudyRecord r(path_, [&](const std::string& m) { told.push_back(m); });
      EXPECT_TRUE(r.IsOpen());
      EXPECT_TRUE(told.empty()) << told.front();
      MatchSetup setup;
      setup.nameA = sj("業平");
      r.MatchStarted(setup);
      r.CardTaken(Taker::PlayerA, 1, 1, 3, 20, 1500);
      EXPECT_TRUE(told.empty()) << told.front();
    }
    EXPECT_EQ(Query("PRAGMA user_version"), StudyRecord::kSchemaVersion);
    EXPECT_EQ(Query("SELECT count(*) FROM readings"), readings + 1);
    EXPECT_EQ(Query("SELECT count(*) FROM memory WHERE poem = 1"), 1);
  }
}

TEST_F(StudyRecordContentsTest, AFileOfNoVersionIsLeftAloneAndToldAlike) {
  struct Case {
    const char* name;
    const char* change;
  } cases[] = {
      {"this version without its memory", "DROP TABLE memory"},
      {"first version with a later version's table",
       "CREATE TABLE memory(player TEXT, poem INTEGER)"},
      {"another program's database", "CREATE TABLE notes(body TEXT)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    if (std::string(c.name).find("first") == 0)
      fs::copy_file(fs::path(UTA_RECORD_FIXTURES) / "study_record_v1.db", path_);
    else if (std::string(c.name).find("this") == 0)
      MakeRecord();
    Run(c.change);
    const std::string before = FileBytes(path_);
    std::vector<std::string> said;
    for (auto access : {StudyRecord::Access::ReadOnly, StudyRecord::Access::ReadWrite}) {
      std::vector<std::string> told;
      StudyRecord r(path_, [&](const std::string& m) { told.push_back(m); }, access);
      EXPECT_FALSE(r.IsOpen());
      EXPECT_FALSE(r.ForEachReading([](const ReadingLine&) {}));
      MatchSetup setup;
      r.MatchStarted(setup);
      r.CardTaken(Taker::PlayerA, 1, 1, 3, 20, 1500);
      ASSERT_EQ(told.size(), 1u);
      EXPECT_NE(told[0].find(path_), std::string::npos) << told[0];
      EXPECT_NE(told[0].find("学習記録の形をしていません"), std::string::npos) << told[0];
      said.push_back(told[0]);
    }
    // The game's message adds only that the match goes on.
    EXPECT_EQ(said[1], said[0] + "対戦はそのまま続けられます。");
    EXPECT_TRUE(FileBytes(path_) == before);
    EXPECT_FALSE(fs::exists(path_ + "-wal"));
  }
}

TEST_F(StudyRecordContentsTest, NumbersArePrintedAsStored) {
  MakeRecord();
  const std::string big = "9223372036854775807";
  Run("UPDATE poem_days SET read = " + big + ", wrong = -" + big + " - 1 WHERE poem = 7");
  Run("UPDATE readings SET position = " + big + ", poem = 4294967298 WHERE poem = 9");
  StudyRecord r(path_, {}, StudyRecord::Access::ReadOnly);
  const std::string csv =
      StudyCsv({{sj("業平"), r.HistoriesOf(sj("業平"), StudyFilter()), r.MemoriesOf(sj("業平"))}});
  EXPECT_NE(csv.find("業平,7," + big + ",1,0,1200,-" + big.substr(0, big.size() - 1) + "8,"),
            std::string::npos)
      << csv;
  std::string lines;
  EXPECT_TRUE(r.ForEachReading([&](const ReadingLine& l) { lines += ReadingCsvLine(l); }));
  EXPECT_NE(lines.find(",plain,4294967298," + big + ",業平,"), std::string::npos) << lines;
}

}  // namespace
