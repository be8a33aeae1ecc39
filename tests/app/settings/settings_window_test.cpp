// The settings file through the real window: what a quit writes, what the next start-up
// reads back, and damaged or missing files as the player meets them.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace fs = std::filesystem;

namespace {

const char* const kFileName = "Data/ﾊﾟﾗﾒｰﾀ.dat";
const std::vector<const char*> kBuiltInNames = {"貫之", "業平", "式部", "小町", "少納言", "菅家"};

std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(bytes.substr(from, at - from));
  EXPECT_EQ(from, bytes.size()) << "every line ends with CR LF";
  return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

// A 2 x 2 bitmap of one colour, so that a test can tell which picture the image shows.
void WriteBitmap(const fs::path& path, unsigned char r, unsigned char g, unsigned char b) {
  auto le32 = [](std::string& s, unsigned v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  std::string bmp = "BM";
  le32(bmp, 54 + 16);
  le32(bmp, 0);
  le32(bmp, 54);
  le32(bmp, 40);
  le32(bmp, 2);
  le32(bmp, 2);
  bmp += std::string("\x01\x00\x18\x00", 4);
  le32(bmp, 0);
  le32(bmp, 16);
  for (int i = 0; i < 4; ++i) le32(bmp, 2835 * (i < 2));
  for (int row = 0; row < 2; ++row)
    bmp += std::string{static_cast<char>(b), static_cast<char>(g), static_cast<char>(r),
                       static_cast<char>(b), static_cast<char>(g), static_cast<char>(r), 0, 0};
  std::ofstream(path, std::ios::binary) << bmp;
}

class SettingsTest : public GameTest {
 protected:
  std::string SettingsBytes() const { return ReadFile(kFileName); }
  bool SettingsExist() const { return fs::exists(Folder() / kFileName); }
  void WriteSettings(const std::string& bytes) const {
    std::ofstream(Folder() / kFileName, std::ios::binary) << bytes;
  }
  // The file a first run writes when quit at once.
  std::vector<std::string> FirstRunLines() {
    Start();
    Quit();
    game.reset();
    return SplitCrLf(SettingsBytes());
  }
  void Quit() { tk::test::Click(game->side.BtnExit); }
  std::string Errors() const {
    std::string all;
    for (const auto& b : tk::ShownBoxes())
      if (b.kind == tk::BoxKind::Error) all += b.text + "\n";
    return all;
  }
  static int Occurrences(const tk::ComboBox* box, const char* utf8) {
    std::vector<Text> items = box->Items();
    return static_cast<int>(std::count(items.begin(), items.end(), sj(utf8)));
  }
};

TEST_F(SettingsTest, FirstRunQuitWritesTheStartUpValues) {
  TZashiki& z = Start();
  EXPECT_NE(z.side.ImgS->GetCanvas().Pixel(1, 1), tk::clWhite) << "the supplied picture is shown";
  const Text music = z.options.MusicFile;  // the path the sound set-up gives
  Quit();
  std::vector<std::string> expected = {
      "1", "3", "1", "1", "1", "-1", sj("ＤＦ行書体"), "12", "", music, "3",
      "]:\\[;czxs ", "1", sj("業平"), sj("小町"), "10"};
  for (const char* name : kBuiltInNames) expected.push_back(sj(name));
  expected.resize(26);  // four empty name lines after the six names
  EXPECT_EQ(SplitCrLf(SettingsBytes()), expected);
  EXPECT_EQ(SettingsBytes(), JoinCrLf(expected));
  EXPECT_TRUE(Errors().empty()) << Errors();
}

TEST_F(SettingsTest, OnlyTheExitCommandsSave) {
  Start();
  game->Close();  // the window's frame
  EXPECT_FALSE(SettingsExist());
  game.reset();
  Start();
  game->menus.Exit2->Trigger();  // 終了 in the menu
  EXPECT_TRUE(SettingsExist());
}

TEST_F(SettingsTest, EveryOptionSurvivesQuitAndRestart) {
  WriteBitmap(Folder() / "Bmp1" / "挿絵.bmp", 0, 0, 255);
  const fs::path music = Folder() / "音源" / "別の曲.rmi";
  fs::copy_file(Folder() / "音源" / "こんぺいとう.rmi", music);
  TZashiki& z = Start();
  z.options.Keisiki = 4;
  z.options.Tsuyosa = 6;
  z.options.KanjiSign = -1;
  z.options.Taisen = 0;
  z.options.MusicSign = -1;  // the music switch is not carried over
  z.options.ToriSign = 1;
  z.options.FontName = sj("ＤＦ勘亭流");
  z.options.FontSize = 20;
  z.options.PictFile = sj((Folder() / "Bmp1" / "挿絵.bmp").string());
  z.options.MusicFile = sj(music.string());
  z.options.GamenSize = 1;
  z.instructions.EditR1->SetText("d");
  z.instructions.EditKet2->SetText("q");
  z.options.Spare15 = -7;
  z.options.NameA = sj("定家");
  z.options.NameB = sj("西行");
  z.registration.CBoxA->SetText(sj("定家"));
  tk::test::Click(z.registration.BtnEntA);  // adds 定家 to both lists
  z.registration.CBoxB->SetText(sj("定家"));
  tk::test::Click(z.registration.BtnEraseB);  // and takes it out of B: the file keeps A's
  z.registration.CBoxA->SetDropDownCount(8);
  Quit();
  std::vector<std::string> saved = SplitCrLf(SettingsBytes());
  ASSERT_EQ(saved.size(), 24u);
  EXPECT_EQ(saved[4], "-1");
  EXPECT_EQ(saved[11], "d:\\[;czxsq");

  game.reset();
  TZashiki& y = Start();
  EXPECT_TRUE(Errors().empty()) << Errors();
  EXPECT_EQ(y.options.Keisiki, 4);
  EXPECT_EQ(y.options.Tsuyosa, 6);
  EXPECT_EQ(y.options.KanjiSign, -1);
  EXPECT_EQ(y.options.Taisen, 0);
  EXPECT_EQ(y.options.MusicSign, 1);
  EXPECT_EQ(y.options.ToriSign, 1);
  EXPECT_EQ(U8(y.options.FontName), "ＤＦ勘亭流");
  EXPECT_EQ(y.options.FontSize, 20);
  EXPECT_EQ(U8(y.options.MusicFile), music.string());
  EXPECT_EQ(U8(y.options.PictFile), (Folder() / "Bmp1" / "挿絵.bmp").string());
  EXPECT_EQ(y.side.ImgS->GetCanvas().Pixel(0, 0), tk::clBlue) << "the stored picture is shown";
  EXPECT_EQ(y.options.GamenSize, 1);
  EXPECT_EQ(y.options.KeyMap, "d:\\[;czxsq");
  EXPECT_EQ(y.instructions.EditR1->GetText(), "d") << "the key fields show the stored keys";
  EXPECT_EQ(y.instructions.EditKet2->GetText(), "q");
  EXPECT_EQ(y.options.Spare15, -7);
  EXPECT_EQ(U8(y.strip.STextPA->Caption()), "定家");
  EXPECT_EQ(U8(y.strip.STextPB->Caption()), "西行");
  for (tk::ComboBox* box : {y.registration.CBoxA, y.registration.CBoxB}) {
    EXPECT_EQ(box->DropDownCount(), 8);
    EXPECT_EQ(box->Count(), 7) << "the six built-in names and 定家, none doubled";
    EXPECT_EQ(Occurrences(box, "定家"), 1);
    EXPECT_EQ(Occurrences(box, "業平"), 1);
  }
  // A second round leaves the file as it was.
  Quit();
  EXPECT_EQ(SplitCrLf(SettingsBytes())[4], "1");
  saved[4] = "1";
  EXPECT_EQ(SplitCrLf(SettingsBytes()), saved);
}

TEST_F(SettingsTest, RowCountSetsBothListsAndTheNameLinesWritten) {
  struct Case {
    int rows;
    std::size_t namesWritten;  // non-empty name lines of the next save
  };
  const std::vector<std::string> first = FirstRunLines();
  for (Case c : {Case{3, 3}, Case{10, 6}, Case{0, 0}}) {
    SCOPED_TRACE(c.rows);
    std::vector<std::string> lines = first;
    lines[15] = std::to_string(c.rows);
    WriteSettings(JoinCrLf(lines));
    TZashiki& z = Start();
    EXPECT_EQ(z.registration.CBoxA->DropDownCount(), c.rows);
    EXPECT_EQ(z.registration.CBoxB->DropDownCount(), c.rows);
    EXPECT_EQ(z.registration.CBoxA->Count(), 6) << "a shorter count hides no name";
    Quit();
    game.reset();
    std::vector<std::string> saved = SplitCrLf(SettingsBytes());
    ASSERT_EQ(saved.size(), 16u + static_cast<std::size_t>(c.rows));
    std::size_t written = 0;
    for (std::size_t i = 16; i < saved.size(); ++i) {
      if (saved[i].empty()) continue;
      EXPECT_EQ(saved[i], sj(kBuiltInNames[written])) << "the list's order";
      ++written;
    }
    EXPECT_EQ(written, c.namesWritten);
  }
}

TEST_F(SettingsTest, ValuesOutOfRangeAreBroughtIntoRange) {
  std::vector<std::string> lines = FirstRunLines();
  lines[0] = "9";     // Keisiki
  lines[1] = "0";     // Tsuyosa
  lines[2] = "5";     // KanjiSign
  lines[5] = "+0";    // ToriSign
  lines[10] = "-12";  // GamenSize
  WriteSettings(JoinCrLf(lines));
  TZashiki& z = Start();
  EXPECT_TRUE(Errors().empty()) << Errors();
  EXPECT_EQ(z.options.Keisiki, 4);
  EXPECT_EQ(z.options.Tsuyosa, 1);
  EXPECT_EQ(z.options.KanjiSign, 1);
  EXPECT_EQ(z.options.ToriSign, 1);
  EXPECT_EQ(z.options.GamenSize, 1);
  FirstTick();  // the first game is laid out and dealt with them
  EXPECT_TRUE(Errors().empty()) << Errors();
  EXPECT_EQ(U8(z.strip.LabelF->Caption()), U8(TsuyosaName(1)));
}

// A file that stops the load: the error names the file and the line, the lines before keep
// their values, the rest their start-up values, and start-up carries on.
TEST_F(SettingsTest, BadIntegerLineStopsTheLoadThere) {
  struct Case {
    int badLine;  // 1-based; the file is cut after it when `cut` is set
    std::string content;
    bool cut;
  };
  const std::vector<std::string> first = FirstRunLines();
  std::vector<std::string> changed = first;
  changed[0] = "2";                  // Keisiki
  changed[7] = "16";                 // FontSize
  changed[11] = "abcdefghij";        // KeyMap
  changed[13] = sj("定家");           // NameA
  changed[16] = sj("定家");           // the first name line
  for (Case c : {Case{2, "x3", false}, Case{8, "", false}, Case{11, "1.5", false},
                 Case{13, "99999999999", false}, Case{16, "", true}}) {
    SCOPED_TRACE(c.badLine);
    std::vector<std::string> lines = changed;
    if (c.cut) {
      lines.resize(static_cast<std::size_t>(c.badLine - 1));  // a file of 15 lines
    } else {
      lines[static_cast<std::size_t>(c.badLine - 1)] = c.content;
    }
    WriteSettings(JoinCrLf(lines));
    tk::ShownBoxes().clear();
    TZashiki& z = Start();
    ASSERT_EQ(tk::ShownBoxes().size(), 1u) << Errors();
    const std::string error = Errors();
    EXPECT_NE(error.find("ﾊﾟﾗﾒｰﾀ.dat"), std::string::npos) << error;
    EXPECT_NE(error.find(" " + std::to_string(c.badLine) + " 行目"), std::string::npos) << error;
    EXPECT_EQ(z.options.Keisiki, 2) << "line 1 was read";
    EXPECT_EQ(z.options.FontSize, c.badLine > 8 ? 16 : 12);
    EXPECT_EQ(z.options.KeyMap, c.badLine > 12 ? "abcdefghij" : "]:\\[;czxs ");
    EXPECT_EQ(z.instructions.EditR1->GetText(), c.badLine > 12 ? "a" : "]")
        << "KeysR after line 12";
    const std::vector<std::string> music = Commands(z, z.sounds.MPly4);
    const auto opens = std::count_if(music.begin(), music.end(),
                                     [](const std::string& c) { return c.rfind("open", 0) == 0; });
    EXPECT_EQ(opens, c.badLine > 10 ? 2 : 1) << "start-up's music, then the reload after line 10";
    EXPECT_EQ(U8(z.options.NameA), c.badLine > 14 ? "定家" : "業平");
    EXPECT_EQ(Occurrences(z.registration.CBoxA, "定家"), 0) << "the name lines are not read";
    EXPECT_TRUE(z.options.PictFile.empty()) << "the illustration step does not run";
    // Start-up went on to the end.
    EXPECT_EQ(U8(z.strip.STextPA->Caption()), U8(z.options.NameA));
    EXPECT_EQ(z.side.LabelN->Caption(), "  1");
    EXPECT_EQ(U8(z.Uta[100][2]), "なほあまりある　昔なりけり　");
    game.reset();
  }
}

TEST_F(SettingsTest, FileEndingAfterLineSixteenLoadsCompletely) {
  std::vector<std::string> lines = FirstRunLines();
  lines.resize(16);
  lines[13] = sj("定家");
  WriteSettings(JoinCrLf(lines));
  TZashiki& z = Start();
  EXPECT_TRUE(Errors().empty()) << Errors();
  EXPECT_EQ(U8(z.options.NameA), "定家");
  EXPECT_EQ(z.registration.CBoxA->Count(), 6);
  EXPECT_FALSE(z.options.PictFile.empty()) << "the illustration step ran";
}

TEST_F(SettingsTest, UnreadableFilesAreReportedAndStartUpValuesKept) {
  struct Case {
    const char* what;
    std::string expectInError;
  };
  for (Case c : {Case{"folder", "ﾊﾟﾗﾒｰﾀ.dat"}, Case{"huge line", "大きすぎる"}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Folder() / kFileName);
    if (std::string(c.what) == "folder") {
      fs::create_directory(Folder() / kFileName);
    } else {
      WriteSettings("4\r\n" + std::string(10 << 20, '7') + "\r\n");
    }
    tk::ShownBoxes().clear();
    TZashiki& z = Start();
    ASSERT_EQ(tk::ShownBoxes().size(), 1u) << Errors();
    EXPECT_NE(Errors().find("ﾊﾟﾗﾒｰﾀ.dat"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find(c.expectInError), std::string::npos) << Errors();
    EXPECT_EQ(z.options.Keisiki, 1);
    EXPECT_EQ(U8(z.Uta[1][1]), "秋の田の　かり穂の庵の　苫をあらみ　");
    game.reset();
  }
}

TEST_F(SettingsTest, TextLinesKeepTheirBytesEvenWhenNotShiftJis) {
  std::vector<std::string> lines = FirstRunLines();
  const std::string broken = std::string("\x82\xa0") + "\xff\x81" + "ab\x85";
  lines[13] = broken;  // NameA
  lines[14] = broken;  // NameB
  WriteSettings(JoinCrLf(lines));
  TZashiki& z = Start();
  EXPECT_TRUE(Errors().empty()) << Errors();
  EXPECT_EQ(z.options.NameA, broken);
  EXPECT_EQ(z.options.NameB, broken);
  Quit();
  EXPECT_EQ(SplitCrLf(SettingsBytes())[13], broken);
  EXPECT_EQ(SplitCrLf(SettingsBytes())[14], broken);
}

TEST_F(SettingsTest, IllustrationStoredDefaultOrLeftAsItWas) {
  const std::vector<std::string> first = FirstRunLines();
  const std::string defaultPicture = (Folder() / "Bmp1" / "メコン.bmp").string();
  const fs::path notPicture = Folder() / "Bmp1" / "文書.bmp";
  std::ofstream(notPicture) << "not a picture";
  const fs::path pipe = Folder() / "Bmp1" / "管.bmp";  // opening it plainly would wait forever
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    std::string pictFile;
    std::string expected;  // PictFile after start-up
    bool shown;            // a picture is shown
  };
  for (const Case& c : {Case{(Folder() / "gone.bmp").string(), defaultPicture, true},
                        Case{"", defaultPicture, true},
                        Case{notPicture.string(), notPicture.string(), false},
                        Case{pipe.string(), pipe.string(), false}}) {
    SCOPED_TRACE(c.pictFile);
    std::vector<std::string> lines = first;
    lines[8] = sj(c.pictFile);
    WriteSettings(JoinCrLf(lines));
    tk::ShownBoxes().clear();
    TZashiki& z = Start();
    EXPECT_TRUE(tk::ShownBoxes().empty()) << "picture failures are silent: " << Errors();
    EXPECT_EQ(U8(z.options.PictFile), c.expected);
    EXPECT_EQ(z.side.ImgS->GetCanvas().Pixel(1, 1) != tk::clWhite, c.shown);
    Quit();
    game.reset();
    EXPECT_EQ(SplitCrLf(SettingsBytes())[8], sj(c.expected)) << "written back";
  }
  // Without the supplied picture nothing is shown and nothing is stored, on a first run too.
  fs::remove(defaultPicture);
  WriteSettings(JoinCrLf(first));
  for (bool firstRun : {false, true}) {
    if (firstRun) fs::remove(Folder() / kFileName);
    TZashiki& z = Start();
    EXPECT_TRUE(z.options.PictFile.empty()) << firstRun;
    EXPECT_EQ(z.side.ImgS->GetCanvas().Pixel(1, 1), tk::clWhite) << firstRun;
    game.reset();
  }
}

// A settings file that cannot be saved is told, and the player chooses: キャンセル keeps the
// game open with nothing lost, OK ends it without the settings.
TEST_F(SettingsTest, FailedSaveAsksWhetherToEndAnyway) {
  FirstRunLines();
  const std::string before = SettingsBytes();
  for (const char* how : {"write-protected file", "no Data folder", "pipe", "link to a device"}) {
    for (bool endAnyway : {false, true}) {
      SCOPED_TRACE(std::string(how) + (endAnyway ? ", OK" : ", キャンセル"));
      TZashiki& z = Start();
      tk::test::ShowActive(&z);
      const fs::path file = Folder() / kFileName;
      const std::string what = how;
      if (what == "no Data folder") {
        fs::remove_all(Folder() / "Data");
      } else if (what == "pipe") {
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
      } else if (what == "link to a device") {
        fs::remove(file);
        fs::create_symlink("/dev/null", file);
      } else {
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
      }
      z.options.Keisiki = 3;
      tk::ShownBoxes().clear();
      confirmAnswer = endAnyway;
      Quit();
      ASSERT_EQ(tk::ShownBoxes().size(), 1u);
      EXPECT_EQ(tk::ShownBoxes()[0].kind, tk::BoxKind::Confirm);
      const std::string& text = tk::ShownBoxes()[0].text;
      EXPECT_NE(text.find("ﾊﾟﾗﾒｰﾀ.dat"), std::string::npos) << text;
      EXPECT_NE(text.find("設定を保存せずに終了しますか"), std::string::npos) << text;
      EXPECT_EQ(tk::test::IsShown(&z), !endAnyway);
      EXPECT_EQ(z.StartDir.empty(), endAnyway);
      if (what == "write-protected file") {
        EXPECT_EQ(SettingsBytes(), before);
      }
      if (what == "pipe") {
        EXPECT_TRUE(fs::is_fifo(file)) << "left as it was";
      }
      if (what == "write-protected file" && !endAnyway) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        tk::ShownBoxes().clear();
        Quit();  // once the file can be written the same quit goes through, unasked
        EXPECT_TRUE(tk::ShownBoxes().empty());
        EXPECT_FALSE(tk::test::IsShown(&z));
        EXPECT_EQ(SplitCrLf(SettingsBytes())[0], "3");
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
      }
      game.reset();
      // Each case starts from the folder as the test found it.
      std::error_code ignored;
      fs::create_directories(Folder() / "Data");
      fs::remove(file, ignored);
      WriteSettings(before);
    }
  }
}

// A player's key that still arrives after 終了 has let the sprites go does nothing.
TEST_F(SettingsTest, KeysAfterTheExitCommandDoNothing) {
  TZashiki& z = Start();
  FirstTick();
  tk::test::ShowActive(&z);
  z.instructions.Keys();  // the key map from the key fields, as closing the instructions does
  tk::test::Type(z.resultsScreen.EditN, "]c");  // both cursors shown, facing right
  Quit();
  ASSERT_FALSE(tk::test::IsShown(&z));
  // The window has no focus left: the keys go to the window itself.
  tk::test::Type(&z, "]:\\[;czxs ");  // drawn, they would be drawn from nothing
}

}  // namespace
