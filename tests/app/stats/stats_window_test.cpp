// The study record as the player meets it: matches recorded through the window, the two
// menu items, the statistics window, trouble with the file, and `--stats`.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/stats/stats_window.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace fs = std::filesystem;

namespace {

class StudyWindowTest : public DealtGameTest {
 protected:
  int CurrentPoem() {
    return z().match.State().HudaNo[z().match.State().YomiNo[z().match.State().QuesNo]];
  }
  void Touch(int slot) {
    int col = (slot - 1) % 10, row = (slot - 1) / 10;
    tk::test::MouseDown(z().board.IG, col * z().board.CellW + z().board.CellW / 2,
                        row * z().board.CellH + z().board.CellH / 2);
  }
  // A slot still on the board that is not the one being read.
  int OtherSlot() {
    for (int s = 1; s <= 40; ++s)
      if (s != z().match.State().YomiNo[z().match.State().QuesNo] &&
          z().match.State().Torifuda[s] == 0)
        return s;
    return 0;
  }
  // Runs the reading timer until the reading tick reaches `tick`.
  void TickTo(int tick) {
    for (int i = 0; i < 200 && z().match.State().YomiTick < tick; ++i) z().timers.TimerP->Fire();
  }
  std::string Stats() { return RunProgram("--stats", status); }
  int status = -1;
};

TEST_F(StudyWindowTest, TakesAndWrongTouchesOfTheMatchAreRecorded) {
  z().side.BtnStartClick(nullptr);
  int first = CurrentPoem();
  int wrongSlot = OtherSlot();
  int wrongPoem = z().match.State().HudaNo[wrongSlot];
  TickTo(6);
  Touch(wrongSlot);
  Touch(z().match.State().YomiNo[z().match.State().QuesNo]);
  int second = CurrentPoem();
  Touch(z().match.State().YomiNo[z().match.State().QuesNo]);

  PoemHistories a = z().study.Study->HistoriesOf(z().options.NameA);
  EXPECT_EQ(a[first].read, 1);
  EXPECT_EQ(a[first].taken, 1);
  EXPECT_EQ(a[first].tickSum, 6);
  EXPECT_EQ(a[second].taken, 1);
  EXPECT_EQ(a[second].tickSum, 0);
  EXPECT_EQ(a[wrongPoem].wrong, 1);
  EXPECT_TRUE(tk::ShownBoxes().empty());
}

TEST_F(StudyWindowTest, StatisticsWindowShowsThePlayersPoemsAndProgress) {
  z().side.BtnStartClick(nullptr);
  int first = CurrentPoem();
  TickTo(20);
  for (int k = 1; k <= 40; ++k)
    Touch(z().match.State().YomiNo[z().match.State().QuesNo]);  // the whole match
  ASSERT_FALSE(z().match.State().Playing);

  z().study.StatsItem->Trigger();
  TStatsWindow* w = z().study.StatsWindow;
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(tk::test::IsShown(w));
  EXPECT_FALSE(tk::test::IsModal(w));
  EXPECT_TRUE(tk::test::IsOwnedWindow(w, &z()));
  EXPECT_EQ(U8(w->Caption()), "成績表");
  EXPECT_EQ(w->PlayerBox->Selected(), z().options.NameA);

  EXPECT_EQ(w->PoemTable->RowCount(), 100);
  EXPECT_EQ(U8(w->PoemTable->Headers()[1]), "上の句");
  EXPECT_EQ(U8(w->PoemTable->Headers()[5]), "平均の時間（秒）");
  EXPECT_EQ(U8(w->PoemTable->Headers()[10]), "次の復習");
  // Forty poems taken at once and sixty never met: none is due, the sixty new ones come
  // first, then the forty, due in three days (a first fast take: stability 3.17 days).
  EXPECT_EQ(w->PoemTable->SortColumn(), -1);
  EXPECT_EQ(w->PoemTable->CellText(0, 2), sj("0"));
  EXPECT_EQ(U8(w->PoemTable->CellText(0, 10)), "未習");
  EXPECT_EQ(w->PoemTable->CellText(60, 3), sj("1"));
  EXPECT_EQ(U8(w->PoemTable->CellText(60, 10)), DayText(z().study.Study->Today() + 3));
  EXPECT_EQ(U8(w->PoemTable->CellText(60, 5)).find("."), 1u);  // seconds, "0.0"
  bool firstListed = false;
  for (int r = 60; r < 100; ++r) firstListed |= w->PoemTable->CellText(r, 0) == IntText(first);
  EXPECT_TRUE(firstListed);

  w->PoemTable->ClickHeader(0);
  EXPECT_EQ(w->PoemTable->CellText(0, 0), sj("1"));
  EXPECT_EQ(U8(w->PoemTable->CellText(0, 1)), "秋の田の");
  w->PoemTable->ClickHeader(0);
  EXPECT_EQ(w->PoemTable->CellText(0, 0), sj("100"));
  // The verses sort by their recited kana, kanji or not: 逢ひ見ての (あいみての) first.
  w->PoemTable->ClickHeader(1);
  EXPECT_EQ(U8(w->PoemTable->CellText(0, 1)), "逢ひ見ての");
  EXPECT_EQ(U8(w->PoemTable->CellText(1, 1)), "秋風に");
  // The next review sorts by its date, the poems never met after every dated one.
  w->PoemTable->ClickHeader(10);
  EXPECT_EQ(U8(w->PoemTable->CellText(0, 10)), DayText(z().study.Study->Today() + 3));
  EXPECT_EQ(U8(w->PoemTable->CellText(99, 10)), "未習");

  // One finished match: one marked point on each line, at the match's time.
  ASSERT_EQ(w->Chart->PointCount(0), 1);
  EXPECT_TRUE(w->Chart->PointsMarked(0));
  EXPECT_DOUBLE_EQ(w->Chart->PointY(0, 0), 100);  // every reading taken
  ASSERT_EQ(w->Chart->PointCount(1), 1);
  EXPECT_LT(w->Chart->PointY(1, 0), 3.0);
  EXPECT_EQ(w->Chart->PointDay(0, 0), DayText(z().study.Study->Today()));
  EXPECT_EQ(U8(w->Chart->LineName(0)), "取った割合（％）");

  // Closing by the frame hides it; the menu item brings it back.
  w->Close();
  EXPECT_FALSE(tk::test::IsShown(w));
  z().study.StatsItem->Trigger();
  EXPECT_TRUE(tk::test::IsShown(w));
}

TEST_F(StudyWindowTest, AnOpenStatisticsWindowShowsTheMatchJustEnded) {
  z().study.StatsItem->Trigger();
  TStatsWindow* w = z().study.StatsWindow;
  EXPECT_EQ(U8(w->SummaryLabel->Caption()), "まだ記録がありません");
  EXPECT_EQ(w->Chart->PointCount(0), 0);
  z().side.BtnStartClick(nullptr);
  for (int k = 1; k <= 40; ++k) Touch(z().match.State().YomiNo[z().match.State().QuesNo]);
  EXPECT_EQ(w->Chart->PointCount(0), 1);
  EXPECT_EQ(w->PlayerBox->Selected(), z().options.NameA);
}

TEST_F(StudyWindowTest, DropDownChoosesAmongTheRecordedPlayers) {
  z().side.BtnStartClick(nullptr);
  Touch(z().match.State().YomiNo[z().match.State().QuesNo]);
  z().options.NameA = sj("定家");
  z().side.BtnHudaClick(nullptr);
  z().side.BtnStartClick(nullptr);
  Touch(z().match.State().YomiNo[z().match.State().QuesNo]);
  Touch(z().match.State().YomiNo[z().match.State().QuesNo]);
  z().options.NameB = sj("業平");  // a recorded name too: the window opens at player A's
  z().study.StatsItem->Trigger();
  TStatsWindow* w = z().study.StatsWindow;
  std::vector<Text> items = w->PlayerBox->Items();
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(w->PlayerBox->Selected(), sj("定家"));
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (items[i] == sj("業平")) w->PlayerBox->Choose(i);
  EXPECT_EQ(w->PlayerBox->Selected(), sj("業平"));
  int taken = 0;
  for (int r = 0; r < 100; ++r) taken += std::stoi(U8(w->PoemTable->CellText(r, 3)));
  EXPECT_EQ(taken, 1);
}

TEST_F(StudyWindowTest, WeakPracticeItemIsOffByDefaultAndKeptInTheRecord) {
  EXPECT_FALSE(z().study.WeakPractice);
  EXPECT_FALSE(z().study.WeakPracticeItem->Checked());
  // Nothing played, nothing kept: the record is made by the first event.
  EXPECT_FALSE(fs::exists(Folder() / "Data" / "学習記録.db"));
  z().BtnExitClick(nullptr);
  std::string settings = ReadFile("Data/ﾊﾟﾗﾒｰﾀ.dat");
  game.reset();
  Start();
  z().study.WeakPracticeItem->Trigger();
  EXPECT_TRUE(z().study.WeakPractice);
  EXPECT_TRUE(z().study.WeakPracticeItem->Checked());
  z().BtnExitClick(nullptr);
  game.reset();
  Start();
  EXPECT_TRUE(z().study.WeakPractice);
  EXPECT_TRUE(z().study.WeakPracticeItem->Checked());
  // The settings file keeps its format: the switch is not in it.
  z().BtnExitClick(nullptr);
  std::string after = ReadFile("Data/ﾊﾟﾗﾒｰﾀ.dat");
  EXPECT_EQ(std::count(after.begin(), after.end(), '\n'),
            std::count(settings.begin(), settings.end(), '\n'));
}

// As the learner measured it: a record with forty poems due, a hundred deals.
TEST_F(StudyWindowTest, WeakPracticeDealsTheDuePoemsFirst) {
  // Ten days ago: poems 1..40 taken by the computer (due again the next day), 41..80 taken
  // at once and taken again at once today (not due); 81..100 never met.
  std::time_t now = std::time(nullptr);
  z().study.Study->SetClock([now] { return now - 10 * 24 * 3600; });
  z().study.Study->MatchStarted(z().match.Setup());
  for (int p = 1; p <= 80; ++p)
    z().study.Study->CardTaken(p <= 40 ? Taker::Computer : Taker::PlayerA, p, p, 5, 20, 900);
  z().study.Study->SetClock({});
  z().study.Study->MatchStarted(z().match.Setup());
  for (int p = 41; p <= 80; ++p) z().study.Study->CardTaken(Taker::PlayerA, p - 40, p, 5, 20, 900);
  // Player B, new to the record, changes nothing: the deal follows player A's record.
  z().registration.N19Click(nullptr);
  z().registration.CBoxB->SetText(sj("式部"));
  tk::test::Click(z().registration.BBtnOK);
  int due = 0, deals = 100;
  z().study.WeakPracticeItem->Trigger();
  for (int d = 0; d < deals; ++d) {
    z().side.BtnHudaClick(nullptr);
    for (int s = 1; s <= 40; ++s) due += z().match.State().HudaNo[s] <= 40;
  }
  EXPECT_GE(due, deals * 20);  // at least half of every deal
  // Off, a deal takes forty of the hundred alike: about sixteen due ones.
  z().study.WeakPracticeItem->Trigger();
  int plain = 0;
  for (int d = 0; d < deals; ++d) {
    z().side.BtnHudaClick(nullptr);
    for (int s = 1; s <= 40; ++s) plain += z().match.State().HudaNo[s] <= 40;
  }
  EXPECT_LT(plain, deals * 20);
  std::printf("due poems per 40-card deal: %.1f with the switch on, %.1f off\n",
              due / double(deals), plain / double(deals));
}

TEST_F(StudyWindowTest, DamagedRecordIsToldOnceAndTheGamePlaysOn) {
  game.reset();
  std::ofstream(Folder() / "Data" / "学習記録.db", std::ios::binary) << "this is no database";
  std::string ranking = ReadFile("Data/記録.dat");
  tk::ShownBoxes().clear();
  Start();
  FirstTick();
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_NE(tk::ShownBoxes()[0].text.find("学習記録.db"), std::string::npos);
  EXPECT_NE(tk::ShownBoxes()[0].text.find("壊れ"), std::string::npos);
  z().side.BtnStartClick(nullptr);
  int poem = CurrentPoem();
  Touch(z().match.State().YomiNo[z().match.State().QuesNo]);
  EXPECT_EQ(z().study.Study->HistoriesOf(z().options.NameA)[poem].taken, 1);
  EXPECT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_EQ(ReadFile("Data/学習記録.db.壊れ"), "this is no database");
  EXPECT_EQ(ReadFile("Data/記録.dat"), ranking);
}

TEST_F(StudyWindowTest, StatsCommandPrintsTheRecordAsCsv) {
  z().side.BtnStartClick(nullptr);
  int poem = CurrentPoem();
  TickTo(3);
  Touch(z().match.State().YomiNo[z().match.State().QuesNo]);
  std::string csv = Stats();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(csv.rfind(
                "player,poem,read,taken,other,mean_ms,wrong,mean_kimariji_ms,next_review\n", 0),
            0u)
      << csv;
  // The take's time in whole milliseconds, and the day the poem is due again.
  std::regex line("\n" + U8(z().options.NameA) + "," + std::to_string(poem) +
                  ",1,1,0,[0-9]+,0,,[0-9]{4}-[0-9]{2}-[0-9]{2}\n");
  EXPECT_TRUE(std::regex_search(csv, line)) << csv;
  // A hundred lines for each player who played: 乙 never pressed a key, so only 甲.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 100);
}

TEST_F(StudyWindowTest, StatsCommandNamesANewerRecordAndFails) {
  game.reset();  // the window's record is closed
  fs::remove(Folder() / "Data" / "学習記録.db");
  fs::remove(Folder() / "Data" / "学習記録.db-wal");
  fs::remove(Folder() / "Data" / "学習記録.db-shm");
  EXPECT_EQ(Stats(), "player,poem,read,taken,other,mean_ms,wrong,mean_kimariji_ms,next_review\n");
  EXPECT_EQ(status, 0);
  std::ofstream(Folder() / "Data" / "学習記録.db", std::ios::binary) << "garbage";
  std::string out = Stats();
  EXPECT_TRUE(out.empty());
  EXPECT_NE(status, 0);
  EXPECT_EQ(ReadFile("Data/学習記録.db"), "garbage");
}

}  // namespace
