// Merging the results the record file holds at save time into the table being saved.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "records/file_io.h"
#include "records/ranking.h"

namespace {

// Equal name, points and date give equal results, since Hit follows from the points; passing
// another date makes it a different match.
Tseiseki Result(const char* name, int point, const char* date = "12/24 21:00") {
  Tseiseki r;
  r.Name = name;
  r.Point = point;
  r.Hit = point / 3;
  r.Miss = 1;
  r.DateText = date;
  return r;
}

TEST(MergeStoredResults, KeepsEveryResultOnceInPointOrder) {
  SeisekiTable ours, stored;
  ours[1] = Result("a", 50);
  ours[2] = Result("mine", 30);
  ours[2].Spare = 7;
  stored[1] = Result("a", 50);              // the same result: not doubled
  stored[2] = Result("theirs", 40);         // another copy's
  stored[3] = Result("a", 50, "12/25 09:00");  // same name and points, another match
  stored[4].Name = "..";                    // erased: no result
  // Two of the stored entries are new, "theirs" and the second "a"; the return value counts what
  // was added.
  EXPECT_EQ(MergeStoredResults(ours, stored), 2);
  const std::pair<const char*, int> expected[] = {{"a", 50}, {"a", 50}, {"theirs", 40}, {"mine", 30}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(ours[i].Name, expected[i - 1].first) << i;
    EXPECT_EQ(ours[i].Point, expected[i - 1].second) << i;
  }
  // The result "mine" moved from slot 2 to slot 4, but the 7 it stood beside did not move with it.
  EXPECT_EQ(ours[2].Spare, 7) << "a spare stays in its slot";
  EXPECT_TRUE(ours[5].Name.empty());
  EXPECT_EQ(MergeStoredResults(ours, stored), 0) << "merging again changes nothing";
}

TEST(MergeStoredResults, AFullTableKeepsTheBestHundred) {
  SeisekiTable ours, stored;
  // Points run from 198 in slot 1 down to 0 in slot 100. Once "best" is in front, slot 100 holds
  // the former slot 99 with 200 - 198 = 2.
  for (int i = 1; i <= 100; ++i) ours[i] = Result("ours", 200 - 2 * i);
  stored[1] = Result("best", 500);
  stored[2] = Result("worst", -5);
  MergeStoredResults(ours, stored);
  EXPECT_EQ(ours[1].Name, "best");
  EXPECT_EQ(ours[100].Point, 2) << "the lowest of ours fell off";
  for (int i = 1; i <= 100; ++i) EXPECT_NE(ours[i].Name, "worst");
}

// A second holder of the folder's lock waits until the first lets go.
TEST(WithFolderLock, CopiesTakeTheLockOneAfterTheOther) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("folder-lock-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string file = (dir / "記録.dat").string();
  // Tells the parent that the child holds the lock; without this signal the parent might take it
  // first and find no file.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    WithFolderLock(file, [&] {
      (void)!::write(ready[1], "x", 1);
      // Leaves the parent time to ask for the lock while it is held and before the text is
      // written, so a lock that does not hold would let it read nothing.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      std::ofstream(file) << "child";
    });
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  std::string seen;
  WithFolderLock(file, [&] { std::ifstream(file) >> seen; });
  EXPECT_EQ(seen, "child") << "read under the lock, after the other's write";
  ::waitpid(child, nullptr, 0);
  fs::remove_all(dir);
}

}  // namespace
