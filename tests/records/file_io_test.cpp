#include "records/file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace
