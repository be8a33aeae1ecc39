#pragma once
// What a check hears in the mixer's captured output (stereo 16-bit frames).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace listening {

// Seconds louder than a whisper, and the peak.
struct Heard {
  double seconds = 0;
  int peak = 0;
};

inline Heard Listen(const std::vector<std::int16_t>& stereo, int rate) {
  Heard h;
  std::size_t loud = 0;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    int v = std::max(std::abs(int(stereo[i])), std::abs(int(stereo[i + 1])));
    h.peak = std::max(h.peak, v);
    if (v > 300) ++loud;
  }
  h.seconds = double(loud) / rate;
  return h;
}

// The amplitude of the tone at `hz` in `frames` frames from `from` (Goertzel's filter on
// the left channel): about the tone's own amplitude when it sounds there, near 0 when not.
inline double ToneLevel(const std::vector<std::int16_t>& stereo, std::size_t from, std::size_t frames,
                        double hz, int rate) {
  const double w = 2 * M_PI * hz / rate, coefficient = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  std::size_t n = 0;
  for (std::size_t f = from; f < from + frames && 2 * f < stereo.size(); ++f, ++n) {
    const double s0 = stereo[2 * f] + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  if (n == 0) return 0;
  return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)) / double(n);
}

// The first frame from `from` on whose level reaches `level`, or the end.
inline std::size_t Onset(const std::vector<std::int16_t>& stereo, std::size_t from, int level) {
  for (std::size_t f = from; 2 * f + 1 < stereo.size(); ++f)
    if (std::max(std::abs(int(stereo[2 * f])), std::abs(int(stereo[2 * f + 1]))) >= level) return f;
  return stereo.size() / 2;
}

}  // namespace listening
