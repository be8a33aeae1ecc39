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
#include "app/launcher/skeleton_manifest.h"
#include "toolkit/digest.h"

namespace fs = std::filesystem;

// Each row goes through ParseLaunchOptions. Help beats the known options on either side of it, but
// an unknown argument beats help: {"--help", "-x"} stays an error. A wrong argument that starts
// with a dash is called an unknown option, any other, the empty one included, an unexpected
// argument. Two spellings or repeats of one action count as one.
TEST(LaunchOptions, EachCommandLineAsksForItsAnswer) {
  struct Case {
    std::vector<std::string> arguments;
    LaunchRequest::Kind kind;
    // The whole message, compared for equality, so a change of wording must be made here too. It
    // is empty for rows that are not errors.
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
    // The brackets keep an empty argument visible in a failure: {""} is shown as [] while an empty
    // command line shows nothing.
    std::string shown;
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    LaunchRequest r = ParseLaunchOptions(c.arguments);
    EXPECT_EQ(r.kind, c.kind) << shown;
    EXPECT_EQ(r.error, c.error) << shown;
  }
}

// An absolute xdg is taken first, then .local/share under an absolute home, and otherwise the
// answer is an empty path. An empty or relative value counts as unset, so "relative/data" falls
// back to home, and "home/p" with no xdg leaves nothing to use.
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
  // A null pointer is printed as (unset) so that a failing row can be told from one with an empty
  // string.
  for (const Case& c : cases)
    EXPECT_EQ(PlayFolderFor(c.xdg, c.home), fs::path(c.folder))
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

// Builds a small installation and the place for a play folder in a temporary tree of each test's
// own. The skeleton holds three files and one empty folder. The play folder is only named, not
// made, so the first seeding has to create it with its parents.
class SeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests apart that run at the same time in several
    // processes.
    root_ = fs::temp_directory_path() /
            ("uta-seed-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a tree under the same name, and its files would upset
    // the counts of copied files. Removing a path that does not exist is no error.
    fs::remove_all(root_);
    skeleton = root_ / "prefix" / "share" / "uta-garuta" / "skeleton";
    play = root_ / "data" / "uta-garuta" / "play";
    Write(skeleton / "Bmp1" / "メコン.bmp", "picture");
    Write(skeleton / "Bmp2" / "Back.bmp", "back");
    Write(skeleton / "音源" / "yomu.wav", "sound");
    fs::create_directories(skeleton / "Data");
    // No program is put in here: the lookup of the skeleton is tested with the path of a program
    // file that does not exist.
    fs::create_directories(root_ / "prefix" / "games");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Makes the parent folders first, so a test can name any path, and replaces what the file held.
  // The unnamed stream closes at the end of its statement, so the bytes are in the file before the
  // next step reads it.
  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A file that is missing reads as an empty string, so a comparison with some text also shows
  // that the file is there.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path root_, skeleton, play;
};

TEST_F(SeedTest, FirstRunCopiesEverythingAndLaterRunsOnlyWhatIsMissing) {
  // Folders are not counted: the three files give 3 although Data is made as well.
  EXPECT_EQ(SeedPlayFolder(skeleton, play).copied, 3);
  EXPECT_EQ(Read(play / "Bmp1" / "メコン.bmp"), "picture");
  EXPECT_EQ(Read(play / "音源" / "yomu.wav"), "sound");
  EXPECT_TRUE(fs::is_directory(play / "Data")) << "the empty records folder is made too";

  Write(play / "Data" / "記録.dat", "records");
  Write(play / "Bmp1" / "メコン.bmp", "the player's own picture");
  fs::remove(play / "Bmp2" / "Back.bmp");
  Write(skeleton / "Bmp2" / "New.bmp", "a picture of a later version");
  // The two are Back.bmp, which was removed, and New.bmp, which the skeleton gained. The changed
  // picture and the records are there already, so they are neither overwritten nor counted.
  EXPECT_EQ(SeedPlayFolder(skeleton, play).copied, 2);
  EXPECT_EQ(Read(play / "Data" / "記録.dat"), "records");
  EXPECT_EQ(Read(play / "Bmp1" / "メコン.bmp"), "the player's own picture");
  EXPECT_EQ(Read(play / "Bmp2" / "Back.bmp"), "back");
  EXPECT_EQ(Read(play / "Bmp2" / "New.bmp"), "a picture of a later version");

  EXPECT_EQ(SeedPlayFolder(skeleton, play).copied, 0);
  for (const auto& entry : fs::recursive_directory_iterator(play))
    EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

// The sound cannot be placed below a plain file, so 2 of the 3 files are copied. The obstacle
// neither raises an error nor stops the other files.
TEST_F(SeedTest, APlayersFileWhereAFolderBelongsIsKept) {
  Write(play / "音源", "not a folder");
  EXPECT_EQ(SeedPlayFolder(skeleton, play).copied, 2);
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
  // Making a folder below a plain file fails for any user, even root, so the case does not hang on
  // permissions.
  fs::path blocked = root_ / "blocked" / "play";
  try {
    SeedPlayFolder(skeleton, blocked);
    FAIL() << "no error for a play folder that cannot be made";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(blocked.string()), std::string::npos) << e.what();
  }
}

// The skeleton is looked for at ../share/uta-garuta/skeleton from the program's folder, and that
// folder must be called games. From prefix/bin the same relative path would reach the skeleton, so
// there only the folder's name decides.
TEST_F(SeedTest, TheSkeletonIsFoundOnlyBesideAnInstalledProgram) {
  EXPECT_EQ(InstalledSkeleton(root_ / "prefix" / "games" / "uta-garuta"), skeleton);
  EXPECT_EQ(InstalledSkeleton(root_ / "prefix" / "uta-garuta"), std::nullopt)
      << "a build folder holds the program outside games/";
  EXPECT_EQ(InstalledSkeleton(root_ / "prefix" / "bin" / "uta-garuta"), std::nullopt)
      << "the game is installed in games/";
  // With the program's place right but the skeleton gone there must be no answer either: the path
  // has to exist, not just fit.
  fs::remove_all(skeleton);
  EXPECT_EQ(InstalledSkeleton(root_ / "prefix" / "games" / "uta-garuta"), std::nullopt);
}

// A manifest line: version, checksum of the bytes, path.
static std::string Row(const std::string& version, const std::string& bytes, const std::string& path) {
  // Takes the contents rather than their checksum, so a row can be matched by eye with the bytes a
  // test writes to the file.
  return version + "\t" + tk::Sha256Hex(bytes) + "\t" + path + "\n";
}

// The comment, the blank line and the rows out of version order must all be accepted. The
// installed list takes only rows of the version named on the version line, here two of five, while
// Shipped looks at the rows of every version for that one path.
TEST(SkeletonManifestText, ListsTheInstalledVersionAndEveryVersionsChecksums) {
  SkeletonManifest m = ParseSkeletonManifest(
      "# a comment\nversion\t1.1.0\n" + Row("1.1.0", "new", "Bmp1/メコン.bmp") +
          Row("1.1.0", "back", "Bmp2/Back.bmp") + "\n" + Row("1.0.0", "old", "Bmp1/メコン.bmp") +
          Row("0.9.0", "older", "Bmp1/メコン.bmp") + Row("1.0.0", "gone", "Bmp1/Gone.bmp"),
      "skeleton.manifest");
  EXPECT_EQ(m.version, "1.1.0");
  EXPECT_EQ(m.installed.size(), 2u);
  EXPECT_EQ(m.installed.at("Bmp1/メコン.bmp"), tk::Sha256Hex("new"));
  for (const char* bytes : {"new", "old", "older"})
    EXPECT_TRUE(m.Shipped("Bmp1/メコン.bmp", tk::Sha256Hex(bytes))) << bytes;
  EXPECT_FALSE(m.Shipped("Bmp1/メコン.bmp", tk::Sha256Hex("back"))) << "another file's checksum";
  EXPECT_TRUE(m.Shipped("Bmp1/Gone.bmp", tk::Sha256Hex("gone")));
  EXPECT_EQ(m.installed.count("Bmp1/Gone.bmp"), 0u) << "a file the installed version no longer has";
}

TEST(SkeletonManifestText, AnUnreadableLineIsNamedWithItsNumber) {
  // A well-formed checksum, so that rows using it fail for the fault they are meant to show and
  // not for the checksum.
  const std::string sum = tk::Sha256Hex("x");
  // Errors in a line begin with the given name and the line's number, and comment lines count: the
  // row after "#" is reported as m:3. A missing version line belongs to no line, so that message
  // has the name alone. The 64 letters G have the right length but are not hexadecimal digits.
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"version\t1.0\n1.0\t" + sum + "\n", "m:2: not 'version, checksum, path': '1.0\t" + sum + "'"},
      {"version\t1.0\n1.0\tabc\tBmp1/a.bmp\n", "m:2: not a SHA-256 checksum"},
      {"version\t1.0\n1.0\t" + std::string(64, 'G') + "\tBmp1/a.bmp\n", "m:2: not a SHA-256"},
      {"version\t1.0\n#\n1.0\t" + sum + "\t../a.bmp\n", "m:3: not a path inside the skeleton"},
      {"version\t1.0\n1.0\t" + sum + "\t/etc/a\n", "m:2: not a path inside"},
      {"version\t1.0\n1.0\t" + sum + "\tBmp1//a\n", "m:2: not a path inside"},
      {"version\t1.0\n1.0\t" + sum + "\tBmp1/./a\n", "m:2: not a path inside"},
      {"version\t1.0\n1.0\t" + sum + "\t\n", "m:2: not a path inside"},
      {"version\t1.0\n1.0\t" + sum + "\ta\n1.0\t" + sum + "\ta\n", "m:3: the path is listed twice for version 1.0"},
      {"version\t1.0\nversion\t1.1\n", "m:2: a second version line"},
      {"version\t\n", "m:1: no version"},
      {"1.0\t" + sum + "\ta\n", "m: no line names the installed version"},
      {"", "m: no line names the installed version"},
  };
  for (const Case& c : cases) {
    try {
      ParseSkeletonManifest(c.text, "m");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const std::runtime_error& e) {
      // rfind from position 0 finds the text only at the very start, so a row may give just the
      // beginning of the message.
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
}

// Parts that are numbers compare as numbers: 1.9 comes before 1.10, which a comparison of text
// would turn round. When one version runs out of parts first, it is the earlier, and equal
// versions are not before each other.
TEST(SkeletonManifestText, VersionsAreOrderedPartByPart) {
  struct Case {
    const char* a;
    const char* b;
    bool before;
  } cases[] = {
      {"1.0.0", "1.0.1", true}, {"1.0.1", "1.0.0", false}, {"1.0.0", "1.0.0", false},
      {"1.9", "1.10", true},    {"1.10", "1.9", false},    {"1.0", "1.0.0", true},
      {"2", "1.9.9", false},    {"1.0.0", "1.0.0.1", true}, {"1.0a", "1.0b", true},
  };
  for (const Case& c : cases) EXPECT_EQ(VersionBefore(c.a, c.b), c.before) << c.a << " " << c.b;
}

// The installed skeleton is version 1.1.0; the play folder was filled by 1.0.0.
class RefreshTest : public SeedTest {
 protected:
  // The order matters: the play folder is filled while the skeleton still has the old bytes and no
  // manifest, and only then do the new files and the manifest arrive. Every test thus starts with
  // a folder one version behind.
  void SetUp() override {
    SeedTest::SetUp();
    Write(skeleton / "Bmp2" / "Dme.bmp", "sprite");
    // A fatal failure in SetUp keeps the test's body from running, so no test goes on with a
    // half-filled folder.
    ASSERT_EQ(SeedPlayFolder(skeleton, play).copied, 4) << "1.0.0 had no manifest";
    // Version 1.1.0 brings new copies of every file but the sound.
    Write(skeleton / "Bmp1" / "メコン.bmp", "picture 1.1");
    Write(skeleton / "Bmp2" / "Back.bmp", "back 1.1");
    Write(skeleton / "Bmp2" / "Dme.bmp", "sprite 1.1");
    // The 1.1.0 rows must match the bytes just written to the skeleton, and the 1.0.0 rows those
    // already in the play folder. The sound has the same checksum in both, so it never counts as
    // refreshed.
    Write(ManifestOf(skeleton), "version\t1.1.0\n" + Row("1.1.0", "picture 1.1", "Bmp1/メコン.bmp") +
                                    Row("1.1.0", "back 1.1", "Bmp2/Back.bmp") +
                                    Row("1.1.0", "sprite 1.1", "Bmp2/Dme.bmp") +
                                    Row("1.1.0", "sound", "音源/yomu.wav") +
                                    Row("1.0.0", "picture", "Bmp1/メコン.bmp") +
                                    Row("1.0.0", "back", "Bmp2/Back.bmp") +
                                    Row("1.0.0", "sprite", "Bmp2/Dme.bmp") +
                                    Row("1.0.0", "sound", "音源/yomu.wav"));
  }
};

TEST_F(RefreshTest, OnlyUnchangedCopiesOfAnOlderVersionAreReplaced) {
  Write(play / "Data" / "記録.dat", "the game's records");
  Write(play / "Bmp2" / "Back.bmp", "the player's own back");
  // A link the player made to a file holding 1.0.0's bytes is the player's, as it is.
  Write(root_ / "elsewhere.bmp", "sprite");
  // The copy has to go first, as a link cannot be made where a file already stands.
  fs::remove(play / "Bmp2" / "Dme.bmp");
  fs::create_symlink(root_ / "elsewhere.bmp", play / "Bmp2" / "Dme.bmp");

  SeedResult r = SeedPlayFolder(skeleton, play);
  EXPECT_EQ(r.copied, 0);
  // Only the first picture counts: "picture" is listed for 1.0.0 and differs from 1.1.0's. The
  // player's back matches no row, the sprite is a link, and the sound is already current.
  EXPECT_EQ(r.refreshed, 1);
  EXPECT_EQ(r.trouble, "");
  EXPECT_EQ(Read(play / "Bmp1" / "メコン.bmp"), "picture 1.1") << "1.0.0's copy, unchanged";
  EXPECT_EQ(Read(play / "Bmp2" / "Back.bmp"), "the player's own back");
  EXPECT_TRUE(fs::is_symlink(play / "Bmp2" / "Dme.bmp"));
  // Writing through the link would have changed a file outside the play folder.
  EXPECT_EQ(Read(root_ / "elsewhere.bmp"), "sprite");
  EXPECT_EQ(Read(play / "音源" / "yomu.wav"), "sound") << "the same in both versions";
  EXPECT_EQ(Read(play / "Data" / "記録.dat"), "the game's records");
  // The play folder keeps an exact copy of the manifest it was last brought up to date with.
  EXPECT_EQ(Read(FilledFromManifest(play)), Read(ManifestOf(skeleton)));

  // Checked once against this manifest: a file put back to 1.0.0's bytes afterwards (as a
  // player restoring an old picture would) is not looked at again.
  Write(play / "Bmp1" / "メコン.bmp", "picture");
  r = SeedPlayFolder(skeleton, play);
  EXPECT_EQ(r.refreshed, 0);
  EXPECT_EQ(Read(play / "Bmp1" / "メコン.bmp"), "picture");
  for (const auto& entry : fs::recursive_directory_iterator(play))
    EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

TEST_F(RefreshTest, TheManifestTheFolderWasFilledFromAlsoTellsAnUnchangedCopy) {
  // The three are both pictures and the sprite. This run also leaves the first 1.1.0 manifest in
  // the play folder, which the second run depends on.
  ASSERT_EQ(SeedPlayFolder(skeleton, play).refreshed, 3);
  // A rebuild of the same version with another picture: its manifest knows only its own
  // checksums, but the folder's copy of the last one says the picture there is unchanged.
  Write(skeleton / "Bmp2" / "Back.bmp", "back 1.1 mended");
  // No row here has the checksum of "back 1.1", the bytes now in the play folder. Only the
  // manifest kept from the run before lists them.
  Write(ManifestOf(skeleton), "version\t1.1.0\n" + Row("1.1.0", "picture 1.1", "Bmp1/メコン.bmp") +
                                  Row("1.1.0", "back 1.1 mended", "Bmp2/Back.bmp"));
  Write(play / "Bmp1" / "メコン.bmp", "the player's own picture");
  SeedResult r = SeedPlayFolder(skeleton, play);
  EXPECT_EQ(r.refreshed, 1);
  EXPECT_EQ(Read(play / "Bmp2" / "Back.bmp"), "back 1.1 mended");
  EXPECT_EQ(Read(play / "Bmp1" / "メコン.bmp"), "the player's own picture");
  EXPECT_EQ(Read(play / "Bmp2" / "Dme.bmp"), "sprite 1.1") << "not in the manifest: kept";
}

TEST_F(RefreshTest, AnUnreadableManifestRefreshesNothingAndSaysWhy) {
  Write(ManifestOf(skeleton), "version\t1.1.0\nthis is no line of a manifest\n");
  // Removed to show that filling in missing files does not depend on a readable manifest.
  fs::remove(play / "音源" / "yomu.wav");
  SeedResult r = SeedPlayFolder(skeleton, play);
  EXPECT_EQ(r.refreshed, 0);
  EXPECT_EQ(r.copied, 1) << "a missing file is still brought back";
  // The error comes back in the result instead of being thrown, with the manifest's full path and
  // the number of the bad line.
  EXPECT_NE(r.trouble.find(ManifestOf(skeleton).string() + ":2:"), std::string::npos) << r.trouble;
  EXPECT_EQ(Read(play / "Bmp1" / "メコン.bmp"), "picture");
  EXPECT_FALSE(fs::exists(FilledFromManifest(play))) << "so that a mended manifest is read";
}
