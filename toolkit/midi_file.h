#pragma once
// Standard MIDI Files as the music player reads them: a RIFF RMID file unwrapped to its
// MIDI data, and the tune of all its tracks in time order, timed by its tempo map.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tk {

constexpr int kMidiChannels = 16;

// A Standard MIDI File as the synthesiser plays it: the channel messages of all its tracks
// in time order, timed by its tempo map, and what it needs the soundfont for.
struct MidiTune {
  struct Event {
    double seconds;
    std::uint8_t status, data1, data2;
  };
  // A program change with the bank selected on its channel at that moment.
  struct Selection {
    std::uint8_t channel, bankMsb, bankLsb, program;
    bool operator==(const Selection&) const = default;
  };
  std::vector<Event> events;
  std::vector<Selection> selections;  // each distinct one, once
  std::uint16_t needsDefault = 0;     // channels that sound before any program change
  double seconds = 0;                 // to its last end of track
};

// Whether the bytes are a RIFF RMID file.
bool IsRmid(const std::string& bytes);
// The MIDI data of a RIFF RMID file; any other file as it is. Throws, naming the file, when
// an RMID file holds no MIDI data.
std::string Unwrapped(const std::string& bytes, const std::string& path);
// The tune of a Standard MIDI File, or nothing when the file is damaged. It ends at its
// last end of track by its tempo map, even where the synthesiser would go on rendering
// release tails for a while: so the tune loops on time.
std::optional<MidiTune> ParseMidi(const std::string& bytes);

}  // namespace tk
