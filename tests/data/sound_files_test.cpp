// The wave encoder and the sound cues in 音源.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "data/wave_file.h"
#include "tests/data/file_readers.h"
#include "tests/data/temporary_folder.h"

namespace skeleton_test {
namespace {

namespace fs = std::filesystem;

TEST(WaveEncoder, WritesLittleEndianSamplesClippedToFullScale) {
  // With full scale at 32767, 0.5 gives 16383.5 and rounds to 16384, -1.0 gives -32767 rather than
  // -32768, and 2.0 is held at 32767.
  const skeleton::Bytes bytes = skeleton::EncodeWave({0.0, 0.5, -1.0, 2.0});
  const Wave wave = ReadWave(Bytes(bytes.begin(), bytes.end()));
  EXPECT_EQ(wave.samples, (std::vector<std::int16_t>{0, 16384, -32767, 32767}));
  EXPECT_EQ(wave.data_size, 8u);
  // The RIFF size leaves out the first eight bytes, which are the tag and the size field itself.
  EXPECT_EQ(wave.riff_size, bytes.size() - 8);
}

// The bounds are inclusive. For yomu.wav, 0.20 to 0.30 seconds means 4410 to 6615 samples at 22050
// Hz.
struct Cue {
  const char* name;
  double shortest;  // seconds
  double longest;
};

constexpr Cue kCues[] = {
    {"yomu.wav", 0.20, 0.30}, {"Ta.wav", 0.08, 0.16},   {"koma.wav", 0.03, 0.09},
    {"open.wav", 0.60, 1.00}, {"close.wav", 0.60, 1.00}, {"error.wav", 0.20, 0.40},
};

TEST(SoundCues, ArePcm16MonoAt22050Hz) {
  for (const Cue& cue : kCues) {
    SCOPED_TRACE(cue.name);
    const fs::path path = GeneratedSkeleton() / u8"音源" / cue.name;
    const Wave wave = ReadWave(ReadFileBytes(path));
    EXPECT_EQ(wave.riff_size, fs::file_size(path) - 8);
    EXPECT_EQ(wave.form, "WAVE");
    EXPECT_EQ(wave.format, 1u);
    EXPECT_EQ(wave.channels, 1u);
    EXPECT_EQ(wave.sample_rate, 22050u);
    // 22050 samples a second, one channel, two bytes each.
    EXPECT_EQ(wave.byte_rate, 44100u);
    EXPECT_EQ(wave.block_align, 2u);
    EXPECT_EQ(wave.bits_per_sample, 16u);
    // 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header, so an extra
    // chunk or trailing bytes would break the equality.
    EXPECT_EQ(wave.data_size, fs::file_size(path) - 44);
    EXPECT_EQ(wave.data_size, wave.samples.size() * 2);
    const double seconds = wave.samples.size() / 22050.0;
    EXPECT_GE(seconds, cue.shortest);
    EXPECT_LE(seconds, cue.longest);
  }
}

TEST(SoundCues, AreAudibleUnclippedAndStartAndEndAtSilence) {
  for (const Cue& cue : kCues) {
    SCOPED_TRACE(cue.name);
    const Wave wave = ReadWave(ReadFileBytes(GeneratedSkeleton() / u8"音源" / cue.name));
    // Fatal on failure, because the code below divides by the sample count and indexes the second
    // and the last but one sample.
    ASSERT_GT(wave.samples.size(), 100u);
    int peak = 0;
    double energy = 0;
    for (std::int16_t s : wave.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      // Summed as double: three full-scale squares of about 1.07e9 already exceed a 32-bit int.
      energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / wave.samples.size());
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32000) << "clipped";
    // A lone spike could satisfy the peak check; the root mean square shows that the loudness is
    // sustained.
    EXPECT_GT(rms, 500);
    // No click at either end: the very first and last samples are (near) silent and
    // the sound grows and dies away over more than a single sample.
    EXPECT_LE(std::abs(wave.samples.front()), 100);
    EXPECT_LE(std::abs(wave.samples.back()), 100);
    // The bounds follow the cue's own peak. At a peak of 8001 the second sample must stay below
    // 2000 and the last but one below 400, so the fade-out is held to a tighter limit than the
    // attack.
    EXPECT_LT(std::abs(wave.samples[1]), peak / 4);
    EXPECT_LT(std::abs(wave.samples[wave.samples.size() - 2]), peak / 20);
  }
}

TEST(SoundCues, AreDifferentSounds) {
  std::vector<std::vector<std::int16_t>> all;
  for (const Cue& cue : kCues) {
    all.push_back(ReadWave(ReadFileBytes(GeneratedSkeleton() / u8"音源" / cue.name)).samples);
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Starting at i + 1 compares each pair once, 15 comparisons for six cues.
    for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << i << " " << j;
  }
}

// The strongest frequency between 200 Hz and 2 kHz in a Hann-windowed stretch of sound,
// found by scanning a plain discrete Fourier sum in 5 Hz steps.
double DominantFrequency(const std::vector<std::int16_t>& samples, double from, double to) {
  // Seconds become sample indexes, so 0.01 to 0.09 covers samples 220 up to, but not including,
  // 1984. The end is clamped to the sound's length but the start is not: `from` must lie inside
  // the sound, or the unsigned last - first wraps.
  const auto first = static_cast<std::size_t>(from * 22050);
  const auto last = std::min(samples.size(), static_cast<std::size_t>(to * 22050));
  const double n = static_cast<double>(last - first);
  // Starting below zero lets the first frequency win even in pure silence, where the result is
  // 200.
  double best = 0, best_power = -1;
  for (double f = 200; f <= 2000; f += 5) {
    double re = 0, im = 0;
    for (std::size_t i = first; i < last; ++i) {
      const double k = static_cast<double>(i - first);
      // The Hann window tapers the stretch to zero at its edges, so the abrupt cut does not spread
      // energy into neighbouring frequencies.
      const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * k / n);
      re += samples[i] * window * std::cos(2 * std::numbers::pi * f * k / 22050);
      im += samples[i] * window * std::sin(2 * std::numbers::pi * f * k / 22050);
    }
    // Strictly greater, so a tie keeps the lower frequency.
    if (re * re + im * im > best_power) {
      best_power = re * re + im * im;
      best = f;
    }
  }
  return best;
}

// Listening just after the first and the last of the three strikes.
TEST(SoundCues, OpeningChimeRisesAndClosingChimeFalls) {
  const auto open = ReadWave(ReadFileBytes(GeneratedSkeleton() / u8"音源" / "open.wav")).samples;
  const auto close = ReadWave(ReadFileBytes(GeneratedSkeleton() / u8"音源" / "close.wav")).samples;
  // The factor demands a clear step: after a first strike at 500 Hz the last must be above 750 Hz.
  // Both cues last at least 0.60 seconds by the table above, so the later stretch lies inside
  // them.
  EXPECT_LT(DominantFrequency(open, 0.01, 0.09) * 1.5, DominantFrequency(open, 0.36, 0.44));
  EXPECT_GT(DominantFrequency(close, 0.01, 0.09), DominantFrequency(close, 0.36, 0.44) * 1.5);
}

}  // namespace
}  // namespace skeleton_test
