#pragma once
// Building Standard MIDI Files track by track, and the RIFF "RMID" wrapper the game's
// music file comes in.

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/byte_writer.h"

namespace skeleton {

class MidiTrack {
 public:
  void Name(std::uint32_t tick, std::string_view name);
  void Tempo(std::uint32_t tick, std::uint32_t microseconds_per_quarter);
  void TimeSignature(std::uint32_t tick, int numerator, int denominator_power);
  void KeySignature(std::uint32_t tick, int sharps, bool minor);
  void Program(std::uint32_t tick, int channel, int program);
  void Controller(std::uint32_t tick, int channel, int controller, int value);
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

  // The "MTrk" chunk, closed by the end-of-track event at `end_tick` (or at the last
  // event, if that is later).
  Bytes Encode(std::uint32_t end_tick) const;

 private:
  // At one tick, settings go before note-offs and note-offs before note-ons, so a note
  // repeated without a gap is released before it is struck again.
  enum class Order { Meta, Setting, NoteOff, NoteOn };
  struct Event {
    std::uint32_t tick;
    Order order;
    Bytes bytes;
  };
  void Add(std::uint32_t tick, Order order, Bytes bytes);
  std::vector<Event> events_;
};

// Format 0 for a single track, format 1 otherwise; `division` is ticks per quarter note.
Bytes EncodeStandardMidi(std::uint16_t division, const std::vector<MidiTrack>& tracks,
                         std::uint32_t end_tick);

// "RIFF" <size> "RMID" "data" <size> <midi bytes> [pad byte to an even length].
Bytes WrapInRmid(const Bytes& standard_midi);

}  // namespace skeleton
