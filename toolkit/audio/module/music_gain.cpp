#include "toolkit/audio/module/music_gain.h"

#include <SDL_mixer.h>

#include <atomic>

namespace tk::audio {

namespace {

// The cues' headroom (cue_channels.cpp) for the music, and a quarter of it under a voice,
// about 12 dB lower: heard, but never over the syllables.
constexpr int kFull = MIX_MAX_VOLUME / 2;
constexpr int kDucked = kFull / 4;

std::atomic<int> target{kFull};
int applied = kFull;  // the audio thread's

}  // namespace

void SetMusicDucked(bool ducked) {
  const int gain = ducked ? kDucked : kFull;
  if (target.exchange(gain) == gain) return;
  Mix_VolumeMusic(gain);
}

int WaveMusicVolume() { return target.load(); }

void ScaleMusic(std::int16_t* samples, int count) {
  const int want = target.load(std::memory_order_relaxed);
  if (want == kFull && applied == kFull) return;  // the synthesiser's own level
  for (int i = 0; i < count; ++i) {
    const int gain = applied + (want - applied) * (i + 1) / count;
    samples[i] = static_cast<std::int16_t>(samples[i] * gain / kFull);
  }
  applied = want;
}

}  // namespace tk::audio
