#include "data/sound_cues.h"

#include <cmath>
#include <numbers>

#include "data/wave_file.h"

namespace skeleton {

namespace {
// Notes of the yo scale the tune also uses, so the chimes sit in the same key.
constexpr double kA4 = 440.0;
constexpr double kD5 = 587.33;
constexpr double kE5 = 659.26;
constexpr double kA5 = 880.0;
constexpr double kD6 = 1174.66;
}  // namespace

Sound MakeReaderCall() {
  Sound sound = Silence(0.25);
  // Inharmonic partials (1 : 2.76 : 5.4) are what make a struck wooden bar sound
  // wooden rather than like a pure tone.
  AddPartial(sound, 0, {kD5, 1.0, 0.09, 0.004});
  AddPartial(sound, 0, {kD5 * 2.76, 0.35, 0.04, 0.002});
  AddPartial(sound, 0, {kD5 * 5.40, 0.12, 0.02, 0.001});
  FadeEdges(sound, 0.003, 0.04);
  Normalise(sound, 0.6);
  return sound;
}

Sound MakeCardSlap() {
  Sound sound = Silence(0.12);
  Noise noise(0x5A17u);
  double low = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    low += 0.35 * (noise.Next() - low);  // one-pole low-pass: a dull paper smack
    // The thump sinks in pitch like a palm hitting the tatami through the card.
    const double thump = std::sin(2 * std::numbers::pi * (90 * t + 50 * 0.03 * (1 - std::exp(-t / 0.03))));
    sound[i] = low * std::exp(-t / 0.018) + 0.5 * thump * std::exp(-t / 0.03);
  }
  FadeEdges(sound, 0.0015, 0.02);
  Normalise(sound, 0.8);
  return sound;
}

Sound MakeCardClick() {
  Sound sound = Silence(0.06);
  Noise noise(0xC11Cu);
  double previous = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double white = noise.Next();
    const double bright = white - previous;  // first difference: a thin, crisp tick
    previous = white;
    sound[i] = 0.5 * bright * std::exp(-t / 0.005);
  }
  AddPartial(sound, 0, {2400, 0.4, 0.008, 0.0005});
  FadeEdges(sound, 0.0005, 0.012);
  Normalise(sound, 0.5);
  return sound;
}

Sound MakeOpeningChime() {
  Sound sound = Silence(0.8);
  AddBellNote(sound, 0.00, kD5, 0.8, 0.30);
  AddBellNote(sound, 0.17, kA5, 0.7, 0.30);
  AddBellNote(sound, 0.34, kD6, 0.6, 0.32);
  FadeEdges(sound, 0.004, 0.08);
  Normalise(sound, 0.6);
  return sound;
}

Sound MakeClosingChime() {
  Sound sound = Silence(0.8);
  AddBellNote(sound, 0.00, kA5, 0.6, 0.30);
  AddBellNote(sound, 0.17, kE5, 0.7, 0.30);
  AddBellNote(sound, 0.34, kA4, 0.8, 0.34);
  FadeEdges(sound, 0.004, 0.08);
  Normalise(sound, 0.6);
  return sound;
}

Sound MakeErrorBuzz() {
  Sound sound = Silence(0.3);
  // Two slightly detuned band-limited saws beat against each other: harsh but not shrill.
  for (double base : {150.0, 156.0}) {
    for (int k = 1; k <= 12; ++k) {
      AddPartial(sound, 0, {base * k, 0.5 / k, 10.0, 0.01});
    }
  }
  FadeEdges(sound, 0.01, 0.05);
  Normalise(sound, 0.5);
  return sound;
}

const std::vector<SoundCue>& SoundCues() {
  static const std::vector<SoundCue> kCues{
      {"yomu.wav", MakeReaderCall},  {"Ta.wav", MakeCardSlap},
      {"koma.wav", MakeCardClick},   {"open.wav", MakeOpeningChime},
      {"close.wav", MakeClosingChime}, {"error.wav", MakeErrorBuzz},
  };
  return kCues;
}

}  // namespace skeleton
