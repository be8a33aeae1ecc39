// The statistics window's second version as a learner meets it: the filters, the chart by
// day, the confused pairs, closing it and the game's keys while it has the focus, the names a
// screen reader reads, honest take times, and `--readings`.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/stats/stats_window.h"
#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace {

// Local noon, `daysAgo` days before today.
std::time_t DaysAgo(int daysAgo, int hour = 12) {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  t.tm_mday -= daysAgo;
  t.tm_hour = hour;
  t.tm_min = 0;
  t.tm_sec = 0;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

class StudyHistoryWindowTest : public DealtGameTest {
 protected:
  StudyRecord& Record() { return *z().study.Study; }
  // One match of 業平 against the computer `daysAgo`: `takes` of its `readings` taken by
  // the player in `ms` each, the rest by the computer, finished unless said. The player is
  // at the board from the start, taking or not.
  void Match(int daysAgo, int strength, int readings, int takes, int ms, bool finished = true,
             int hour = 12) {
    Record().SetClock([=] { return DaysAgo(daysAgo, hour); });
    MatchSetup s;
    s.strength = strength;
    s.nameA = sj("業平");
    Record().MatchStarted(s);
    Record().PlayerPresent(Taker::PlayerA);
    for (int k = 1; k <= readings; ++k)
      Record().CardTaken(k <= takes ? Taker::PlayerA : Taker::Computer, k, k, 5, 10, ms);
    if (finished) Record().MatchEnded();
    Record().SetClock({});
  }
  TStatsWindow* OpenWindow() {
    z().options.NameA = sj("業平");
    z().study.StatsItem->Trigger();
    return z().study.StatsWindow;
  }
  static void Choose(tk::DropDown* box, int item) { box->Choose(item); }
  std::string Readings(int& status) { return RunProgram("--readings", status); }
};

TEST_F(StudyHistoryWindowTest, AWeekOfMatchesDrawsAPointADayWithDatesAndMarkers) {
  for (int d = 6; d >= 0; --d) {
    Match(d, 3, 40, 10 + 3 * (6 - d), 4000 - 300 * (6 - d), true, 10);
    Match(d, 3, 20, 10, 2000, d != 3, 15);  // the one of three days ago is left unfinished
  }
  TStatsWindow* w = OpenWindow();
  ASSERT_EQ(w->Chart->PointCount(0), 7);
  ASSERT_EQ(w->Chart->PointCount(1), 7);
  EXPECT_TRUE(w->Chart->PointsMarked(0));
  EXPECT_TRUE(w->Chart->PointsMarked(1));
  for (int line = 0; line < 2; ++line)
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(w->Chart->PointInView(line, i)) << line << " " << i;
  EXPECT_EQ(U8(w->Chart->DateFormat()), "MM/dd");
  EXPECT_EQ(w->Chart->PointDay(0, 0), DayText(Record().Today() - 6));
  EXPECT_EQ(w->Chart->PointDay(0, 6), DayText(Record().Today()));
  // Six days ago: 20 of 60 readings taken, (10 × 4 s + 10 × 2 s) / 20 = 3 s.
  EXPECT_NEAR(w->Chart->PointY(0, 0), 100.0 * 20 / 60, 1e-9);
  EXPECT_NEAR(w->Chart->PointY(1, 0), 3.0, 1e-9);
  // The unfinished match counts: three days ago, 19 + 10 of 60.
  EXPECT_NEAR(w->Chart->PointY(0, 3), 100.0 * 29 / 60, 1e-9);
  EXPECT_EQ(U8(w->Chart->AxisTitle(0)), "日付");
  EXPECT_EQ(U8(w->Chart->AxisTitle(1)), "取った割合（％）");
  EXPECT_EQ(U8(w->Chart->AxisTitle(2)), "平均の時間（秒）");
  EXPECT_EQ(U8(w->SummaryLabel->Caption()), "対戦 14 回（終えた 13 回）　詠み 420 回");
  // Screen readers hear the chart's name and what it shows.
  EXPECT_EQ(tk::test::ScreenReaderName(w->Chart), "上達のグラフ");
  EXPECT_NE(tk::test::ScreenReaderDescription(w->Chart).find("日ごとに 7 点"), std::string::npos)
      << tk::test::ScreenReaderDescription(w->Chart);
}

TEST_F(StudyHistoryWindowTest, ASingleUnfinishedMatchDrawsItsPoint) {
  Match(0, 3, 4, 1, 2500, false);
  TStatsWindow* w = OpenWindow();
  ASSERT_EQ(w->Chart->PointCount(0), 1);
  EXPECT_TRUE(w->Chart->PointInView(0, 0));
  EXPECT_TRUE(w->Chart->PointInView(1, 0));
  EXPECT_DOUBLE_EQ(w->Chart->PointY(0, 0), 25);
  EXPECT_DOUBLE_EQ(w->Chart->PointY(1, 0), 2.5);
  EXPECT_EQ(U8(w->Chart->DateFormat()), "MM/dd HH:mm");  // a point a match
}

TEST_F(StudyHistoryWindowTest, FiltersChooseWhatTheTableChartAndPairsShow) {
  Match(20, 1, 10, 10, 1000);  // 平凡, three weeks ago: poems 1..10 taken
  Match(2, 6, 5, 0, 1000);     // 神様, two days ago: poems 1..5 taken by the computer
  Record().SetClock([] { return DaysAgo(2); });
  MatchSetup s;
  s.strength = 6;
  s.nameA = sj("業平");
  Record().MatchStarted(s);
  Record().WrongTouch(Taker::PlayerA, 1, 12, 11);
  Record().CardTaken(Taker::Computer, 1, 11, 5, 10, 1000);
  Record().SetClock({});
  TStatsWindow* w = OpenWindow();
  auto taken = [w] {
    int n = 0;
    for (int r = 0; r < 100; ++r) n += std::stoi(U8(w->PoemTable->CellText(r, 3)));
    return n;
  };
  EXPECT_EQ(taken(), 10);
  EXPECT_EQ(w->Chart->PointCount(0), 3);
  EXPECT_EQ(w->PairsTable->RowCount(), 1);
  Choose(w->Filters.StrengthBox, 6);  // 神様
  EXPECT_EQ(taken(), 0);
  EXPECT_EQ(w->Chart->PointCount(0), 2);
  EXPECT_EQ(w->PairsTable->RowCount(), 1);
  Choose(w->Filters.StrengthBox, 1);  // 平凡
  EXPECT_EQ(taken(), 10);
  EXPECT_EQ(w->PairsTable->RowCount(), 0);
  Choose(w->Filters.PeriodBox, 1);  // the last seven days: nothing at 平凡
  EXPECT_EQ(taken(), 0);
  EXPECT_EQ(w->Chart->PointCount(0), 0);
  Choose(w->Filters.StrengthBox, 0);
  EXPECT_EQ(w->Chart->PointCount(0), 2);
  Choose(w->Filters.OpponentBox, 2);  // a second player: none of these
  EXPECT_EQ(w->Chart->PointCount(0), 0);
  Choose(w->Filters.OpponentBox, 1);
  Choose(w->Filters.PracticeBox, 2);  // weak-poem practice: none
  EXPECT_EQ(w->Chart->PointCount(0), 0);
  Choose(w->Filters.PracticeBox, 1);  // plain
  Choose(w->Filters.QuizFormBox, 1);  // 上の句→下の句, the setup's form
  EXPECT_EQ(w->Chart->PointCount(0), 2);
}

TEST_F(StudyHistoryWindowTest, ConfusedPairsListTheMostFrequentFirstWithBothVerses) {
  MatchSetup s;
  s.nameA = sj("業平");
  Record().MatchStarted(s);
  Record().WrongTouch(Taker::PlayerA, 1, 2, 1);
  Record().WrongTouch(Taker::PlayerA, 2, 4, 3);
  Record().WrongTouch(Taker::PlayerA, 3, 4, 3);
  Record().ReadingEnded(3, 3);  // the match is kept with its first reading's end
  TStatsWindow* w = OpenWindow();
  ASSERT_EQ(w->PairsTable->RowCount(), 2);
  EXPECT_EQ(U8(w->PairsTable->CellText(0, 0)), "2");
  EXPECT_EQ(U8(w->PairsTable->CellText(0, 1)), "3");
  EXPECT_EQ(w->PairsTable->CellText(0, 2), z().Uta[3][1]);  // the verse heard
  EXPECT_EQ(U8(w->PairsTable->CellText(0, 3)), "4");
  EXPECT_EQ(w->PairsTable->CellText(0, 4), z().Uta[4][2]);  // the verse on the card touched
  EXPECT_EQ(U8(w->PairsTable->CellText(1, 1)), "1");
}

TEST_F(StudyHistoryWindowTest, EscAndTheCloseButtonCloseItAndTheGamesKeysWork) {
  TStatsWindow* w = OpenWindow();
  tk::test::ShowActive(w);
  tk::test::PressKeys(w, "Esc");
  EXPECT_FALSE(tk::test::IsShown(w));
  z().study.StatsItem->Trigger();
  tk::test::Click(w->CloseButton);
  EXPECT_FALSE(tk::test::IsShown(w));
  EXPECT_EQ(U8(w->CloseButton->Caption()), "閉じる");

  // F5 starts the match, Ctrl+N deals a new board, F1 opens the instructions, all from here.
  z().study.StatsItem->Trigger();
  tk::test::ShowActive(w);
  tk::test::PressKeys(w, "F5");
  EXPECT_TRUE(z().match.State().Playing);
  Array<int, 1, 100> before = z().match.State().HudaNo;
  tk::test::PressKeys(w, "Ctrl+N");
  EXPECT_FALSE(z().match.State().HudaNo == before);
  tk::test::PressKeys(w, "F1");
  EXPECT_TRUE(z().instructions.PanelKey->Visible());
  EXPECT_TRUE(tk::test::IsShown(w));
  // Ctrl+Q is the game's "終了": the settings are saved and the game's window closes.
  std::filesystem::remove(Folder() / "Data" / "ﾊﾟﾗﾒｰﾀ.dat");
  tk::test::PressKeys(w, "Ctrl+Q");
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Data" / "ﾊﾟﾗﾒｰﾀ.dat"));
  EXPECT_FALSE(tk::test::IsShown(&z()));
}

TEST_F(StudyHistoryWindowTest, EveryControlHasANameOfItsOwn) {
  TStatsWindow* w = OpenWindow();
  // A drop-down's name on this desktop is its value: a reader reads its label with it.
  tk::Control* boxes[] = {w->PlayerBox, w->Filters.StrengthBox, w->Filters.QuizFormBox,
                          w->Filters.OpponentBox, w->Filters.PracticeBox, w->Filters.PeriodBox};
  tk::Control* others[] = {w->PoemTable, w->Chart, w->PairsTable, w->CloseButton};
  std::set<std::string> names;
  for (tk::Control* c : boxes) names.insert(tk::test::ScreenReaderLabel(c));
  for (tk::Control* c : others) names.insert(tk::test::ScreenReaderName(c));
  names.erase("");
  EXPECT_EQ(names.size(), std::size(boxes) + std::size(others));
  EXPECT_EQ(tk::test::ScreenReaderLabel(w->Filters.PeriodBox), "期間");
  EXPECT_EQ(tk::test::ScreenReaderName(w->PairsTable), "取り違えた歌の一覧");
  // The results screen's button is named for the results screen, not for this window.
  EXPECT_EQ(tk::test::ScreenReaderName(z().side.SBtnRes), "成績の画面");
  EXPECT_EQ(names.count(U8(w->Caption())), 0u);
}

// 開始 (F5) sets the reading back to tick 0 but not the take's time.
TEST_F(StudyHistoryWindowTest, TakeTimesRunFromTheFirstShowingWhateverStartDoes) {
  z().side.BtnStartClick(nullptr);
  int slot = z().match.State().YomiNo[z().match.State().QuesNo];
  for (int i = 0; i < 40 && z().match.State().YomiTick < 3; ++i) z().timers.TimerP->Fire();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  z().side.BtnStartClick(nullptr);  // 開始 again during the reading
  EXPECT_EQ(z().match.State().YomiTick, 0);
  z().timers.TimerP->Fire();
  z().timers.TimerP->Fire();
  int col = (slot - 1) % 10, row = (slot - 1) / 10;
  tk::test::MouseDown(z().board.IG, col * z().board.CellW + z().board.CellW / 2,
                      row * z().board.CellH + z().board.CellH / 2);
  std::vector<ReadingLine> lines;
  Record().ForEachReading([&](const ReadingLine& l) { lines.push_back(l); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_GE(lines[0].takeMs, 400);
  EXPECT_LT(lines[0].takeMs, 60000);
  EXPECT_EQ(lines[0].taker, static_cast<int>(Taker::PlayerA));
}

TEST_F(StudyHistoryWindowTest, ReadingsCommandPrintsEveryReadingAsCsv) {
  z().options.NameA = sj("業平");
  z().side.BtnStartClick(nullptr);
  int poem = z().match.State().HudaNo[z().match.State().YomiNo[z().match.State().QuesNo]];
  int slot = z().match.State().YomiNo[z().match.State().QuesNo];
  tk::test::MouseDown(z().board.IG, ((slot - 1) % 10) * z().board.CellW + 5,
                      ((slot - 1) / 10) * z().board.CellH + 5);
  int status = -1;
  std::string out = Readings(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out.rfind("match,started,player_a,player_b,form,strength,practice,poem,position,"
                      "taken_by,take_ms,kimariji_ms,wrong_a,wrong_b,dead\n",
                      0),
            0u)
      << out;
  std::string line = out.substr(out.find('\n') + 1);
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << out;
  EXPECT_NE(line.find(",plain," + std::to_string(poem) + ",1,業平,"), std::string::npos) << line;
  EXPECT_EQ(line.substr(0, 2), "1,");
  EXPECT_EQ(line[12], 'T');  // "1,2026-12-25T20:..."

  // A record that is no database: named on standard error, nothing printed, a failure.
  game.reset();
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(Folder() / "Data" / (std::string("学習記録.db") + suffix));
  std::ofstream(Folder() / "Data" / "学習記録.db", std::ios::binary) << "garbage";
  EXPECT_TRUE(Readings(status).empty());
  EXPECT_NE(status, 0);
  EXPECT_EQ(ReadFile("Data/学習記録.db"), "garbage");
}

}  // namespace
