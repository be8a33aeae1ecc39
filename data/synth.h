#pragma once
// Small building blocks for synthesising the sound cues: decaying partials, filtered
// noise and click-free edges. Everything is deterministic so the build writes the same
// bytes every time.

#include <cstdint>
#include <vector>

namespace skeleton {

using Sound = std::vector<double>;

// A silent buffer of the given length at the cue sample rate.
Sound Silence(double seconds);

// A sine partial starting at `start` seconds that rises over `attack` seconds and then
// decays exponentially with time constant `decay`.
struct Partial {
  double frequency;
  double amplitude;
  double decay;
  double attack = 0.002;
};
void AddPartial(Sound& sound, double start, const Partial& partial);

// A struck bell-like note: the fundamental plus a few weaker partials that fade faster.
void AddBellNote(Sound& sound, double start, double frequency, double amplitude, double decay);

// Repeatable white noise in -1..1 (xorshift; the standard distributions are not
// guaranteed to give the same numbers on every library).
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double Next();

 private:
  std::uint32_t state_;
};

// Raised-cosine fade-in and fade-out, so the first and last samples are exactly zero.
void FadeEdges(Sound& sound, double fade_in, double fade_out);

// Scales the sound so its largest magnitude equals `peak`.
void Normalise(Sound& sound, double peak);

}  // namespace skeleton
