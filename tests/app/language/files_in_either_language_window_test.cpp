// The game's files are the same bytes whichever language the window speaks: the result
// record with its proposed names, the settings, the poem CSV, and what the command line
// prints for a script (its CSV headers included).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/main.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"
#include "toolkit/translator.h"

namespace fs = std::filesystem;

namespace {

class FilesInEitherLanguageTest : public GameTest {
 protected:
  void TearDown() override {
    tk::UseLanguage(Language::Japanese);  // as every other test expects
    GameTest::TearDown();
  }

  // A result saved from the results screen, at a fixed date so that two runs compare.
  void SaveResult(TZashiki& z, int taisen, int points, int hitA, int hitB, const char* name) {
    z.options.Taisen = taisen;
    MatchState& m = TestPosition(z.match);
    m.PointA = points;
    m.HitA = hitA;
    m.HitB = hitB;
    m.MissA = 1;
    z.resultsScreen.SBtnResClick(nullptr);
    z.results.ResDate = "01/05 10:00";
    if (name != nullptr) z.resultsScreen.EditN->SetText(sj(name));
    tk::test::Click(z.resultsScreen.BtnSave);
    z.resultsScreen.BtnReturnClick(nullptr);
  }

  // The files a session in `language` leaves, from the same start.
  std::map<std::string, std::string> Session(Language language, const fs::path& pristine) {
    game.reset();
    fs::remove_all(Folder() / "Data");
    fs::copy(pristine, Folder() / "Data", fs::copy_options::recursive);
    tk::UseLanguage(language);
    TZashiki& z = Start();
    FirstTick();
    SaveResult(z, 0, 30, 10, 0, nullptr);  // against the computer: its strength in the name
    SaveResult(z, 1, 20, 7, 5, nullptr);   // two players: the winner and the loser
    SaveResult(z, 1, 10, 3, 4, "");        // no name given
    z.resultsScreen.SBtextClick(nullptr);  // the poem CSV
    z.PSave();
    std::map<std::string, std::string> files;
    for (const char* name : {"Data/記録.dat", "Data/ﾊﾟﾗﾒｰﾀ.dat", "Data/百人一首.csv"})
      files[name] = ReadFile(name);
    int status = 0;
    for (const char* option : {"--stats", "--readings", "--poems"})
      for (const char* locale : {"ja_JP.UTF-8", "en_US.UTF-8"})
        files[std::string(option) + " on " + locale] = RunProgram(option, status, locale);
    return files;
  }
};

TEST_F(FilesInEitherLanguageTest, AreTheSameBytesInJapaneseAndInEnglish) {
  const fs::path pristine = Folder().parent_path() / (Folder().filename().string() + "-data");
  fs::copy(Folder() / "Data", pristine, fs::copy_options::recursive);
  const std::map<std::string, std::string> japanese = Session(Language::Japanese, pristine);
  const std::map<std::string, std::string> english = Session(Language::English, pristine);
  fs::remove_all(pristine);

  // What is compared holds the Japanese a translation would replace.
  const std::string record = japanese.at("Data/記録.dat");
  for (const char* proposed : {"対[平凡]戦／", "勝者：業平(7)／敗者:小町(5)", "No name"})
    EXPECT_NE(record.find(sj(proposed)), std::string::npos) << proposed;
  EXPECT_NE(japanese.at("--stats on ja_JP.UTF-8").find('\n'), std::string::npos);
  for (const auto& [name, bytes] : japanese) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(english.at(name), bytes);
  }
  // A terminal's language changes no byte a script reads.
  for (const char* option : {"--stats", "--readings", "--poems"})
    EXPECT_EQ(japanese.at(std::string(option) + " on en_US.UTF-8"),
              japanese.at(std::string(option) + " on ja_JP.UTF-8"))
        << option;
}

}  // namespace
