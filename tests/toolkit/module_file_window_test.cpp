// The audio module is checked before dlopen maps it: a module cut short would fault inside
// dlopen; what is no module at all, or no file, is refused unopened.
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "toolkit/audio/module_file.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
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

}  // namespace
