/*
 * Lays out a 44-byte header and then the samples as little-endian 16-bit integers, with the
 * header's sizes worked out from the sample count beforehand.
 */
#include "data/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skeleton {

Bytes EncodeWave(const std::vector<double>& samples) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto data_size = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

  Bytes out;
  out.reserve(44 + data_size);
  AppendTag(out, "RIFF");
  // Counts what follows this field: 100 samples give 4 + 24 + 208 = 236, the 244-byte file less 8.
  AppendU32LE(out, 4 + (8 + 16) + (8 + data_size));
  AppendTag(out, "WAVE");

  AppendTag(out, "fmt ");
  AppendU32LE(out, 16);
  AppendU16LE(out, 1);  // PCM
  AppendU16LE(out, kChannels);
  AppendU32LE(out, kSampleRate);
  AppendU32LE(out, kSampleRate * kChannels * kBytesPerSample);
  AppendU16LE(out, kChannels * kBytesPerSample);
  AppendU16LE(out, 8 * kBytesPerSample);

  AppendTag(out, "data");
  AppendU32LE(out, data_size);
  for (double sample : samples) {
    // Clamping comes first, because a larger value would not fit the 16 bits; -1.0 becomes -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
    AppendU16LE(out, static_cast<std::uint16_t>(value));
  }
  // A 16-bit mono data chunk always has an even size, so no pad byte is needed.
  return out;
}

}  // namespace skeleton
