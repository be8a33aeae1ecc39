// The audio module is checked before dlopen maps it: a module cut short would fault inside
// dlopen; what is no module at all, or no file, is refused unopened.
#include <elf.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "toolkit/audio/module_digest.h"
#include "toolkit/audio/module_file.h"
#include "toolkit/media_player.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

fs::path BuiltModule() {
  return fs::path(UTA_PROGRAM).parent_path() / "lib" / "games" / "uta-garuta" /
         "uta-garuta-audio.so";
}

std::string DigestOf(const fs::path& p) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  std::string digest = fd < 0 ? "" : tk::audio::LoadedImageDigest(fd);
  if (fd >= 0) ::close(fd);
  return digest;
}

// Where the last segment loaded from the file ends: what dlopen maps. A debug build keeps its
// debug information after it, which a cut there would only lose.
std::size_t LoadedEnd(const std::string& module) {
  ElfW(Ehdr) header{};
  if (module.size() < sizeof header) return 0;
  std::memcpy(&header, module.data(), sizeof header);
  std::size_t end = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    const std::size_t at = header.e_phoff + i * sizeof segment;
    if (at + sizeof segment > module.size()) return 0;
    std::memcpy(&segment, module.data() + at, sizeof segment);
    if (segment.p_type == PT_LOAD)
      end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
  }
  return end;
}

TEST(ModuleFile, OnlyAWholeModuleOfThisMachineIsTakenForOne) {
  // The module the build made, beside the game.
  const fs::path real = fs::path(UTA_PROGRAM).parent_path() / "lib" / "games" / "uta-garuta" /
                        "uta-garuta-audio.so";
  ASSERT_TRUE(fs::is_regular_file(real)) << real;
  const std::string whole = Bytes(real);
  const std::size_t loaded = LoadedEnd(whole);
  ASSERT_GT(loaded, 64u);
  ASSERT_LE(loaded, whole.size());
  const fs::path dir = fs::temp_directory_path() / ("module-file-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "device link");
  fs::create_symlink(real, dir / "link to the module");
  struct Case {
    const char* name;
    std::string bytes;  // written to the name unless empty and the name exists already
    bool taken;
  };
  const Case cases[] = {
      {"whole", whole, true},
      {"cut to 10% of its segments", whole.substr(0, loaded / 10), false},
      {"cut to 50% of its segments", whole.substr(0, loaded / 2), false},
      {"its last segment a byte short", whole.substr(0, loaded - 1), false},
      {"empty", "", false},
      {"header only", whole.substr(0, 64), false},
      {"text", "no module at all\n", false},
      {"link to the module", "", true},
      {"pipe", "", false},
      {"device link", "", false},
      {"folder", "", false},
      {"missing", "", false},
  };
  for (const Case& c : cases) {
    const fs::path p = dir / c.name;
    if (!fs::exists(fs::symlink_status(p)) && c.name != std::string("missing"))
      std::ofstream(p, std::ios::binary) << c.bytes;
    EXPECT_EQ(tk::audio::ModuleFileIsWhole(p.string()), c.taken) << c.name;
  }
  fs::remove_all(dir);
}

// The digest the build recorded is the module's own, and it tells every change the loader
// would see from what it would not.
TEST(ModuleFile, OnlyTheModuleTheGameWasBuiltWithHasItsDigest) {
  const std::string whole = Bytes(BuiltModule());
  ASSERT_GT(whole.size(), 4096u);
  EXPECT_EQ(DigestOf(BuiltModule()), tk::audio::kBuiltModuleDigest);
  const std::size_t middle = LoadedEnd(whole) / 2;
  const fs::path dir = fs::temp_directory_path() / ("module-digest-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto changed = [&](std::size_t at, char to) {
    std::string b = whole;
    b[at] = to;
    return b;
  };
  struct Case {
    const char* name;
    std::string bytes;
    bool own;
  } cases[] = {
      {"copy", whole, true},
      {"more bytes after the end", whole + "tail", true},
      {"program header damaged", whole.substr(0, 64) + std::string(8, '\xff') + whole.substr(72), false},
      {"a byte of the first page changed", changed(200, static_cast<char>(whole[200] ^ 1)), false},
      // In the middle of what the loader maps: past it, a debug build's file is debug
      // information, which the digest leaves out as stripping does.
      {"a byte in the middle changed", changed(middle, static_cast<char>(whole[middle] ^ 0x40)), false},
      {"cut to a tenth", whole.substr(0, whole.size() / 10), false},
      {"no module", "no module at all\n", false},
  };
  for (const Case& c : cases) {
    const fs::path p = dir / c.name;
    std::ofstream(p, std::ios::binary) << c.bytes;
    EXPECT_EQ(DigestOf(p) == tk::audio::kBuiltModuleDigest, c.own) << c.name;
  }
  // Stripped, as the package's build strips it, the module is still the game's own.
  const fs::path stripped = dir / "stripped.so";
  fs::copy_file(BuiltModule(), stripped);
  ASSERT_EQ(std::system(("strip --strip-unneeded '" + stripped.string() + "'").c_str()), 0);
  EXPECT_LT(fs::file_size(stripped), whole.size());
  EXPECT_EQ(DigestOf(stripped), tk::audio::kBuiltModuleDigest);
  fs::remove_all(dir);
}

// Run by ForeignAudioModuleIsRefused with a stripped copy of the module in its place.
TEST(ModuleFile, TheBuildsOwnModuleSounds) {
  if (std::getenv("UTA_EXPECT_AUDIO") == nullptr)
    GTEST_SKIP() << "needs UTA_EXPECT_AUDIO and a working module";
  tk::MediaPlayer player(tk::MediaKind::Cue);
  player.SetFileName(UTA_SKELETON_DIR "/音源/yomu.wav");
  player.Open();
  EXPECT_TRUE(tk::AudioDeviceOpen());
}

}  // namespace
