// Start-up: the window, its controls and the values with no settings file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"
#include "toolkit/canvas.h"

namespace fs = std::filesystem;

TEST_F(GameTest, StartUpValuesWithoutSettingsFile) {
  TZashiki& z = Start();
  EXPECT_EQ(z.options.Keisiki, 1);
  EXPECT_EQ(z.options.Tsuyosa, 3);
  EXPECT_EQ(z.options.Taisen, 1);
  EXPECT_EQ(z.options.GamenSize, 3);
  EXPECT_EQ(z.match.Interval(), 900);
  EXPECT_EQ(z.timers.TimerP->Interval(), 600);
  EXPECT_TRUE(z.FirstTick);
  EXPECT_FALSE(z.match.State().Playing);
  EXPECT_EQ(U8(z.options.FontName), "ＤＦ行書体");
  EXPECT_EQ(U8(z.options.NameA), "業平");
  EXPECT_EQ(U8(z.options.NameB), "小町");
  EXPECT_EQ(z.options.KeyMap, "]:\\[;czxs ");  // from the key fields: the default keys work at once
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "平凡");
  EXPECT_EQ(z.side.LabelN->Caption(), "  1");
  EXPECT_EQ(z.strip.LblA->Caption(), " 0");
  EXPECT_EQ(U8(z.strip.STextPA->Caption()), "業平");
  EXPECT_EQ(U8(z.Uta[1][1]), "秋の田の　かり穂の庵の　苫をあらみ　");
  EXPECT_FALSE(z.range.PnlOfSet->Visible());
  EXPECT_TRUE(tk::ShownBoxes().empty());
}

// A desktop matches the windows to the installed menu entry by this name, and shows the
// entry's icon and name for them in its task bar.
TEST_F(GameTest, TheWindowsNameTheirMenuEntry) {
  Start();
  EXPECT_EQ(tk::test::DesktopFileName(), UTA_APP_ID);
}

TEST_F(GameTest, DirUsesTheWorkingFolderAtStartUp) {
  TZashiki& z = Start();
  fs::path start = fs::current_path();
  fs::current_path(fs::temp_directory_path());  // the game looks where it started
  EXPECT_EQ(z.Dir("\\Data\\記録.dat"), (start / "Data" / "記録.dat").string());
  EXPECT_EQ(z.Dir("\\音源"), (start / "音源").string());
  fs::current_path(start);
}

TEST_F(GameTest, StartFolderOfAnyLength) {
  fs::path deep = Folder();
  for (int i = 0; i < 12; ++i) deep /= "とても長いフォルダの名前" + std::to_string(i);
  fs::create_directories(deep);
  fs::copy(UTA_SKELETON_DIR, deep, fs::copy_options::recursive);
  ASSERT_GT(deep.string().size(), 300u);
  fs::current_path(deep);
  TZashiki& z = Start();
  EXPECT_EQ(z.StartDir, deep.string());
  EXPECT_EQ(z.Dir("\\Data"), (deep / "Data").string());
  EXPECT_TRUE(tk::ShownBoxes().empty());
}

TEST_F(GameTest, FailingStepIsReportedAndStartUpCarriesOn) {
  fs::path gone = Folder() / "gone";
  fs::create_directories(gone);
  fs::current_path(gone);
  fs::remove(gone);
  TZashiki& z = Start();
  fs::current_path(Folder());
  // The vanished folder, then the sprites that cannot be found from "." either.
  ASSERT_EQ(tk::ShownBoxes().size(), 2u);
  EXPECT_EQ(tk::ShownBoxes()[0].kind, tk::BoxKind::Error);
  EXPECT_NE(tk::ShownBoxes()[0].text.find("起動場所"), std::string::npos);
  EXPECT_NE(tk::ShownBoxes()[1].text.find("Bmp2"), std::string::npos);
  EXPECT_EQ(z.StartDir, ".");
  EXPECT_EQ(U8(z.Uta[100][2]), "なほあまりある　昔なりけり　") << "the poem table is filled";
  EXPECT_EQ(z.side.LabelN->Caption(), "  1");
  std::vector<int> dealt;
  for (int s = 1; s <= 100; ++s) dealt.push_back(z.match.State().HudaNo[s]);
  std::sort(dealt.begin(), dealt.end());
  for (int s = 1; s <= 100; ++s) EXPECT_EQ(dealt[static_cast<std::size_t>(s - 1)], s);
}

// The settings are read before the mode of play is set up and before the names are shown.
TEST_F(GameTest, SettingsFileChoosesTheModeAndNamesAtStartUp) {
  Start();
  tk::test::Click(game->side.BtnExit);
  game.reset();
  std::string bytes = ReadFile("Data/ﾊﾟﾗﾒｰﾀ.dat");
  ASSERT_EQ(bytes.substr(0, 12), "1\r\n3\r\n1\r\n1\r\n");
  bytes.replace(0, 12, "1\r\n6\r\n1\r\n0\r\n");  // strength 6, against the computer
  const std::string nameA = sj("業平") + "\r\n";
  bytes.replace(bytes.find(nameA), nameA.size(), sj("定家") + "\r\n");
  std::ofstream(Folder() / "Data" / "ﾊﾟﾗﾒｰﾀ.dat", std::ios::binary) << bytes;

  TZashiki& z = Start();
  EXPECT_TRUE(tk::ShownBoxes().empty());
  EXPECT_EQ(z.options.Taisen, 0);
  EXPECT_FALSE(z.strip.STextPB->Visible()) << "player B's score controls are hidden";
  EXPECT_FALSE(z.registration.PanelEnt->Visible()) << "no registration against the computer";
  EXPECT_EQ(U8(z.strip.STextPA->Caption()), "定家");
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "平凡") << "the strength shows only from the first game";
  FirstTick();
  // The control panel has no sixth strength: the first game makes it 5.
  EXPECT_EQ(z.options.Tsuyosa, 5);
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), "赤ちゃん");
}

namespace {

// Whether the board shows the cards' verses: ink other than the white field and grey bars.
bool CardsAreDrawn(TZashiki& z) {
  tk::Canvas& c = z.board.IG->GetCanvas();
  int ink = 0;
  for (int y = 4; y < z.board.CellH; ++y)
    for (int x = 4; x < z.board.CellW; ++x)
      if (c.Pixel(x, y) != tk::clWhite && c.Pixel(x, y) != tk::clBtnFace) ++ink;
  return ink > 20;
}

}  // namespace

// An error box at start-up runs an event loop of its own while the player reads it, longer
// than the reading timer's first period; no tick may come inside it. The first tick comes
// after start-up, deals and draws the board and closes the registration panel.
TEST_F(GameTest, AStartUpErrorBoxLetsNoTickInAndTheFirstTickDealsTheBoard) {
  struct Case {
    const char* spoiled;
    std::function<void(const fs::path&)> spoil;
  } cases[] = {
      {"a bad settings line",
       [](const fs::path& folder) {
         std::ofstream(folder / "Data" / "ﾊﾟﾗﾒｰﾀ.dat", std::ios::binary) << "1\r\nx3\r\n";
       }},
      {"a missing sprite", [](const fs::path& folder) { fs::remove(folder / "Bmp2" / "Rme.bmp"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spoiled);
    c.spoil(Folder());
    tk::SetBoxResponder([](const tk::ShownBox&) {
      tk::test::RunEventsFor(900);
      return true;
    });
    tk::ShownBoxes().clear();
    TZashiki& z = Start();
    ASSERT_EQ(tk::ShownBoxes().size(), 1u);
    EXPECT_TRUE(z.FirstTick) << "no tick came inside the box";
    z.Show();
    for (int waited = 0; z.FirstTick && waited < 3000; waited += 50) tk::test::RunEventsFor(50);
    ASSERT_FALSE(z.FirstTick) << "the first tick came after start-up";
    EXPECT_TRUE(CardsAreDrawn(z)) << "the cards show their verses";
    EXPECT_FALSE(z.registration.PanelEnt->Visible()) << "the registration panel closed";
    EXPECT_EQ(z.timers.TimerP->Interval(), 0) << "and the timer waits for Start";
    game.reset();
    fs::remove(Folder() / "Data" / "ﾊﾟﾗﾒｰﾀ.dat");
    fs::copy(UTA_SKELETON_DIR, Folder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}
