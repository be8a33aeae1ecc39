// The results screen on the real window: place, proposed names, merging once, saving,
// erasing, the way back, and the record file's failures as the player sees them.
#include <filesystem>
#include <fstream>
#include <regex>

#include "records/record_format.h"
#include "records/ranking.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"

namespace fs = std::filesystem;

namespace {

class ResultsTest : public DealtGameTest {
 protected:
  void WriteRecords(const SeisekiTable& t) {
    std::ofstream(Folder() / "Data" / "記録.dat", std::ios::binary) << FormatRecords(t);
  }
  static SeisekiTable Stored(std::initializer_list<int> points) {
    SeisekiTable t;
    int i = 1;
    for (int p : points) {
      t[i].Name = sj("記") + IntText(i);
      t[i].Point = p;
      t[i].Hit = p / 3;
      t[i].DateText = "01/0" + IntText(i) + " 10:00";
      ++i;
    }
    return t;
  }
  std::string Errors() {
    std::string all;
    for (const auto& b : tk::ShownBoxes())
      if (b.kind == tk::BoxKind::Error) all += b.text + "\n";
    return all;
  }
};

}  // namespace

TEST_F(ResultsTest, PlaceWalkAgainstStoredResults) {
  WriteRecords(Stored({50, 40, 30}));
  struct {
    int total;
    const char* place;
  } table[] = {{45, "第 2 位"}, {40, "第 2 位"}, {60, "第 1 位"}, {0, "第 4 位"}};
  for (auto row : table) {
    TestPosition(z().match).PointA = row.total;
    z().resultsScreen.SBtnResClick(nullptr);
    EXPECT_EQ(U8(z().resultsScreen.LabelOder->Caption()), row.place) << row.total;
    EXPECT_EQ(U8(z().resultsScreen.LabelPoint->Caption()), std::to_string(row.total));
  }
  // After a merge the equal total stands after the stored 40.
  TestPosition(z().match).PointA = 40;
  z().resultsScreen.SBtnResClick(nullptr);
  z().resultsScreen.EditN->SetText(sj("新人"));
  tk::test::SelectPage(z().resultsScreen.PConRes, 1);
  EXPECT_EQ(U8(z().resultsScreen.MemoR->Line(2)).find("新人") != std::string::npos, true)
      << U8(z().resultsScreen.MemoR->Line(2));
  EXPECT_EQ(z().match.State().PointA, 0) << "the match totals are cleared by the merge";
  EXPECT_EQ(z().resultsScreen.PanelResult->Width(), 564);
}

TEST_F(ResultsTest, OpeningShowsDateAndStopsTheTimer) {
  z().side.BtnStartClick(nullptr);
  ForgetSounds(z());
  z().resultsScreen.SBtnResClick(nullptr);
  EXPECT_TRUE(z().resultsScreen.PanelResult->Visible());
  EXPECT_EQ(z().timers.TimerP->Interval(), 0);
  EXPECT_TRUE(std::regex_match(z().results.ResDate, std::regex(R"(\d\d/\d\d \d\d:\d\d)")))
      << z().results.ResDate;
  EXPECT_TRUE(std::regex_match(
      U8(z().resultsScreen.LabelDay->Caption()),
      std::regex(R"(\d{4} 年 \d{1,2} 月 \d{1,2} 日 \((日|月|火|水|木|金|土)曜日\))")))
      << U8(z().resultsScreen.LabelDay->Caption());
  EXPECT_EQ(z().resultsScreen.PConRes->ActivePage(), z().resultsScreen.TSheetEnt);
  EXPECT_EQ(Commands(z(), z().sounds.MPly1),
            (std::vector<std::string>{"close", "open 音源/open.wav", "play"}))
      << "the opening chime is loaded and played";
}

TEST_F(ResultsTest, ProposedNamesInBothModes) {
  struct {
    int taisen, hitA, hitB;
    const char* expected;
  } table[] = {{1, 25, 15, "勝者：業平(25)／敗者:小町(15)"},
               {1, 20, 20, "勝者：小町(20)／敗者:業平(20)"},
               {0, 12, 0, "対[平凡]戦／"}};
  for (auto row : table) {
    z().options.Taisen = row.taisen;
    TestPosition(z().match).HitA = row.hitA;
    TestPosition(z().match).HitB = row.hitB;
    z().resultsScreen.SBtnResClick(nullptr);
    EXPECT_EQ(U8(z().resultsScreen.EditN->GetText()), row.expected);
  }
}

TEST_F(ResultsTest, NegativeTotalKeepsTheOldProposal) {
  TestPosition(z().match).PointA = -5;
  z().resultsScreen.SBtnResClick(nullptr);
  EXPECT_EQ(U8(z().resultsScreen.LabelOder->Caption()), "00");
  EXPECT_EQ(U8(z().resultsScreen.EditN->GetText()), " ");
}

TEST_F(ResultsTest, SaveStoresTheMatchOnceWithItsNameAndSpare) {
  SeisekiTable stored = Stored({50, 40, 30});
  stored[3].Spare = 7;
  WriteRecords(stored);
  TestPosition(z().match).PointA = 45;
  TestPosition(z().match).HitA = 15;
  TestPosition(z().match).MissA = 2;
  z().resultsScreen.SBtnResClick(nullptr);
  z().resultsScreen.EditN->SetText(sj("名\r\n人"));
  tk::test::SelectPage(z().resultsScreen.PConRes, 1);  // merges
  tk::test::SelectPage(z().resultsScreen.PConRes, 0);
  z().resultsScreen.EditN->SetText(sj("別名"));
  tk::test::Click(z().resultsScreen.BtnSave);  // merges again: a 0-point row in the merge slot
  ASSERT_EQ(Errors(), "");
  SeisekiTable saved;
  ParseRecords(ReadFile("Data/記録.dat"), saved, "記録.dat");
  EXPECT_EQ(U8(saved[2].Name), "名人") << "line breaks are taken out; the first merge names it";
  EXPECT_EQ(saved[2].Point, 45);
  EXPECT_EQ(saved[2].Miss, 2);
  EXPECT_EQ(saved[2].DateText, z().results.ResDate);
  EXPECT_EQ(saved[3].Point, 40);
  EXPECT_EQ(saved[3].Spare, 7) << "a spare belongs to its slot";
  EXPECT_EQ(saved[4].Point, 30);
  for (int i = 5; i <= 100; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(saved[i].Point, 0);
    EXPECT_TRUE(saved[i].Name.empty()) << "the second merge's row stays at place 101";
  }
  EXPECT_EQ(U8(z().results.Seiseki[101].Name), "別名");
  EXPECT_EQ(z().results.Seiseki[101].Point, 0);
}

TEST_F(ResultsTest, AMergeAfterEraseAllLeavesTheErasedSlotsEmpty) {
  WriteRecords(Stored({50, 40, 30}));
  TestPosition(z().match).PointA = 45;
  z().resultsScreen.SBtnResClick(nullptr);
  tk::test::SelectPage(z().resultsScreen.PConRes, 1);  // the match is merged at place 2
  tk::test::SelectPage(z().resultsScreen.PConRes, 0);
  tk::test::Click(z().resultsScreen.StaticTextR);
  confirmAnswer = true;
  tk::test::Click(z().resultsScreen.SBtnGomi);
  z().resultsScreen.EditN->SetText(sj("後の名"));
  tk::test::SelectPage(z().resultsScreen.PConRes, 1);  // merges again
  tk::test::SelectPage(z().resultsScreen.PConRes, 0);
  tk::test::Click(z().resultsScreen.BtnSave);
  ASSERT_EQ(Errors(), "");
  SeisekiTable saved;
  ParseRecords(ReadFile("Data/記録.dat"), saved, "記録.dat");
  for (int i = 1; i <= 100; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(U8(saved[i].Name), "..");
    EXPECT_EQ(saved[i].Point, 0);
    EXPECT_TRUE(saved[i].DateText.empty());
  }
}

TEST_F(ResultsTest, NameCharactersShiftJisCannotHoldBecomeQuestionMarks) {
  TestPosition(z().match).PointA = 10;
  z().resultsScreen.SBtnResClick(nullptr);
  z().resultsScreen.EditN->SetText("");
  tk::test::TypeUtf8(z().resultsScreen.EditN, "名😀");
  tk::test::Click(z().resultsScreen.BtnSave);
  SeisekiTable saved;
  ParseRecords(ReadFile("Data/記録.dat"), saved, "記録.dat");
  EXPECT_EQ(U8(saved[1].Name), "名?");
}

TEST_F(ResultsTest, EmptyNameIsStoredAsNoName) {
  TestPosition(z().match).PointA = 10;
  z().resultsScreen.SBtnResClick(nullptr);
  z().resultsScreen.EditN->SetText("");
  tk::test::Click(z().resultsScreen.BtnSave);
  SeisekiTable saved;
  ParseRecords(ReadFile("Data/記録.dat"), saved, "記録.dat");
  EXPECT_EQ(saved[1].Name, "No name");
  EXPECT_EQ(U8(z().results.ResLine[1]).substr(0, 6), "  1 : ");
}

TEST_F(ResultsTest, EraseAllAsksFirst) {
  SeisekiTable stored = Stored({50, 40});
  stored[2].Spare = 3;
  WriteRecords(stored);
  z().resultsScreen.SBtnResClick(nullptr);
  EXPECT_FALSE(z().resultsScreen.SBtnGomi->Visible());
  tk::test::Click(z().resultsScreen.StaticTextR);
  EXPECT_TRUE(z().resultsScreen.SBtnGomi->Visible());

  confirmAnswer = false;
  tk::test::Click(z().resultsScreen.SBtnGomi);
  EXPECT_FALSE(z().resultsScreen.SBtnGomi->Visible());
  ASSERT_EQ(tk::ShownBoxes().back().kind, tk::BoxKind::Confirm);
  EXPECT_EQ(tk::ShownBoxes().back().title, "確認");
  EXPECT_EQ(tk::ShownBoxes().back().text, "えっ！本当に過去の記録を全部消すのですか！？");
  EXPECT_EQ(z().results.Seiseki[1].Point, 50) << "cancelled: nothing changes";

  confirmAnswer = true;
  tk::test::Click(z().resultsScreen.StaticTextR);
  tk::test::Click(z().resultsScreen.SBtnGomi);
  SeisekiTable saved;
  ParseRecords(ReadFile("Data/記録.dat"), saved, "記録.dat");
  EXPECT_EQ(saved[1].Name, "..");
  EXPECT_EQ(saved[1].Point, 0);
  EXPECT_EQ(saved[2].Spare, 3);
  EXPECT_TRUE(saved[1].DateText.empty());
}

TEST_F(ResultsTest, ReturnStartsANewGame) {
  TestPosition(z().match).PointA = 30;
  z().resultsScreen.SBtnResClick(nullptr);
  tk::test::Click(z().resultsScreen.BtnReturn);
  EXPECT_FALSE(z().resultsScreen.PanelResult->Visible());
  EXPECT_EQ(z().timers.TimerP->Interval(), z().match.Interval());
  EXPECT_EQ(z().match.State().PointA, 0);
  EXPECT_EQ(z().side.LabelN->Caption(), "1");
}

// 済み runs the timer at the match's period, which the forms that read the lower verse make
// slower.
TEST_F(ResultsTest, ReturnRunsTheTimerAtTheLowerVersesPace) {
  z().menus.N7->Trigger();                  // form 2
  tk::test::MouseDown(z().board.IG, 5, 5);  // a preview shows a verse at its pace
  ASSERT_EQ(z().match.Interval(), 1200);
  z().resultsScreen.SBtnResClick(nullptr);
  tk::test::Click(z().resultsScreen.BtnReturn);
  EXPECT_EQ(z().timers.TimerP->Interval(), 1200);
}

// A damaged file is told once, kept aside under a new name and never written over; the
// screen opens with what could be read, and a save starts a new file.
TEST_F(ResultsTest, DamagedRecordFileIsToldKeptAsideAndTheScreenOpens) {
  std::string lines;
  for (int i = 0; i < 600; ++i) lines += (i == 7 ? "12a" : i % 6 == 0 || i % 6 == 5 ? "" : "1") + std::string("\r\n");
  const fs::path file = Folder() / "Data" / "記録.dat";
  std::ofstream(Folder() / "Data" / "記録.dat.壊れ", std::ios::binary) << "kept before";
  std::ofstream(file, std::ios::binary) << lines;
  TestPosition(z().match).PointA = 30;
  tk::test::Click(z().side.SBtnRes);
  EXPECT_TRUE(z().resultsScreen.PanelResult->Visible());
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  std::string errors = Errors();
  EXPECT_NE(errors.find("記録.dat"), std::string::npos) << errors;
  EXPECT_NE(errors.find("8"), std::string::npos) << errors;
  EXPECT_NE(errors.find("12a"), std::string::npos) << errors;
  EXPECT_NE(errors.find("記録.dat.壊れ2"), std::string::npos) << errors;
  EXPECT_EQ(z().results.Seiseki[1].Point, 1) << "the first slot was read before the bad line";
  EXPECT_EQ(ReadFile("Data/記録.dat.壊れ2"), lines);
  EXPECT_EQ(ReadFile("Data/記録.dat.壊れ"), "kept before");
  EXPECT_FALSE(fs::exists(file));
  tk::ShownBoxes().clear();
  tk::test::Click(z().resultsScreen.BtnSave);
  EXPECT_EQ(Errors(), "") << "told once";
  SeisekiTable saved;
  ParseRecords(ReadFile("Data/記録.dat"), saved, "記録.dat");
  EXPECT_EQ(saved[1].Point, 30);
  EXPECT_EQ(ReadFile("Data/記録.dat.壊れ2"), lines) << "never written over";
}

// Another copy of the game in the same play folder saves while this one's results screen
// is open: this save keeps that result, and its own, and the other's erased slots stay so.
TEST_F(ResultsTest, SaveKeepsTheResultsAnotherCopySavedMeanwhile) {
  WriteRecords(Stored({50, 40}));
  TestPosition(z().match).PointA = 45;
  z().resultsScreen.SBtnResClick(nullptr);
  SeisekiTable other = Stored({50, 40});
  other[3] = other[2];
  other[2].Name = sj("他方");
  other[2].Point = 42;
  other[2].DateText = "12/24 21:00";
  WriteRecords(other);  // the other copy's save
  z().resultsScreen.EditN->SetText(sj("此方"));
  tk::test::Click(z().resultsScreen.BtnSave);
  ASSERT_EQ(Errors(), "");
  SeisekiTable saved;
  ParseRecords(ReadFile("Data/記録.dat"), saved, "記録.dat");
  const std::pair<const char*, int> expected[] = {{"記1", 50}, {"此方", 45}, {"他方", 42}, {"記2", 40}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(U8(saved[i].Name), expected[i - 1].first) << i;
    EXPECT_EQ(saved[i].Point, expected[i - 1].second) << i;
  }
  EXPECT_TRUE(saved[5].Name.empty());
  // Saved again: nothing is doubled.
  tk::test::Click(z().resultsScreen.BtnSave);
  SeisekiTable again;
  ParseRecords(ReadFile("Data/記録.dat"), again, "記録.dat");
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(again[i], saved[i]) << i;
}

TEST_F(ResultsTest, SavingWithoutTheDataFolderFailsClearlyAndKeepsNothingHalfWritten) {
  fs::remove_all(Folder() / "Data");
  TestPosition(z().match).PointA = 10;
  z().resultsScreen.SBtnResClick(nullptr);
  tk::test::Click(z().resultsScreen.BtnSave);
  EXPECT_NE(Errors().find("Data"), std::string::npos) << Errors();
  EXPECT_FALSE(fs::exists(Folder() / "Data"));
  EXPECT_EQ(z().results.Seiseki[1].Point, 10) << "the table keeps the merged result";
}

TEST_F(ResultsTest, PoemCsvExport) {
  tk::test::Click(z().side.SBtext);
  std::string csv = ReadFile("Data/百人一首.csv");
  std::string utf8 = ToUtf8(csv);
  EXPECT_EQ(utf8.substr(0, utf8.find('\n') + 1),
            "秋の田の　かり穂の庵の　苫をあらみ　,わが衣手は　露にぬれつつ　\r\n");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 100);
  ASSERT_FALSE(tk::ShownBoxes().empty());
  EXPECT_EQ(tk::ShownBoxes().back().kind, tk::BoxKind::Information);
  EXPECT_EQ(tk::ShownBoxes().back().text, "起動場所のフォルダに\n\n百人一首の\n\nＣＳＶデータを保存しました。");
  tk::ShownBoxes().clear();
  fs::remove_all(Folder() / "Data");
  tk::test::Click(z().side.SBtext);
  ASSERT_EQ(tk::ShownBoxes().size(), 1u);
  EXPECT_EQ(tk::ShownBoxes()[0].kind, tk::BoxKind::Error) << "no confirmation after a failure";
}

TEST_F(ResultsTest, ReadOnlyRecordFileIsReportedAndKept) {
  WriteRecords(Stored({50}));
  fs::path file = Folder() / "Data" / "記録.dat";
  std::string before = ReadFile("Data/記録.dat");
  fs::permissions(file, fs::perms::owner_read);
  TestPosition(z().match).PointA = 60;
  z().resultsScreen.SBtnResClick(nullptr);
  tk::test::Click(z().resultsScreen.BtnSave);
  EXPECT_NE(Errors().find("記録.dat"), std::string::npos) << Errors();
  EXPECT_EQ(ReadFile("Data/記録.dat"), before);
  EXPECT_EQ(z().results.Seiseki[1].Point, 60) << "the merged result stays in memory";
  fs::permissions(file, fs::perms::owner_all);
}

// The tabs and their frame are painted from kept pictures once they have been shown: what
// the player sees must be what a fresh paint shows, for every page and the tab under the
// mouse, and one tab's picture must never stand in for another's.
TEST_F(ResultsTest, TabsLookTheSameWhenPaintedFromTheirKeptPictures) {
  tk::test::ShowActive(&z());
  // The top of the pages (the tabs and their frame, above the name field and its cursor)
  // as the results screen is opened and each tab clicked in turn.
  auto tour = [&] {
    std::vector<std::vector<tk::Color>> shots;
    auto shoot = [&] {
      tk::test::PaintPending();
      tk::test::Screenshot shot = tk::test::Shown(z().resultsScreen.PConRes);
      shot.height = std::min(shot.height, 60);
      shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
      shots.push_back(shot.pixels);
    };
    z().resultsScreen.SBtnResClick(nullptr);
    shoot();
    // The other two pages are as wide as each other: only the tabs tell them apart.
    for (int page : {1, 2, 1, 2, 0}) {
      tk::test::SelectPage(z().resultsScreen.PConRes, page);
      shoot();
    }
    z().resultsScreen.PanelResult->Hide();
    tk::test::PaintPending();
    return shots;
  };
  tk::test::UseKeptPictures(false);
  tour();  // the mouse ends where every later tour leaves it
  const auto fresh = tour();
  tk::test::UseKeptPictures(true);
  tour();
  const int keptBefore = tk::test::PaintsFromKeptPictures();
  const auto kept = tour();
  EXPECT_GT(tk::test::PaintsFromKeptPictures(), keptBefore);
  ASSERT_EQ(kept.size(), fresh.size());
  ASSERT_FALSE(fresh.front().empty());
  EXPECT_NE(fresh[1], fresh[2]);
  for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(kept[i], fresh[i]) << "shot " << i;
}

// The same at the fractional and whole ratios of high-density screens, where the pictures
// are kept at device resolution.
TEST_F(ResultsTest, TabsLookTheSameFromKeptPicturesAtOtherPixelRatios) {
  if (tk::test::PixelRatio(z().resultsScreen.PConRes) != 1.0)
    GTEST_SKIP() << "runs itself at other ratios";
  for (const char* scale : {"1.5", "2"})
    EXPECT_EQ(RunAgain("ResultsTest.TabsLookTheSameWhenPaintedFromTheirKeptPictures",
                       {std::string("QT_SCALE_FACTOR=") + scale}),
              0)
        << "at scale " << scale;
}

// The proposed name, longer than its field, reads from its first character, as a name the
// player is to type over or after should.
TEST_F(ResultsTest, ProposedNameShowsFromItsFirstCharacter) {
  tk::test::ShowActive(&z());
  TestPosition(z().match).HitA = 25;
  TestPosition(z().match).HitB = 15;
  z().resultsScreen.SBtnResClick(nullptr);
  tk::test::PaintPending();
  ASSERT_EQ(U8(z().resultsScreen.EditN->GetText()), "勝者：業平(25)／敗者:小町(15)");
  EXPECT_TRUE(z().resultsScreen.EditN->Focused());
  EXPECT_EQ(tk::test::FirstShownCharacter(z().resultsScreen.EditN), 0) << "it reads from 勝者";
}

// The log and the ranking have a vertical scroll bar only, shown at all times; a line wider
// than the log wraps at its width, so the end of a verse is not cut.
TEST_F(ResultsTest, ALongLogLineWrapsAndTheScrollBarsAreThoseOfTheLayout) {
  tk::test::ShowActive(&z());
  const Text wide = sj("1:誤　") + z().Uta[77][1] + z().Uta[77][2];
  z().resultsScreen.MemoOte->Add(wide);
  z().resultsScreen.MemoOte->Add(sj("　　　　われてもすゑに　あはむとぞおもふ"));
  z().resultsScreen.SBtnResClick(nullptr);
  tk::test::SelectPage(z().resultsScreen.PConRes, 2);
  tk::test::PaintPending();
  ASSERT_EQ(z().resultsScreen.MemoOte->Width(), 540);
  EXPECT_GE(tk::test::RowsOf(z().resultsScreen.MemoOte, 0), 2) << "the wide line wraps";
  EXPECT_EQ(tk::test::RowsOf(z().resultsScreen.MemoOte, 1), 1) << "a line that fits keeps one row";
  EXPECT_EQ(tk::test::ShownLines(z().resultsScreen.MemoOte)[0], wide) << "wrapping changes no line";
  for (tk::Memo* memo : {z().resultsScreen.MemoOte, z().resultsScreen.MemoR}) {
    EXPECT_FALSE(tk::test::ShowsHorizontalScrollBar(memo));
    EXPECT_TRUE(tk::test::ShowsVerticalScrollBar(memo));
  }
  // At the log's creation width the second line is wider than the log as well.
  z().resultsScreen.MemoOte->SetWidth(389);
  tk::test::PaintPending();
  EXPECT_EQ(tk::test::RowsOf(z().resultsScreen.MemoOte, 1), 2);
}
