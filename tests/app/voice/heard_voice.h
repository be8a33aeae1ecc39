#pragma once
// Finding a voice in what the mixer wrote: where its clip begins, matched sample for sample
// (the clip at the voice channel's volume), and the moment a sample was mixed.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/audio/back_end.h"

namespace heard {

inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A clip sample as the mixer adds it at `volume` (0..128), onto silence.
inline int Scaled(std::int16_t s, int volume) { return s * volume / 128; }

// The first frame from `from` on at which `mix` holds the clip's frames [0, frames) at
// `volume`, each within a few steps (what else sounds faintly, a tail of the music); kNone
// when it is nowhere.
inline std::size_t FindClip(const std::vector<std::int16_t>& mix, std::size_t from,
                            const tk::audio::VoiceClip& clip, int volume, long long frames) {
  const int ch = clip.channels;
  frames = std::min(frames, clip.Frames());
  long long firstLoud = -1;
  for (long long f = 0; f < clip.Frames() && firstLoud < 0; ++f)
    if (std::abs(Scaled(clip.samples[std::size_t(f * ch)], volume)) >= 200) firstLoud = f;
  if (firstLoud < 0) return kNone;
  const std::size_t total = mix.size() / std::size_t(ch);
  for (std::size_t f = from; f < total; ++f) {
    if (std::abs(int(mix[f * std::size_t(ch)])) < 200) continue;
    if (f < std::size_t(firstLoud)) continue;
    const std::size_t start = f - std::size_t(firstLoud);
    if (start < from || start + std::size_t(frames) > total) continue;
    bool same = true;
    for (long long j = 0; j < frames * ch && same; ++j)
      same = std::abs(int(mix[start * std::size_t(ch) + std::size_t(j)]) -
                      Scaled(clip.samples[std::size_t(j)], volume)) <= 8;
    if (same) return start;
  }
  return kNone;
}

// The steady clock's ms at which frame `frame` of a capture went out, from the capture's
// buffer times (stereo samples counted in `times`).
inline double MixedAtMs(const std::vector<std::pair<std::size_t, long long>>& times, std::size_t frame,
                        int channels, int rate) {
  const std::size_t sample = frame * std::size_t(channels);
  std::size_t i = 0;
  while (i + 1 < times.size() && times[i + 1].first <= sample) ++i;
  if (times.empty()) return 0;
  const double inBuffer = double(sample - times[i].first) / channels / rate;
  return double(times[i].second) / 1e6 + inBuffer * 1e3;
}

}  // namespace heard
