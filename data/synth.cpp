/*
 * Builds sounds as vectors of doubles at kSampleRate. A silent buffer comes first, partials are
 * then added into it in place, and its edges can be faded and its level scaled. Adding never
 * lengthens the buffer, so the length chosen for the silence also cuts off the tails of the notes.
 */
#include "data/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/wave_file.h"

namespace skeleton {

namespace {
// Negative times count as zero. 0.004 s is 88.2 samples and rounds to 88.
std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}
}  // namespace

Sound Silence(double seconds) { return Sound(SampleCount(seconds), 0.0); }

void AddPartial(Sound& sound, double start, const Partial& partial) {
  const std::size_t first = SampleCount(start);
  const double step = 2 * std::numbers::pi * partial.frequency / kSampleRate;
  for (std::size_t i = first; i < sound.size(); ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    // A zero attack starts at full level and avoids dividing by zero.
    const double rise = partial.attack > 0 ? std::min(1.0, t / partial.attack) : 1.0;
    const double level = partial.amplitude * rise * std::exp(-t / partial.decay);
    sound[i] += level * std::sin(step * static_cast<double>(i - first));
  }
}

void AddBellNote(Sound& sound, double start, double frequency, double amplitude, double decay) {
  AddPartial(sound, start, {frequency, amplitude, decay, 0.004});
  AddPartial(sound, start, {frequency * 2.0, amplitude * 0.30, decay * 0.5, 0.003});
  AddPartial(sound, start, {frequency * 3.01, amplitude * 0.12, decay * 0.3, 0.002});
}

double Noise::Next() {
  // The state must stay nonzero, since zero would only ever yield zero again; these shifts never
  // turn a nonzero state into zero.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

void FadeEdges(Sound& sound, double fade_in, double fade_out) {
  if (sound.empty()) return;
  const std::size_t last = sound.size() - 1;
  // Capped at the last index, so a one-sample sound gets no fade and no division by zero.
  const std::size_t in = std::min(SampleCount(fade_in), last);
  const std::size_t out = std::min(SampleCount(fade_out), last);
  for (std::size_t i = 0; i < in; ++i) {
    sound[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / in);
  }
  for (std::size_t i = 0; i < out; ++i) {
    sound[last - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / out);
  }
}

void Normalise(Sound& sound, double peak) {
  double largest = 0;
  for (double s : sound) largest = std::max(largest, std::abs(s));
  if (largest == 0) return;
  for (double& s : sound) s *= peak / largest;
}

}  // namespace skeleton
