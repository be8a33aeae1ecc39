#include "records/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards (write permission is given back first).
class FileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("records_file_io_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directory(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }

  std::string PathOf(const std::string& name) const { return (dir / name).string(); }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }

  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Root writes whatever the permission bits say; then a read-only case cannot be shown.
  bool PermissionsAreEnforced() const {
    fs::path probe = dir / "probe";
    fs::create_directory(probe);
    fs::permissions(probe, fs::perms::owner_read | fs::perms::owner_exec);
    bool enforced = !std::ofstream(probe / "x").is_open();
    fs::permissions(probe, fs::perms::owner_all);
    fs::remove_all(probe);
    return enforced;
  }

  static std::string MessageOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    ADD_FAILURE() << "no error";
    return "";
  }

  fs::path dir;
};

const std::string kBytes = std::string("業平\r\n52\r\n\0\xFF end", 16);

TEST_F(FileIo, WritesAndReadsBackEveryByte) {
  std::string path = PathOf("記録.dat");
  EXPECT_FALSE(FileExists(path));
  WriteFileAtomically(path, kBytes);
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadFileBytes(path), kBytes);
  EXPECT_EQ(Entries(), std::vector<std::string>{"記録.dat"}) << "no temporary left behind";

  WriteFileAtomically(path, "");
  EXPECT_EQ(ReadFileBytes(path), "");
}

TEST_F(FileIo, ReplacesAnExistingFileWhole) {
  std::string path = PathOf("記録.dat");
  Put(path, std::string(10000, 'o'));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteFileAtomically(path, "new");
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(), std::vector<std::string>{"記録.dat"});
}

TEST_F(FileIo, MissingFolderIsReportedAndNotCreated) {
  std::string path = PathOf("Data/記録.dat");
  std::string msg = MessageOf([&] { WriteFileAtomically(path, kBytes); });
  EXPECT_NE(msg.find("フォルダ「" + PathOf("Data") + "」がありません"), std::string::npos) << msg;
  EXPECT_NE(msg.find(path), std::string::npos) << msg;
  EXPECT_FALSE(fs::exists(dir / "Data"));
  EXPECT_TRUE(Entries().empty());
}

TEST_F(FileIo, TargetThatIsAFolderIsLeftAlone) {
  fs::create_directory(dir / "記録.dat");
  std::string msg = MessageOf([&] { WriteFileAtomically(PathOf("記録.dat"), kBytes); });
  EXPECT_NE(msg.find(PathOf("記録.dat")), std::string::npos) << msg;
  EXPECT_TRUE(fs::is_directory(dir / "記録.dat"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"記録.dat"});

  msg = MessageOf([&] { ReadFileBytes(PathOf("記録.dat")); });
  EXPECT_NE(msg.find("フォルダです"), std::string::npos) << msg;
}

TEST_F(FileIo, ReadOnlyFolderKeepsThePreviousFile) {
  if (!PermissionsAreEnforced()) GTEST_SKIP() << "permission bits are not enforced (root)";
  std::string path = PathOf("記録.dat");
  Put(path, "old");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  std::string msg = MessageOf([&] { WriteFileAtomically(path, kBytes); });
  EXPECT_NE(msg.find("書き込めません"), std::string::npos) << msg;
  EXPECT_NE(msg.find(path), std::string::npos) << msg;
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"記録.dat"});
}

TEST_F(FileIo, ReadOnlyFileIsNotReplaced) {
  std::string path = PathOf("記録.dat");
  Put(path, "old");
  fs::permissions(path, fs::perms::owner_read);
  std::string msg = MessageOf([&] { WriteFileAtomically(path, kBytes); });
  EXPECT_NE(msg.find("書き込みが禁止"), std::string::npos) << msg;
  EXPECT_NE(msg.find(path), std::string::npos) << msg;
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"記録.dat"});
}

TEST_F(FileIo, ReadingAMissingOrUnreadableFileNamesIt) {
  std::string path = PathOf("無い.dat");
  std::string msg = MessageOf([&] { ReadFileBytes(path); });
  EXPECT_NE(msg.find("「" + path + "」がありません"), std::string::npos) << msg;

  if (!PermissionsAreEnforced()) GTEST_SKIP() << "permission bits are not enforced (root)";
  path = PathOf("locked.dat");
  Put(path, "x");
  fs::permissions(path, fs::perms::none);
  msg = MessageOf([&] { ReadFileBytes(path); });
  EXPECT_NE(msg.find("「" + path + "」を開けません"), std::string::npos) << msg;
}

// Each of these would hang the game or fill its memory if it were read like a file.
TEST_F(FileIo, ReadsOnlyRegularFiles) {
  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
  fs::create_symlink(PathOf("pipe"), dir / "link to pipe");
  fs::create_symlink("/dev/zero", dir / "link to zero");
  fs::create_directory(dir / "folder");
  fs::create_directory_symlink(dir / "folder", dir / "link to folder");
  struct Case {
    std::string name;
    std::string inMessage;
  };
  const Case cases[] = {
      {"pipe", "名前付きパイプ"},  {"link to pipe", "名前付きパイプ"},
      {"link to zero", "デバイス"}, {"folder", "フォルダです"},
      {"link to folder", "フォルダです"},
  };
  for (const Case& c : cases) {
    auto start = std::chrono::steady_clock::now();
    std::string msg = MessageOf([&] { ReadFileBytes(PathOf(c.name)); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.name;
    EXPECT_NE(msg.find("「" + PathOf(c.name) + "」"), std::string::npos) << c.name << ": " << msg;
    EXPECT_NE(msg.find(c.inMessage), std::string::npos) << c.name << ": " << msg;
  }
}

TEST_F(FileIo, ReadsThroughALinkToAFile) {
  fs::create_directory(dir / "real");
  Put(PathOf("real/記録.dat"), kBytes);
  fs::create_symlink("real/記録.dat", dir / "link");
  EXPECT_EQ(ReadFileBytes(PathOf("link")), kBytes);
  EXPECT_TRUE(FileExists(PathOf("link")));
  fs::create_symlink("missing", dir / "dangling");
  EXPECT_FALSE(FileExists(PathOf("dangling")));
  EXPECT_NE(MessageOf([&] { ReadFileBytes(PathOf("dangling")); }).find("がありません"),
            std::string::npos);
}

TEST_F(FileIo, FileOverTheLimitIsRefused) {
  std::string atLimit(kMaxReadBytes, 'a');
  atLimit.back() = 'z';
  Put(PathOf("at limit"), atLimit);
  EXPECT_EQ(ReadFileBytes(PathOf("at limit")), atLimit);

  Put(PathOf("over limit"), atLimit + "!");
  std::string msg = MessageOf([&] { ReadFileBytes(PathOf("over limit")); });
  EXPECT_NE(msg.find("「" + PathOf("over limit") + "」は大きすぎる"), std::string::npos) << msg;
  EXPECT_NE(msg.find("8 MB"), std::string::npos) << msg;
}

// A file whose size the system does not know in advance (as under /proc) is still read
// whole, and the limit still holds for it.
TEST_F(FileIo, FileOfUnknownSizeIsReadWhole) {
  std::string status = ReadFileBytes("/proc/self/status");
  EXPECT_NE(status.find("Pid:"), std::string::npos);
  EXPECT_EQ(status.back(), '\n') << "not cut at the size fstat gave";
}

// The player keeps the record file elsewhere and links it in: the link stays a link and
// the file it leads to gets the new bytes, through every link of a chain.
TEST_F(FileIo, SavingThroughALinkReplacesItsTarget) {
  fs::create_directory(dir / "kept");
  Put(PathOf("kept/記録.dat"), "old");
  fs::permissions(PathOf("kept/記録.dat"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("kept/記録.dat", dir / "middle");
  fs::create_symlink(dir / "middle", dir / "記録.dat");

  WriteFileAtomically(PathOf("記録.dat"), kBytes);
  EXPECT_TRUE(fs::is_symlink(dir / "記録.dat"));
  EXPECT_TRUE(fs::is_symlink(dir / "middle"));
  EXPECT_EQ(fs::read_symlink(dir / "記録.dat"), dir / "middle");
  EXPECT_EQ(ReadFileBytes(PathOf("kept/記録.dat")), kBytes);
  EXPECT_EQ(fs::status(dir / "kept/記録.dat").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Entries().size(), 3u) << "no temporary beside the link";
  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(dir / "kept")) kept.push_back(e.path().filename());
  EXPECT_EQ(kept, std::vector<std::string>{"記録.dat"}) << "no temporary beside the target";

  // A link whose file does not exist yet creates that file.
  fs::create_symlink("kept/new.csv", dir / "new link");
  WriteFileAtomically(PathOf("new link"), "csv");
  EXPECT_TRUE(fs::is_symlink(dir / "new link"));
  EXPECT_EQ(ReadFileBytes(PathOf("kept/new.csv")), "csv");

  // Protection and missing folders count at the link's target.
  fs::permissions(PathOf("kept/記録.dat"), fs::perms::owner_read);
  std::string msg = MessageOf([&] { WriteFileAtomically(PathOf("記録.dat"), "x"); });
  EXPECT_NE(msg.find("書き込みが禁止"), std::string::npos) << msg;
  EXPECT_EQ(ReadFileBytes(PathOf("kept/記録.dat")), kBytes);
  fs::create_symlink("gone/記録.dat", dir / "into missing folder");
  msg = MessageOf([&] { WriteFileAtomically(PathOf("into missing folder"), "x"); });
  EXPECT_NE(msg.find("がありません"), std::string::npos) << msg;
  EXPECT_FALSE(fs::exists(dir / "gone"));
}

// A save through a link to a pipe or a device is refused as reading refuses it, and the
// link and what it leads to stay as they were: the rename would have put a plain file in
// place of the device node. The device is one of the test's own (a copy of /dev/null's
// numbers) where it may make one; a link to /dev/null itself is tried only where this
// process cannot write into /dev, so that even a faulty save cannot replace it.
TEST_F(FileIo, SavingRefusesWhatIsNotAFile) {
  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
  std::vector<std::string> links = {"pipe", "link to pipe"};
  fs::create_symlink(PathOf("pipe"), dir / "link to pipe");
  if (::mknod(PathOf("device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
    fs::create_symlink("device", dir / "link to device");
    links.insert(links.end(), {"device", "link to device"});
  }
  const bool devWritable = ::access("/dev", W_OK) == 0;
  if (!devWritable) {
    fs::create_symlink("/dev/null", dir / "link to null");
    links.push_back("link to null");
  }
  if (links.size() == 2) GTEST_SKIP() << "no device to save to: cannot make one, and /dev is writable";

  auto kinds = [&] {
    std::vector<std::string> seen;
    for (const auto& e : fs::directory_iterator(dir)) {
      const fs::file_type link = e.symlink_status().type(), end = e.status().type();
      seen.push_back(e.path().filename().string() + ":" + std::to_string(int(link)) + ":" +
                     std::to_string(int(end)));
    }
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  const std::vector<std::string> before = kinds();
  for (const std::string& name : links) {
    std::string saved = MessageOf([&] { WriteFileAtomically(PathOf(name), kBytes); });
    std::string read = MessageOf([&] { ReadFileBytes(PathOf(name)); });
    EXPECT_NE(saved.find("「" + PathOf(name) + "」は普通のファイルではありません"), std::string::npos)
        << name << ": " << saved;
    const std::string kind = name.find("pipe") != std::string::npos ? "(名前付きパイプ)" : "(デバイス)";
    EXPECT_NE(saved.find(kind + "。保存できません。"), std::string::npos) << saved;
    EXPECT_EQ(saved.substr(0, saved.find(kind)), read.substr(0, read.find(kind))) << read;
  }
  EXPECT_EQ(kinds(), before) << "every link and what it leads to stays";
  struct stat null{};
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST_F(FileIo, LinkLoopIsReported) {
  fs::create_symlink("b", dir / "a");
  fs::create_symlink("a", dir / "b");
  std::string msg = MessageOf([&] { WriteFileAtomically(PathOf("a"), "x"); });
  EXPECT_NE(msg.find("「" + PathOf("a") + "」"), std::string::npos) << msg;
  EXPECT_TRUE(fs::is_symlink(dir / "a"));
  EXPECT_TRUE(fs::is_symlink(dir / "b"));
}

// A save cut off (power cut, killed game) leaves its temporary; the next save of the same
// file clears it, but not a save that another running copy of the game is making now.
TEST_F(FileIo, NextSaveRemovesTemporariesOfInterruptedSaves) {
  const std::string noSuchProcess = "2147483647";
  const std::string liveProcess = std::to_string(::getppid());
  const std::string removed[] = {
      ".記録.dat.tmp-" + noSuchProcess + "-0",
      ".記録.dat.tmp-" + std::to_string(::getpid()) + "-7",  // this game, an earlier save
      ".記録.dat.tmp-" + liveProcess + "-3",                  // made old below
      ".記録.dat.tmp-",
      ".記録.dat.tmp-garbage",
  };
  const std::string kept[] = {
      "記録.dat",
      ".記録.dat.tmp-" + liveProcess + "-2",  // recent, its writer is running
      ".百人一首.csv.tmp-" + noSuchProcess + "-0",  // another file's
      ".記録.dat.tmp-folder",                   // not something a save leaves
      "記録.dat.tmp-" + noSuchProcess + "-0",
      "other.dat",
  };
  for (const std::string& name : removed) Put(PathOf(name), "partial");
  fs::last_write_time(dir / removed[2], fs::file_time_type::clock::now() - std::chrono::hours(1));
  for (const std::string& name : kept) Put(PathOf(name), "x");
  fs::remove(dir / ".記録.dat.tmp-folder");
  fs::create_directory(dir / ".記録.dat.tmp-folder");
  fs::create_symlink("other.dat", dir / ".記録.dat.tmp-link");

  WriteFileAtomically(PathOf("記録.dat"), kBytes);
  std::vector<std::string> left = Entries();
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(ReadFileBytes(PathOf("other.dat")), "x") << "a stale link is removed, not followed";
  EXPECT_EQ(ReadFileBytes(PathOf("記録.dat")), kBytes);
}

}  // namespace
