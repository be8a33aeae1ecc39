// The soundfont cutter on a small font of two presets (the fuzzer's seed), and on damaged
// forms of it that once misled the cutter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "toolkit/sound_font.h"

namespace {

namespace fs = std::filesystem;

std::string SeedFont() {
  std::ifstream in(fs::path(__FILE__).parent_path() / "fuzz_corpus_sound_font/two_presets.sf2",
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i) & 0xff);
}

class SoundFontCut : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path p = fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
    std::ofstream(p, std::ios::binary) << bytes;
    written_.push_back(p);
    return p.string();
  }
  void TearDown() override {
    for (const fs::path& p : written_) fs::remove(p);
  }

 private:
  std::vector<fs::path> written_;
};

}  // namespace

TEST_F(SoundFontCut, ACutLoadsAgainWithItsPresets) {
  const std::string seed = SeedFont();
  ASSERT_GT(seed.size(), 100u);
  const tk::SoundFontFile font(Write("seed.sf2", seed));
  const tk::SoundFontFile cut(Write("cut.sf2", font.Subset({{tk::kDrumBank, 0}})));
  EXPECT_EQ(cut.Resolve(tk::kDrumBank, 0), tk::SoundFontFile::Preset(tk::kDrumBank, 0));
  EXPECT_EQ(cut.Resolve(0, 0), std::nullopt) << "the piano was cut away";
}

// An info list of odd size is followed by a pad byte; the cut keeps it, so the chunks after
// the list stay where a reader looks for them.
TEST_F(SoundFontCut, AnOddInfoListKeepsTheCutReadable) {
  std::string odd = SeedFont();
  const std::size_t info = 12, size = std::uint8_t(odd[info + 4]);  // LIST size, little end
  ASSERT_EQ(odd.compare(info, 4, "LIST"), 0);
  odd.insert(info + 8 + size, 1, 'x');        // one byte more inside the list
  odd.insert(info + 8 + size + 1, 1, '\0');   // and its pad byte
  Put32(odd, info + 4, std::uint32_t(size + 1));
  Put32(odd, 4, std::uint32_t(odd.size() - 8));
  const tk::SoundFontFile font(Write("odd.sf2", odd));
  const std::string cut = font.Subset({{0, 0}});
  EXPECT_EQ(tk::SoundFontFile(Write("odd-cut.sf2", cut)).Resolve(0, 0),
            tk::SoundFontFile::Preset(0, 0));
}

// A sample chunk claiming more than its list holds is a damaged file, refused at once:
// the cutter would have allocated and read gigabytes for it.
TEST_F(SoundFontCut, ASampleChunkPastItsListIsRefused) {
  std::string damaged = SeedFont();
  const std::size_t smpl = damaged.find("smpl");
  ASSERT_NE(smpl, std::string::npos);
  Put32(damaged, smpl + 4, 0xfffffff0u);
  const std::string path = Write("damaged.sf2", damaged);
  try {
    tk::SoundFontFile font(path);
    ADD_FAILURE() << "a damaged font loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path + "」が壊れています"), std::string::npos) << e.what();
  }
}
