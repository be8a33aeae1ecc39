// The command line and the play folder of the installed game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/launcher/options.h"
#include "app/launcher/play_folder.h"

namespace fs = std::filesystem;

TEST(LaunchOptions, EachCommandLineAsksForItsAnswer) {
  struct Case {
    std::vector<std::string> arguments;
    LaunchRequest::Kind kind;
    std::string error;
  } cases[] = {
      {{}, LaunchRequest::Play, ""},
      {{"--help"}, LaunchRequest::Help, ""},
      {{"-h"}, LaunchRequest::Help, ""},
      {{"--version"}, LaunchRequest::Version, ""},
      {{"-V"}, LaunchRequest::Version, ""},
      {{"--version", "--help"}, LaunchRequest::Help, ""},
      {{"--help", "--version"}, LaunchRequest::Help, ""},
      {{"--poems"}, LaunchRequest::Poems, ""},
      {{"--poems", "--help"}, LaunchRequest::Help, ""},
      {{"--poem"}, LaunchRequest::Error, "unknown option '--poem'"},
      {{"--helpme"}, LaunchRequest::Error, "unknown option '--helpme'"},
      {{"--help", "-x"}, LaunchRequest::Error, "unknown option '-x'"},
      {{"-"}, LaunchRequest::Error, "unknown option '-'"},
      {{"--"}, LaunchRequest::Error, "unknown option '--'"},
      {{"記録.dat"}, LaunchRequest::Error, "unexpected argument '記録.dat'"},
      {{""}, LaunchRequest::Error, "unexpected argument ''"},
      // One action at a time: two are refused, naming both as written; help still wins.
      {{"--stats", "--poems"}, LaunchRequest::Error,
       "'--stats' and '--poems' cannot be given together"},
      {{"-V", "--readings", "--stats"}, LaunchRequest::Error,
       "'-V' and '--readings' cannot be given together"},
      {{"--stats", "--stats"}, LaunchRequest::Stats, ""},
      {{"-V", "--version"}, LaunchRequest::Version, ""},
      {{"--poems", "--stats", "--help"}, LaunchRequest::Help, ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    LaunchRequest r = ParseLaunchOptions(c.arguments);
    EXPECT_EQ(r.kind, c.kind) << shown;
    EXPECT_EQ(r.error, c.error) << shown;
  }
}

TEST(PlayFolder, FollowsTheBaseDirectoryRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/x/data", "/home/p", "/x/data/uta-garuta/play"},
      {nullptr, "/home/p", "/home/p/.local/share/uta-garuta/play"},
      {"", "/home/p", "/home/p/.local/share/uta-garuta/play"},
      {"relative/data", "/home/p", "/home/p/.local/share/uta-garuta/play"},
      {"/x/data", nullptr, "/x/data/uta-garuta/play"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {nullptr, "home/p", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayFolderFor(c.xdg, c.home), fs::path(c.folder))
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

class SeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("uta-seed-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    skeleton = root_ / "prefix" / "share" / "uta-garuta" / "skeleton";
    play = root_ / "data" / "uta-garuta" / "play";
    Write(skeleton / "Bmp1" / "メコン.bmp", "picture");
    Write(skeleton / "Bmp2" / "Back.bmp", "back");
    Write(skeleton / "音源" / "yomu.wav", "sound");
    fs::create_directories(skeleton / "Data");
    fs::create_directories(root_ / "prefix" / "games");
  }
  void TearDown() override { fs::remove_all(root_); }

  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path root_, skeleton, play;
};

TEST_F(SeedTest, FirstRunCopiesEverythingAndLaterRunsOnlyWhatIsMissing) {
  EXPECT_EQ(SeedPlayFolder(skeleton, play), 3);
  EXPECT_EQ(Read(play / "Bmp1" / "メコン.bmp"), "picture");
  EXPECT_EQ(Read(play / "音源" / "yomu.wav"), "sound");
  EXPECT_TRUE(fs::is_directory(play / "Data")) << "the empty records folder is made too";

  Write(play / "Data" / "記録.dat", "records");
  Write(play / "Bmp1" / "メコン.bmp", "the player's own picture");
  fs::remove(play / "Bmp2" / "Back.bmp");
  Write(skeleton / "Bmp2" / "New.bmp", "a picture of a later version");
  EXPECT_EQ(SeedPlayFolder(skeleton, play), 2);
  EXPECT_EQ(Read(play / "Data" / "記録.dat"), "records");
  EXPECT_EQ(Read(play / "Bmp1" / "メコン.bmp"), "the player's own picture");
  EXPECT_EQ(Read(play / "Bmp2" / "Back.bmp"), "back");
  EXPECT_EQ(Read(play / "Bmp2" / "New.bmp"), "a picture of a later version");

  EXPECT_EQ(SeedPlayFolder(skeleton, play), 0);
  for (const auto& entry : fs::recursive_directory_iterator(play))
    EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

TEST_F(SeedTest, APlayersFileWhereAFolderBelongsIsKept) {
  Write(play / "音源", "not a folder");
  EXPECT_EQ(SeedPlayFolder(skeleton, play), 2);
  EXPECT_EQ(Read(play / "音源"), "not a folder");
  EXPECT_EQ(Read(play / "Bmp2" / "Back.bmp"), "back");
}

TEST_F(SeedTest, FailuresNameThePath) {
  fs::path missing = root_ / "nowhere";
  try {
    SeedPlayFolder(missing, play);
    FAIL() << "no error for a missing skeleton";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
  }
  // The play folder's parent is a file: the folder cannot be made.
  Write(root_ / "blocked", "file");
  fs::path blocked = root_ / "blocked" / "play";
  try {
    SeedPlayFolder(skeleton, blocked);
    FAIL() << "no error for a play folder that cannot be made";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(blocked.string()), std::string::npos) << e.what();
  }
}

TEST_F(SeedTest, TheSkeletonIsFoundOnlyBesideAnInstalledProgram) {
  EXPECT_EQ(InstalledSkeleton(root_ / "prefix" / "games" / "uta-garuta"), skeleton);
  EXPECT_EQ(InstalledSkeleton(root_ / "prefix" / "uta-garuta"), std::nullopt)
      << "a build folder holds the program outside games/";
  EXPECT_EQ(InstalledSkeleton(root_ / "prefix" / "bin" / "uta-garuta"), std::nullopt)
      << "the game is installed in games/";
  fs::remove_all(skeleton);
  EXPECT_EQ(InstalledSkeleton(root_ / "prefix" / "games" / "uta-garuta"), std::nullopt);
}
