// The game's data files as a player may leave them: a pipe, a device, a folder or a huge
// file where a file should be is reported by name and never freezes the window; saving
// through a symbolic link keeps the link; a save clears what a cut-off save left behind.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "records/file_io.h"
#include "records/record_format.h"
#include "tests/app/game_fixture.h"
#include "tests/game/match_position.h"
#include "tests/support/testing.h"

namespace fs = std::filesystem;

namespace {

std::string Errors() {
  std::string all;
  for (const auto& b : tk::ShownBoxes())
    if (b.kind == tk::BoxKind::Error) all += b.text + "\n";
  return all;
}

// Puts something that is not a regular file, or is far too large, at `path`.
struct NotAFile {
  const char* what;
  std::function<void(const fs::path&)> make;
};

const NotAFile kNotAFile[] = {
    {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    {"a file over the limit",
     [](const fs::path& p) {
       std::ofstream(p, std::ios::binary) << "1\r\n";
       fs::resize_file(p, kMaxReadBytes + 1);  // sparse: no disk space taken
     }},
};

class DataFilesTest : public DealtGameTest {};

}  // namespace

TEST_F(DataFilesTest, RecordFileThatIsNoPlainFileIsReportedAndTheResultsOpen) {
  const fs::path file = Folder() / "Data" / "記録.dat";
  for (const NotAFile& c : kNotAFile) {
    SCOPED_TRACE(c.what);
    tk::ShownBoxes().clear();
    fs::remove_all(file);
    c.make(file);
    tk::test::Click(z().side.SBtnRes);  // returns: the game does not wait on the pipe
    EXPECT_TRUE(z().resultsScreen.PanelResult->Visible())
        << "the results screen opens all the same";
    EXPECT_NE(Errors().find("記録.dat"), std::string::npos) << Errors();
    EXPECT_EQ(tk::ShownBoxes().size(), 1u) << "told once";
    EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << "what is no file is left where it is";
    z().resultsScreen.BtnReturnClick(nullptr);
  }
}

TEST_F(GameTest, SpriteThatIsNoPlainFileIsReportedAndStartUpCarriesOn) {
  const fs::path file = Folder() / "Bmp2" / "Rme.bmp";
  for (const NotAFile& c : kNotAFile) {
    SCOPED_TRACE(c.what);
    game.reset();
    tk::ShownBoxes().clear();
    fs::remove_all(file);
    c.make(file);
    TZashiki& z = Start();
    EXPECT_NE(Errors().find("Rme.bmp"), std::string::npos) << Errors();
    EXPECT_EQ(U8(z.Uta[1][1]), "秋の田の　かり穂の庵の　苫をあらみ　") << "start-up went on";
  }
}

TEST_F(DataFilesTest, SavingThroughALinkKeepsTheLinkAndClearsCutOffSaves) {
  struct {
    const char* name;
    std::string old;  // what the link's target held before
    std::function<void(TZashiki&)> save;
  } table[] = {
      {"記録.dat", FormatRecords(SeisekiTable{}),
       [](TZashiki& z) {
         TestPosition(z.match).PointA = 40;
         z.resultsScreen.SBtnResClick(nullptr);
         tk::test::Click(z.resultsScreen.BtnSave);
       }},
      {"百人一首.csv", "old", [](TZashiki& z) { tk::test::Click(z.side.SBtext); }},
  };
  fs::create_directory(Folder() / "kept");
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    tk::ShownBoxes().clear();
    const fs::path link = Folder() / "Data" / row.name;
    const fs::path target = Folder() / "kept" / row.name;
    fs::remove(link);
    std::ofstream(target, std::ios::binary) << row.old;
    fs::create_symlink(fs::path("..") / "kept" / row.name, link);
    // What a save through the link, cut off by a power cut, leaves beside the target: its
    // writer is long gone.
    const fs::path stale = Folder() / "kept" / ("." + std::string(row.name) + ".tmp-999999999-0");
    std::ofstream(stale, std::ios::binary) << "half";
    row.save(z());
    EXPECT_EQ(Errors(), "");
    EXPECT_TRUE(fs::is_symlink(link)) << "the player's link stays a link";
    std::string saved = ReadFile("kept/" + std::string(row.name));
    EXPECT_NE(saved, row.old);
    EXPECT_FALSE(fs::exists(stale)) << "the cut-off save's temporary is gone";
    for (const auto& e : fs::directory_iterator(Folder() / "kept"))
      EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos)
          << "no temporary left: " << e.path();
  }
  SeisekiTable saved;
  ParseRecords(ReadFile("kept/記録.dat"), saved, "記録.dat");
  EXPECT_EQ(saved[1].Point, 40);
}
