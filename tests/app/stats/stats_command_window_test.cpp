// `--stats` and `--readings` as a script meets them: they only read, leaving the play
// folder exactly as they found it; they print what the record holds whatever its label says;
// and a record they cannot read is an exit status of 2 with the reason, never an empty table.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/app/game_fixture.h"
#include "tests/support/testing.h"

namespace fs = std::filesystem;

namespace {

class StatsCommandTest : public DealtGameTest {
 protected:
  void SetUp() override {
    DealtGameTest::SetUp();
    record_ = Folder() / "Data" / "学習記録.db";
  }
  // The first reading taken at once: the record holds one take of the player's.
  void TakeOne() {
    z().side.BtnStartClick(nullptr);
    poem_ = z().match.State().HudaNo[z().match.State().YomiNo[z().match.State().QuesNo]];
    const int slot = z().match.State().YomiNo[z().match.State().QuesNo];
    tk::test::MouseDown(z().board.IG, (slot - 1) % 10 * z().board.CellW + z().board.CellW / 2,
                        (slot - 1) / 10 * z().board.CellH + z().board.CellH / 2);
  }
  // What the command prints, its exit status and what it says on standard error.
  std::string Command(const std::string& option) {
    const fs::path err = Folder().parent_path() / (Folder().filename().string() + ".err");
    int wait = 0;
    std::string out = RunProgram(option + " 2>'" + err.string() + "'", wait);
    status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    std::ifstream in(err, std::ios::binary);
    said.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(err);
    return out;
  }
  // Every file of the play folder, with its size.
  std::string Listing() const {
    std::set<std::string> lines;
    for (const auto& e : fs::recursive_directory_iterator(Folder()))
      lines.insert(e.path().lexically_relative(Folder()).string() + " " +
                   (e.is_regular_file() ? std::to_string(e.file_size()) : "folder"));
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
  }
  static std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
  // The record's label, written where SQLite keeps it: four bytes at 60, high byte first.
  void Label(int version) {
    std::string b = Bytes(record_);
    for (int i = 0; i < 4; ++i) b[60 + i] = static_cast<char>(static_cast<unsigned>(version) >> (24 - 8 * i));
    Write(record_, b);
  }
  // One table renamed, as another program might: the record is then of no version.
  void RenameTheMemoryTable() {
    std::string b = Bytes(record_);
    for (std::size_t at; (at = b.find("memory")) != std::string::npos;) b[at + 5] = 'x';
    Write(record_, b);
  }

  fs::path record_;
  int poem_ = 0;
  int status = -1;
  std::string said;
};

TEST_F(StatsCommandTest, ReadingCommandsLeaveThePlayFolderAsTheyFoundIt) {
  TakeOne();
  const std::string name = U8(z().options.NameA);
  const std::string taken = name + "," + std::to_string(poem_) + ",1,1,";
  // The game is open: the record's log and shared memory are beside it.
  ASSERT_TRUE(fs::exists(record_.string() + "-wal"));
  const std::string log = Bytes(record_.string() + "-wal"), whole = Bytes(record_);
  const char* const cases[] = {
      "while the game has it open",
      "closed cleanly, in log mode without a log",
      "a log left without its shared memory (the game killed)",
      "damaged",
  };
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(cases[c]);
    const bool readable = c != 3;
    if (c == 1) game.reset();
    if (c == 2) {
      Write(record_, whole);
      Write(record_.string() + "-wal", log);
    }
    if (c == 3) {
      fs::remove(record_.string() + "-wal");
      std::string b = Bytes(record_);
      for (std::size_t i = 100; i < b.size(); ++i) b[i] = static_cast<char>(i * 7);
      Write(record_, b);
    }
    const std::string before = Listing(), bytes = Bytes(record_);
    for (const char* option : {"--stats", "--readings"}) {
      SCOPED_TRACE(option);
      const std::string out = Command(option);
      if (readable) {
        EXPECT_EQ(status, 0) << said;
        EXPECT_NE(out.find(option == std::string("--stats") ? taken : "," + name + ","),
                  std::string::npos) << out;
      } else {
        EXPECT_EQ(status, 2);
        EXPECT_EQ(out, "");
        EXPECT_NE(said.find("学習記録.db"), std::string::npos) << said;
        EXPECT_NE(said.find("壊れ"), std::string::npos) << said;
      }
      EXPECT_EQ(Listing(), before);
      EXPECT_TRUE(Bytes(record_) == bytes) << "the record was changed";
    }
  }
}

TEST_F(StatsCommandTest, TheRecordIsPrintedForWhatItHoldsOrRefusedWithExitStatusTwo) {
  TakeOne();
  game.reset();
  const std::string taken = "," + std::to_string(poem_) + ",1,1,";
  for (int label : {0, -1, 1}) {
    SCOPED_TRACE("labelled " + std::to_string(label));
    Label(label);
    EXPECT_NE(Command("--stats").find(taken), std::string::npos);
    EXPECT_EQ(status, 0) << said;
    EXPECT_NE(Command("--readings").find("\n1,"), std::string::npos);
    EXPECT_EQ(status, 0) << said;
  }
  RenameTheMemoryTable();
  for (const char* option : {"--stats", "--readings"}) {
    SCOPED_TRACE(option);
    EXPECT_EQ(Command(option), "");
    EXPECT_EQ(status, 2);
    EXPECT_NE(said.find("学習記録の形をしていません"), std::string::npos) << said;
  }
  // On an English terminal, in English.
  int wait = 0;
  const std::string english = RunProgram("--stats 2>&1", wait, "en_US.UTF-8");
  EXPECT_NE(english.find("is not shaped as a study record"), std::string::npos) << english;
}

}  // namespace
