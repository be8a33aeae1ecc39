// Every file the game opens by name refuses what is not a plain file before opening it: a
// named pipe would hold the game up for ever, a device or a socket is no data at all.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "records/file_io.h"
#include "records/study_record.h"

namespace fs = std::filesystem;

namespace {

class NotAFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Short: a socket's name has room for about a hundred bytes.
    dir_ = fs::temp_directory_path() / ("naf-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Puts a thing of the kind at the path.
  static void Make(const std::string& kind, const fs::path& at) {
    if (kind == "pipe") {
      ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
    } else if (kind == "socket") {
      int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      ASSERT_LT(at.string().size(), sizeof address.sun_path);
      at.string().copy(address.sun_path, sizeof address.sun_path - 1);
      ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
      ::close(s);
    } else if (kind == "device link") {
      fs::create_symlink("/dev/zero", at);
    } else {
      fs::create_directory(at);
    }
  }

  fs::path dir_;
};

// Runs `open` on a thread of its own and gives up waiting after a few seconds, so that a
// hang is a failure and not a test run that never ends (the thread is then left behind).
bool EndsSoon(std::function<void()> open) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> ended = done->get_future();
  std::thread([open, done] {
    open();
    done->set_value();
  }).detach();
  return ended.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

TEST_F(NotAFile, EveryFileTheGameOpensRefusesWhatIsNoFile) {
  // Each path with the way the game opens it; the messages are what the player is told.
  struct Path {
    const char* name;
    std::function<std::string(const std::string& folder)> open;
  };
  auto read = [](const char* sub) {
    return [sub](const std::string& folder) {
      try {
        ReadFileBytes(folder + "/" + sub);
      } catch (const std::exception& e) {
        return std::string(e.what());
      }
      return std::string("read");
    };
  };
  auto record = [](const std::string& folder) {
    std::string said;
    StudyRecord r(folder + "/Data/学習記録.db", [&](const std::string& m) { said += m; });
    r.MatchStarted(MatchSetup{});
    r.ReadingEnded(1, 1);  // the first thing a match keeps
    return r.IsOpen() ? "opened: " + said : said;
  };
  const Path paths[] = {
      {"Data/記録.dat", read("Data/記録.dat")},
      {"Data/ﾊﾟﾗﾒｰﾀ.dat", read("Data/ﾊﾟﾗﾒｰﾀ.dat")},
      {"音源/yomu.wav", read("音源/yomu.wav")},
      {"Bmp2/Back.bmp", read("Bmp2/Back.bmp")},
      {"Data/学習記録.db", record},
      {"Data/学習記録.db-wal", record},
      {"Data/学習記録.db-shm", record},
  };
  int made = 0;
  for (const char* kind : {"pipe", "socket", "device link", "folder"})
    for (const Path& path : paths) {
      SCOPED_TRACE(std::string(kind) + " as " + path.name);
      const fs::path folder = dir_ / std::to_string(++made);
      fs::create_directories(folder / "Data");
      fs::create_directories(folder / "音源");
      fs::create_directories(folder / "Bmp2");
      Make(kind, folder / path.name);
      std::string said;
      ASSERT_TRUE(EndsSoon([&] { said = path.open(folder.string()); })) << "hangs";
      EXPECT_NE(said.find((folder / path.name).string()), std::string::npos) << said;
      EXPECT_NE(said.find(std::string(kind) == "folder" ? "フォルダです" : "普通のファイルではありません"),
                std::string::npos)
          << said;
    }
}

TEST_F(NotAFile, AskingWhatAPathNamesSaysNothingOfAFileOrOfNothing) {
  const fs::path file = dir_ / "Data" / "記録.dat";
  EXPECT_EQ(WhyNotAFile(file.string()), "");  // nothing there
  fs::create_symlink(file, dir_ / "link");
  EXPECT_EQ(WhyNotAFile((dir_ / "link").string()), "");  // a link to nothing
  { std::ofstream(file) << "x"; }
  EXPECT_EQ(WhyNotAFile(file.string()), "");
  EXPECT_EQ(WhyNotAFile((dir_ / "link").string()), "");
}

}  // namespace
