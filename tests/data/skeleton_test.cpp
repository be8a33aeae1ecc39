// The folder layout the generator writes, and that it writes it the same way every time.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "data/skeleton.h"
#include "tests/data/file_readers.h"
#include "tests/data/temporary_folder.h"

namespace skeleton_test {
namespace {

namespace fs = std::filesystem;

// Copies the char8_t text unit by unit into a plain string, so that names can be compared with the
// narrow literals below and streamed into failure messages.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Every regular file below `folder`, by its UTF-8 relative path, with its bytes.
std::map<std::string, Bytes> AllFiles(const fs::path& folder) {
  // Ordered by name, so comparing two trees does not depend on the order in which the directory
  // iterator visits them.
  std::map<std::string, Bytes> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // Keys leave out the root, which lets trees written in different places compare equal.
      files[Utf8(entry.path().lexically_relative(folder))] = ReadFileBytes(entry.path());
    }
  }
  return files;
}

TEST(Skeleton, HoldsExactlyTheSuppliedFilesUnderUtf8Names) {
  const fs::path& root = GeneratedSkeleton();
  for (const char8_t* folder : {u8"Data", u8"Bmp1", u8"Bmp2", u8"音源"}) {
    EXPECT_TRUE(fs::is_directory(root / folder)) << Utf8(root / folder);
  }
  // Asked of the disk directly, because AllFiles skips directories and would not show a stray
  // subfolder here.
  EXPECT_TRUE(fs::is_empty(root / u8"Data"));

  std::set<std::string> names;
  for (const auto& [name, bytes] : AllFiles(root)) names.insert(name);
  const std::set<std::string> expected{
      "Bmp1/メコン.bmp",  "Bmp2/Back.bmp",  "Bmp2/Dme.bmp",     "Bmp2/Dyou.bmp",
      "Bmp2/Lme.bmp",     "Bmp2/Lyou.bmp",  "Bmp2/Rme.bmp",     "Bmp2/Ryou.bmp",
      "Bmp2/Ume.bmp",     "Bmp2/Uyou.bmp",  "音源/Ta.wav",      "音源/close.wav",
      "音源/error.wav",   "音源/koma.wav",  "音源/open.wav",    "音源/yomu.wav",
      "音源/こんぺいとう.rmi",
  };
  EXPECT_EQ(names, expected);
}

TEST(Skeleton, TwoRunsWriteIdenticalBytes) {
  TemporaryFolder scratch;
  // Only the parent exists at this point; the generator has to create "again" itself.
  skeleton::WriteSkeleton(scratch.path() / "again");
  EXPECT_EQ(AllFiles(scratch.path() / "again"), AllFiles(GeneratedSkeleton()));
}

TEST(Skeleton, RewritingKeepsThePlayersDataAndLeavesNoTemporaryFiles) {
  TemporaryFolder scratch;
  const fs::path root = scratch.path() / "play";
  skeleton::WriteSkeleton(root);
  { std::ofstream(root / u8"Data" / u8"記録.dat") << "saved games"; }
  // A sprite damaged by hand is put right by the next run.
  { std::ofstream(root / u8"Bmp2" / u8"Lme.bmp", std::ios::trunc) << "broken"; }

  skeleton::WriteSkeleton(root);

  EXPECT_EQ(ReadFileBytes(root / u8"Data" / u8"記録.dat"), Bytes({'s', 'a', 'v', 'e', 'd', ' ', 'g', 'a', 'm', 'e', 's'}));
  auto files = AllFiles(root);
  // Drops the entry from the map, not from the disk. What remains must equal an untouched
  // skeleton, so an unrepaired sprite, a lost file or a leftover temporary one would each fail the
  // comparison.
  files.erase("Data/記録.dat");
  EXPECT_EQ(files, AllFiles(GeneratedSkeleton()));
}

TEST(Skeleton, FailureNamesTheFolderThatCouldNotBeMade) {
  TemporaryFolder scratch;
  const fs::path blocker = scratch.path() / "occupied";
  { std::ofstream(blocker) << "a file where the skeleton should go"; }
  try {
    skeleton::WriteSkeleton(blocker);
    // Reached only if nothing was thrown. An exception of a type not derived from runtime_error
    // passes the handler and fails the test too.
    FAIL() << "writing over a plain file should fail";
  } catch (const std::runtime_error& error) {
    // The message must hold the whole path in UTF-8, not just its last part.
    EXPECT_NE(std::string(error.what()).find(Utf8(blocker)), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace skeleton_test
