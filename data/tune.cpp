#include "data/tune.h"

#include <array>
#include <vector>

#include "data/midi_file.h"

namespace skeleton {

namespace {

constexpr std::uint16_t kTicksPerQuarter = 480;
constexpr std::uint32_t kEighth = kTicksPerQuarter / 2;
constexpr std::uint32_t kBar = kTicksPerQuarter * 4;
constexpr int kBars = 16;
constexpr std::uint32_t kMicrosecondsPerQuarter = 714286;  // 84 beats a minute

// General MIDI programs, counted from zero as they go in the file.
constexpr int kKoto = 106;
constexpr int kSlowStrings = 49;

constexpr int kMelodyChannel = 0;
constexpr int kStringsChannel = 1;
constexpr int kBassChannel = 2;

// Yo-scale notes.
constexpr int D3 = 50, E3 = 52, A3 = 57, B3 = 59;
constexpr int G2 = 43, A2 = 45;
constexpr int D4 = 62, E4 = 64, G4 = 67, A4 = 69, B4 = 71;
constexpr int D5 = 74, E5 = 76, G5 = 79;
constexpr int kRest = 0;

struct Step {
  int key;      // kRest for silence
  int eighths;  // length in eighth notes
};

// Four phrases, A A' B A'', each four bars of eight eighths. The last bar breathes on
// the tonic so the return to bar one sounds like a new verse, not a jump.
const std::vector<Step>& Melody() {
  static const std::vector<Step> kMelody{
      // A
      {A4, 2}, {B4, 1}, {A4, 1}, {G4, 2}, {E4, 2},
      {D4, 2}, {E4, 2}, {G4, 4},
      {A4, 2}, {D5, 2}, {B4, 1}, {A4, 1}, {G4, 2},
      {A4, 6}, {kRest, 2},
      // A'
      {A4, 2}, {B4, 1}, {A4, 1}, {G4, 2}, {E4, 2},
      {D4, 2}, {E4, 2}, {G4, 2}, {A4, 2},
      {B4, 2}, {A4, 1}, {G4, 1}, {E4, 2}, {G4, 2},
      {D4, 6}, {kRest, 2},
      // B, lifted into the upper octave
      {D5, 2}, {E5, 2}, {D5, 1}, {B4, 1}, {A4, 2},
      {B4, 2}, {D5, 2}, {E5, 4},
      {G5, 2}, {E5, 1}, {D5, 1}, {B4, 2}, {D5, 2},
      {A4, 6}, {kRest, 2},
      // A''
      {A4, 2}, {B4, 1}, {A4, 1}, {G4, 2}, {E4, 2},
      {D4, 2}, {E4, 1}, {G4, 1}, {A4, 2}, {B4, 2},
      {A4, 2}, {G4, 1}, {E4, 1}, {G4, 2}, {E4, 2},
      {D4, 6}, {kRest, 2},
  };
  return kMelody;
}

// One open chord per bar for the strings; its lowest note is the root the bass plucks.
using Chord = std::array<int, 3>;
constexpr Chord kD{D3, A3, D4};
constexpr Chord kG{G2, D3, B3};
constexpr Chord kEm{E3, B3, D4};
constexpr Chord kA{A2, E3, B3};
constexpr std::array<Chord, kBars> kChords{
    kD, kG, kEm, kA,  kD, kG, kEm, kD,  kG, kEm, kG, kA,  kD, kG, kEm, kD,
};

MidiTrack ConductorTrack() {
  MidiTrack track;
  track.Name(0, "Konpeitou");
  track.Tempo(0, kMicrosecondsPerQuarter);
  track.TimeSignature(0, 4, 2);
  track.KeySignature(0, 2, false);
  return track;
}

// "All sound off" on the last tick: what is left of a release ends with the tune instead
// of holding the player open (silently) for seconds after the last bar.
void EndAllSound(MidiTrack& track, int channel) {
  track.Controller(kBars * kBar, channel, 120, 0);
}

void SetUpChannel(MidiTrack& track, int channel, int program, int volume, int pan, int reverb) {
  track.Program(0, channel, program);
  track.Controller(0, channel, 7, volume);
  track.Controller(0, channel, 10, pan);
  track.Controller(0, channel, 91, reverb);
}

MidiTrack MelodyTrack() {
  MidiTrack track;
  track.Name(0, "Koto");
  SetUpChannel(track, kMelodyChannel, kKoto, 100, 58, 70);
  std::uint32_t tick = 0;
  for (const Step& step : Melody()) {
    const std::uint32_t length = step.eighths * kEighth;
    if (step.key != kRest) {
      // A touch more weight on each downbeat, less on the off-beats.
      const bool downbeat = tick % kBar == 0;
      const bool on_beat = tick % kTicksPerQuarter == 0;
      const int velocity = downbeat ? 92 : on_beat ? 82 : 72;
      track.Note(tick, length - kEighth / 8, kMelodyChannel, step.key, velocity);
    }
    tick += length;
  }
  EndAllSound(track, kMelodyChannel);
  return track;
}

MidiTrack StringsTrack() {
  MidiTrack track;
  track.Name(0, "Strings");
  SetUpChannel(track, kStringsChannel, kSlowStrings, 64, 70, 90);
  for (int bar = 0; bar < kBars; ++bar) {
    // The slow strings take seconds to fade; the last chord lets go a beat early, so the
    // tune has faded by its end and the loop starts again without waiting on a tail.
    const std::uint32_t length = bar == kBars - 1 ? kBar - kTicksPerQuarter : kBar - 10;
    for (int key : kChords[bar]) track.Note(bar * kBar, length, kStringsChannel, key, 48);
  }
  EndAllSound(track, kStringsChannel);
  return track;
}

MidiTrack BassTrack() {
  MidiTrack track;
  track.Name(0, "Low koto");
  SetUpChannel(track, kBassChannel, kKoto, 80, 72, 60);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    const std::uint32_t start = bar * kBar;
    // Root on the first beat, the fifth above it on the third.
    track.Note(start, 2 * kTicksPerQuarter - 20, kBassChannel, chord[0], 70);
    track.Note(start + 2 * kTicksPerQuarter, 2 * kTicksPerQuarter - 20, kBassChannel, chord[1], 60);
  }
  EndAllSound(track, kBassChannel);
  return track;
}

}  // namespace

Bytes ComposeKonpeitou() {
  return EncodeStandardMidi(kTicksPerQuarter,
                            {ConductorTrack(), MelodyTrack(), StringsTrack(), BassTrack()},
                            kBars * kBar);
}

}  // namespace skeleton
