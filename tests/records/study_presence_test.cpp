// Who played a recorded match: a player who never pressed a key nor touched a card is absent
// from it, and a match that never ended a reading is not kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/study_record.h"
#include "tests/records/study_record_queries.h"

namespace fs = std::filesystem;

namespace {

const Text kA = sj("業平");
const Text kB = sj("小町");

class StudyPresenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("presence-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "学習記録.db").string();
    record_ = std::make_unique<StudyRecord>(path_, [this](const std::string& m) { told_ += m; });
  }
  void TearDown() override {
    record_.reset();
    fs::remove_all(folder_);
  }

  static MatchSetup Setup(bool twoPlayers) {
    MatchSetup s;
    s.twoPlayers = twoPlayers;
    s.nameA = kA;
    s.nameB = twoPlayers ? kB : Text();
    return s;
  }
  long long Query(const std::string& sql) const { return QueryNumber(path_, sql); }
  int Met(const Text& name) {
    PoemMemories m = record_->MemoriesOf(name);
    int met = 0;
    for (int p = 1; p <= 100; ++p) met += m[p].met ? 1 : 0;
    return met;
  }

  fs::path folder_;
  std::string path_;
  std::string told_;
  std::unique_ptr<StudyRecord> record_;
};

// Four readings of a match with some of the players' doings; each case says what is kept.
TEST_F(StudyPresenceTest, OnlyThePlayersWhoPlayedAreInAMatch) {
  using Play = std::function<void(StudyRecord&)>;
  const Play computerTakesAll = [](StudyRecord& r) {
    for (int k = 1; k <= 4; ++k) r.CardTaken(Taker::Computer, k, 10 + k, 40, 5, 4000);
  };
  const struct {
    const char* what;
    bool twoPlayers;
    Play play;
    long long matches, twoPlayerMatches;
    const char* playerA;  // as the match row names side A
    int metA, metB;
  } cases[] = {
      {"a solo player who never touched", false, computerTakesAll, 0, 0, "", 0, 0},
      {"nobody of two touched", true, computerTakesAll, 0, 0, "", 0, 0},
      {"B never pressed a key: A against the computer", true,
       [](StudyRecord& r) {
         r.CardTaken(Taker::PlayerA, 1, 11, 5, 20, 900);
         for (int k = 2; k <= 4; ++k) r.CardTaken(Taker::Computer, k, 10 + k, 40, 5, 4000);
       },
       1, 0, "業平", 4, 0},
      {"A never touched: B against the computer, as side A", true,
       [](StudyRecord& r) {
         r.CardTaken(Taker::Computer, 1, 11, 40, 5, 4000);
         r.CardTaken(Taker::PlayerB, 2, 12, 5, 20, 900);
         r.WrongTouch(Taker::PlayerB, 3, 20, 13);
         r.CardTaken(Taker::Computer, 3, 13, 40, 5, 4000);
         r.ReadingEnded(4, 14);
       },
       1, 0, "小町", 0, 5},
      {"B came in at the third reading: both played, all four readings count", true,
       [](StudyRecord& r) {
         r.PlayerPresent(Taker::PlayerA);
         r.CardTaken(Taker::Computer, 1, 11, 40, 5, 4000);
         r.ReadingEnded(2, 12);
         r.PlayerPresent(Taker::PlayerB);
         r.CardTaken(Taker::PlayerB, 3, 13, 5, 20, 900);
         r.CardTaken(Taker::PlayerA, 4, 14, 5, 20, 900);
       },
       1, 1, "業平", 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    record_.reset();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    record_ = std::make_unique<StudyRecord>(path_, [this](const std::string& m) { told_ += m; });
    record_->MatchStarted(Setup(c.twoPlayers));
    c.play(*record_);
    record_->MatchEnded();
    EXPECT_EQ(std::max(0LL, Query("SELECT count(*) FROM matches")), c.matches);
    EXPECT_EQ(std::max(0LL, Query("SELECT count(*) FROM matches WHERE two_players")),
              c.twoPlayerMatches);
    EXPECT_EQ(std::max(0LL, Query("SELECT count(*) FROM readings")), c.matches * 4);
    EXPECT_EQ(Met(kA), c.metA);
    EXPECT_EQ(Met(kB), c.metB);
    if (c.matches > 0) {
      EXPECT_EQ(record_->MatchesOf(sj(c.playerA), StudyFilter()).size(), 1u);
      // Side A's takes are the takes of the player who stands as side A.
      EXPECT_EQ(Query("SELECT count(*) FROM readings WHERE taker = 2"), c.twoPlayerMatches);
    }
    std::vector<Text> players = record_->Players();
    EXPECT_EQ(players.size(), static_cast<std::size_t>((c.metA > 0) + (c.metB > 0)));
  }
  EXPECT_TRUE(told_.empty()) << told_;
}

// A lone player against the computer in the two-player mode: the match is filed as one
// against the computer, its per-day totals with it.
TEST_F(StudyPresenceTest, AnAbsentSecondPlayerMakesAMatchAgainstTheComputer) {
  record_->MatchStarted(Setup(true));
  record_->CardTaken(Taker::PlayerA, 1, 11, 5, 20, 900);
  record_->CardTaken(Taker::Computer, 2, 12, 40, 5, 4000);
  record_->WrongTouch(Taker::PlayerA, 3, 20, 13);
  record_->ReadingEnded(3, 13);
  record_->MatchEnded();
  StudyFilter computer, player;
  computer.opponent = 1;
  player.opponent = 2;
  PoemHistories vsComputer = record_->HistoriesOf(kA, computer);
  EXPECT_EQ(vsComputer[11].taken, 1);
  EXPECT_EQ(vsComputer[12].other, 1);
  EXPECT_EQ(vsComputer[20].wrong, 1);
  EXPECT_EQ(vsComputer[11].timed, 1);
  EXPECT_EQ(vsComputer[11].takeMsSum, 900);
  PoemHistories vsPlayer = record_->HistoriesOf(kA, player);
  for (int p = 1; p <= 100; ++p) EXPECT_EQ(vsPlayer[p].read + vsPlayer[p].wrong, 0) << p;
  EXPECT_EQ(record_->MatchesOf(kA, computer).size(), 1u);
  EXPECT_TRUE(record_->MatchesOf(kA, player).empty());
  EXPECT_TRUE(record_->MatchesOf(kB, StudyFilter()).empty());
  EXPECT_EQ(Query("SELECT count(*) FROM matches WHERE player_b IS NULL"), 1);
}

// 開始 and a new game before any reading ended, or a match that ends with none: nothing.
TEST_F(StudyPresenceTest, AMatchThatNeverEndedAReadingIsNotKept) {
  record_->MatchStarted(Setup(false));
  record_->WrongTouch(Taker::PlayerA, 1, 20, 13);
  record_->MatchStarted(Setup(false));  // a new game
  record_->MatchEnded();
  record_->MatchStarted(Setup(false));
  record_->PlayerPresent(Taker::PlayerA);
  record_.reset();  // the game ends
  EXPECT_FALSE(fs::exists(path_));
  record_ = std::make_unique<StudyRecord>(path_, [this](const std::string& m) { told_ += m; });
  // The wrong touch before the first reading's end is kept with it, once.
  record_->MatchStarted(Setup(false));
  record_->WrongTouch(Taker::PlayerA, 1, 20, 13);
  record_->CardTaken(Taker::PlayerA, 1, 13, 5, 20, 900);
  record_->MatchEnded();
  EXPECT_EQ(Query("SELECT count(*) FROM matches"), 1);
  EXPECT_EQ(Query("SELECT readings FROM matches"), 1);
  EXPECT_EQ(Query("SELECT count(*) FROM wrong_touches"), 1);
  EXPECT_EQ(Query("SELECT cards_a FROM matches"), 0);  // one take, one wrong touch
  PoemMemories m = record_->MemoriesOf(kA);
  EXPECT_EQ(m[13].reviews, 1);  // graded Again once for the reading
  EXPECT_EQ(m[13].lastGrade, static_cast<int>(Grade::Again));
  EXPECT_TRUE(told_.empty()) << told_;
}

}  // namespace
