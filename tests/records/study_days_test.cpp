// The study record's days are the player's calendar days: a match is stamped with the local
// time, its takes count for the local day, and "today" and the periods begin at local
// midnight. The moments are close to midnight, where a day counted in UTC is another day in
// any zone but UTC; the test command runs these again under TZ=UTC, Asia/Tokyo and
// America/Los_Angeles (tests/CMakeLists.txt).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/study_record.h"

namespace fs = std::filesystem;

namespace {

struct Moment {
  int year, month, day, hour, minute;
};

std::time_t Local(const Moment& m) {
  std::tm t{};
  t.tm_year = m.year - 1900;
  t.tm_mon = m.month - 1;
  t.tm_mday = m.day;
  t.tm_hour = m.hour;
  t.tm_min = m.minute;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

std::string Stamp(const Moment& m) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:00", m.year, m.month, m.day,
                m.hour, m.minute);
  return text;
}

int Day(const Moment& m) { return DayNumber(m.year, m.month, m.day); }

// Run under a zone the system does not know, the C library quietly keeps to UTC, and every
// case would pass in UTC again: a zone named here must be the one in effect.
void ExpectTheZoneOfTheRun() {
  const char* zone = std::getenv("TZ");
  const struct {
    const char* name;
    long offset;  // seconds east of UTC in December
  } known[] = {{"UTC", 0}, {"Asia/Tokyo", 9 * 3600}, {"America/Los_Angeles", -8 * 3600}};
  for (const auto& k : known) {
    if (zone == nullptr || std::string(zone) != k.name) continue;
    std::time_t t = Local({2026, 12, 20, 12, 0});
    std::tm local{};
    localtime_r(&t, &local);
    ASSERT_EQ(local.tm_gmtoff, k.offset) << "is the zone " << zone << " installed (tzdata)?";
  }
}

class StudyDays : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("study-days-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    record_ = std::make_unique<StudyRecord>(
        (folder_ / "学習記録.db").string(), [this](const std::string& m) { told_.push_back(m); });
    record_->SetClock([this] { return now_; });
    ASSERT_NO_FATAL_FAILURE(ExpectTheZoneOfTheRun());
  }
  void TearDown() override {
    record_.reset();
    fs::remove_all(folder_);
    EXPECT_TRUE(told_.empty()) << told_.front();
  }

  // A match against the computer at that moment, in which the player takes the poem.
  void TakeAt(const Moment& m, int poem) {
    now_ = Local(m);
    MatchSetup s;
    s.quizForm = 1;
    s.strength = 3;
    s.nameA = sj("業平");
    record_->MatchStarted(s);
    record_->CardTaken(Taker::PlayerA, 1, poem, 5, 20, 1000);
    record_->MatchEnded();
  }
  // The poems read in the matches the filter keeps, as of that moment.
  std::string PoemsWithin(int periodDays, const Moment& today) {
    now_ = Local(today);
    StudyFilter filter;
    filter.periodDays = periodDays;
    PoemHistories h = record_->HistoriesOf(sj("業平"), filter);
    std::string poems;
    for (int p = 1; p <= 100; ++p)
      if (h[p].read > 0) poems += std::to_string(p) + " ";
    return poems;
  }

  std::unique_ptr<StudyRecord> record_;
  std::time_t now_ = 0;

 private:
  fs::path folder_;
  std::vector<std::string> told_;
};

TEST_F(StudyDays, AMatchIsStampedAndItsTakeCountedOnItsLocalDay) {
  const Moment moments[] = {
      {2026, 12, 20, 0, 30},  {2026, 12, 20, 12, 0}, {2026, 12, 20, 23, 30},
      {2026, 12, 31, 23, 59}, {2027, 1, 1, 0, 5},    {2026, 12, 1, 0, 1},
  };
  int poem = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(Stamp(m));
    ++poem;
    TakeAt(m, poem);
    EXPECT_EQ(record_->Today(), Day(m));
    std::vector<MatchRecord> matches = record_->MatchesOf(sj("業平"), StudyFilter());
    ASSERT_EQ(matches.size(), static_cast<std::size_t>(poem));
    EXPECT_EQ(matches.back().started, Stamp(m));
    PoemMemory memory = record_->MemoriesOf(sj("業平"))[poem];
    EXPECT_TRUE(memory.met);
    EXPECT_EQ(memory.lastDay, Day(m));
  }
}

// A period of n days is today and the n - 1 days before it, from local midnight to local
// midnight, early or late in the day it is asked.
TEST_F(StudyDays, APeriodRunsFromLocalMidnightToLocalMidnight) {
  TakeAt({2026, 12, 13, 23, 30}, 1);  // the eighth day back, late
  TakeAt({2026, 12, 14, 0, 30}, 2);   // the seventh day back, early
  TakeAt({2026, 12, 19, 23, 50}, 3);  // yesterday, late
  TakeAt({2026, 12, 20, 0, 10}, 4);   // today, early
  for (const Moment& today : {Moment{2026, 12, 20, 0, 20}, Moment{2026, 12, 20, 23, 40}}) {
    SCOPED_TRACE(Stamp(today));
    EXPECT_EQ(PoemsWithin(7, today), "2 3 4 ");
    EXPECT_EQ(PoemsWithin(1, today), "4 ");
    EXPECT_EQ(PoemsWithin(2, today), "3 4 ");
    EXPECT_EQ(PoemsWithin(0, today), "1 2 3 4 ");
  }
  // Past local midnight the week moves on by one day.
  EXPECT_EQ(PoemsWithin(7, {2026, 12, 21, 0, 5}), "3 4 ");
}

}  // namespace
