#pragma once
// Encoding of sampled sound as a RIFF WAVE file: PCM, 16-bit, mono, 22050 Hz, the
// format every sound cue of the game uses.

#include <vector>

#include "data/byte_writer.h"

namespace skeleton {

inline constexpr int kSampleRate = 22050;

// Samples are in -1..1; anything outside is clipped.
Bytes EncodeWave(const std::vector<double>& samples);

}  // namespace skeleton
