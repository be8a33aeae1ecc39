#pragma once
// A scratch folder under the system temporary directory, removed when it goes out of
// scope, and one generated skeleton shared by the tests that only read it.

#include <filesystem>

namespace skeleton_test {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Written once on first use; the files are only read by the tests that use it.
const std::filesystem::path& GeneratedSkeleton();

}  // namespace skeleton_test
