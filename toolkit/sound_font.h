#pragma once
// A General MIDI soundfont (SoundFont 2) cut down to the instruments a piece plays. A
// synthesiser that loads a whole soundfont keeps every preset's zones in memory (about
// 5 MB for Debian's small default one, before any sample); one holding only the two or
// three instruments of a tune needs a few hundred kilobytes.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tk {

// The bank of General MIDI's percussion kits.
constexpr int kDrumBank = 128;

class SoundFontFile {
 public:
  using Preset = std::pair<int, int>;  // bank, program

  // Reads the preset tables of the file at `path` (not its samples); throws
  // std::runtime_error naming the file when it cannot be read or is no SoundFont 2 file.
  explicit SoundFontFile(const std::string& path);

  // The preset a synthesiser plays for `program` on a channel whose bank is `bank`, with
  // FluidSynth's substitutes for one the font lacks: a kit falls back to the standard
  // kit, an instrument to bank 0 and then to the first program. Nothing when even the
  // substitutes are missing.
  std::optional<Preset> Resolve(int bank, int program) const;

  // A whole SoundFont 2 file holding only `presets` (those the font has), with the
  // instruments and samples they use.
  std::string Subset(const std::vector<Preset>& presets) const;

 private:
  struct Header {
    int bank, program;
    std::size_t bag;  // its first zone in the preset zone table
  };

  std::string path_;
  std::string info_;  // the INFO list as it is in the file
  std::size_t samplesAt_ = 0, sampleBytes_ = 0;  // the 16-bit sample data in the file
  // The preset data tables as they are in the file, each with its closing record (whose
  // index ends the last entry's range in the table below).
  std::string phdr_, pbag_, pmod_, pgen_, inst_, ibag_, imod_, igen_, shdr_;
  std::vector<Header> headers_;
};

}  // namespace tk
