// Releasing the font files' pages: only read-only private mappings of font files lose their
// resident pages, and what they hold reads back the same afterwards.
#include "toolkit/font_pages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBytes = 64 * 1024;

// A file of kBytes with a pattern of its own, mapped private and wholly read in.
struct MappedFile {
  MappedFile(const fs::path& path, char seed, int protection) {
    std::string bytes(kBytes, '\0');
    for (std::size_t i = 0; i < kBytes; ++i) bytes[i] = char(seed + i % 251);
    std::ofstream(path, std::ios::binary) << bytes;
    const int fd = open(path.c_str(), O_RDONLY);
    data = static_cast<char*>(mmap(nullptr, kBytes, protection, MAP_PRIVATE, fd, 0));
    close(fd);
    expected = bytes;
    volatile char sum = 0;
    for (std::size_t i = 0; i < kBytes; i += 4096) sum = char(sum + data[i]);
  }
  ~MappedFile() { munmap(data, kBytes); }
  bool Holds() const { return std::memcmp(data, expected.data(), kBytes) == 0; }
  char* data;
  std::string expected;
};

}  // namespace

TEST(FontPages, OnlyReadOnlyFontFilesAreReleasedAndTheyReadBackTheSame) {
  const fs::path folder = fs::temp_directory_path() / ("font_pages_" + std::to_string(getpid()));
  fs::create_directories(folder);
  {
    MappedFile face(folder / "face.ttf", 'a', PROT_READ);
    MappedFile other(folder / "notes.txt", 'b', PROT_READ);
    MappedFile edited(folder / "edited.otf", 'c', PROT_READ | PROT_WRITE);
    edited.data[100] = '!';  // a private change, which a release must never drop
    edited.expected[100] = '!';
    EXPECT_GE(tk::ResidentFontFileKb(), long(kBytes / 1024)) << "the read-only face is counted";

    tk::ReleaseFontFilePages();

    EXPECT_EQ(tk::ResidentFontFileKb(), 0);
    EXPECT_TRUE(face.Holds()) << "a released face reads its pages in again";
    EXPECT_TRUE(other.Holds());
    EXPECT_TRUE(edited.Holds()) << "a written mapping keeps its change";
  }
  fs::remove_all(folder);
}
