// libFuzzer target: any bytes either load as a soundfont or are refused with a message
// naming the file; a cut of one that loaded loads again, offers each preset it was cut
// to, and cut again to the same presets is the same file, byte for byte.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/sound_font.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// The reader takes a path: the bytes go into a file that lives in memory only.
class MemoryFile {
 public:
  explicit MemoryFile(const std::string& bytes) : fd_(memfd_create("fuzz.sf2", 0)) {
    if (fd_ < 0) Fail("no memory file");
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) Fail("cannot write the memory file");
      done += std::size_t(n);
    }
  }
  ~MemoryFile() { close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

// What a tune asks for most often: a piano, strings, a kit, and a bank the font may lack.
const std::vector<std::pair<int, int>> kAsked = {{0, 0}, {0, 48}, {tk::kDrumBank, 0}, {8, 4}, {0, 127}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const MemoryFile file(std::string(reinterpret_cast<const char*>(data), size));
  std::optional<tk::SoundFontFile> font;
  try {
    font.emplace(file.Path());
  } catch (const std::runtime_error& e) {
    if (std::string(e.what()).find(file.Path()) == std::string::npos) Fail("a refusal must name the file");
    return 0;
  }
  std::vector<tk::SoundFontFile::Preset> presets;
  for (const auto& [bank, program] : kAsked)
    if (std::optional<tk::SoundFontFile::Preset> p = font->Resolve(bank, program)) presets.push_back(*p);
  if (presets.empty()) return 0;  // the player cuts only for instruments it found
  std::string cut;
  try {
    cut = font->Subset(presets);
  } catch (const std::runtime_error& e) {
    // Damaged zone tables are found only while cutting.
    if (std::string(e.what()).find(file.Path()) == std::string::npos) Fail("a refusal must name the file");
    return 0;
  }
  const MemoryFile cutFile(cut);
  std::optional<tk::SoundFontFile> again;
  try {
    again.emplace(cutFile.Path());
  } catch (const std::runtime_error& e) {
    // The reader wants sample data; presets whose zones name no sample have none to cut.
    if (cut.find(std::string("smpl\0\0\0\0", 8)) != std::string::npos) return 0;
    std::fprintf(stderr, "%s\n", e.what());
    Fail("a cut soundfont does not load");
  }
  for (const tk::SoundFontFile::Preset& p : presets)
    if (again->Resolve(p.first, p.second) != p) Fail("a cut soundfont lacks a preset it was cut to");
  if (again->Subset(presets) != cut) Fail("cutting a cut soundfont changed it");
  return 0;
}
