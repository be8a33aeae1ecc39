/*
 * Makes uniquely named scratch folders and deletes them again, and generates one skeleton on first
 * request for tests to share.
 */
#include "tests/data/temporary_folder.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "data/skeleton.h"

namespace skeleton_test {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  static int counter = 0;
  path_ = fs::temp_directory_path() /
          ("skeleton-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  // A folder left by an earlier process with the same id would otherwise leak its files into this
  // one.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

const fs::path& GeneratedSkeleton() {
  // Static, so the files outlive the call and last until the program exits.
  static const TemporaryFolder folder;
  static const fs::path skeleton = [] {
    const fs::path where = folder.path() / "skeleton";
    skeleton::WriteSkeleton(where);
    return where;
  }();
  return skeleton;
}

}  // namespace skeleton_test
