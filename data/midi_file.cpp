/*
 * Turns notes and settings into the bytes of a MIDI file. Each track method encodes its message at
 * once and stores it with an absolute tick, so calls may come in any time order. Encoding sorts a
 * copy of the events, replaces absolute ticks by the gaps between them and closes the track. The
 * file encoder puts a header before the tracks, and the RIFF wrapper takes that finished result as
 * its payload.
 */
#include "data/midi_file.h"

#include <algorithm>
#include <utility>

namespace skeleton {

namespace {

// Writes seven bits per byte, highest group first, with the top bit set on all but the last byte:
// 200 becomes 0x81 0x48. The loop runs at least once, so zero still yields one byte, and five
// groups cover all 32 bits.
void AppendVariableLength(Bytes& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

Bytes MetaEvent(std::uint8_t type, const Bytes& data) {
  Bytes out{0xFF, type};
  AppendVariableLength(out, static_cast<std::uint32_t>(data.size()));
  AppendBytes(out, data);
  return out;
}

// A data byte with its top bit set would be read as a status byte, hence the clamp to 127.
std::uint8_t DataByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

// Channels count from 0 and wrap at 16, so the channel can't spill into the message kind in the
// upper four bits.
std::uint8_t Status(int kind, int channel) {
  return static_cast<std::uint8_t>(kind | (channel & 0x0F));
}

}  // namespace

void MidiTrack::Add(std::uint32_t tick, Order order, Bytes bytes) {
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::Name(std::uint32_t tick, std::string_view name) {
  Add(tick, Order::Meta, MetaEvent(0x03, Bytes(name.begin(), name.end())));
}

// The tempo is stored in three bytes, highest first: 500000 becomes 07 A1 20. Values must fit in
// 24 bits, as higher bits are dropped.
void MidiTrack::Tempo(std::uint32_t tick, std::uint32_t microseconds_per_quarter) {
  const std::uint32_t us = microseconds_per_quarter;
  Add(tick, Order::Meta,
      MetaEvent(0x51, {static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>(us >> 8),
                       static_cast<std::uint8_t>(us)}));
}

void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominator_power) {
  // 24 clocks per metronome click and 8 thirty-seconds per quarter: the usual values.
  Add(tick, Order::Meta,
      MetaEvent(0x58, {static_cast<std::uint8_t>(numerator),
                       static_cast<std::uint8_t>(denominator_power), 24, 8}));
}

// Flats are negative sharps, stored as a signed byte: three flats, -3, become 0xFD.
void MidiTrack::KeySignature(std::uint32_t tick, int sharps, bool minor) {
  Add(tick, Order::Meta,
      MetaEvent(0x59, {static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)),
                       static_cast<std::uint8_t>(minor ? 1 : 0)}));
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  Add(tick, Order::Setting, {Status(0xC0, channel), DataByte(program)});
}

void MidiTrack::Controller(std::uint32_t tick, int channel, int controller, int value) {
  Add(tick, Order::Setting, {Status(0xB0, channel), DataByte(controller), DataByte(value)});
}

// Velocity is raised to at least 1 because a note-on with velocity 0 means note-off. The length
// must be above zero, since at an equal tick the note-off sorts ahead of its own note-on.
void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  Add(tick, Order::NoteOn, {Status(0x90, channel), DataByte(key), DataByte(std::max(velocity, 1))});
  Add(tick + length, Order::NoteOff, {Status(0x80, channel), DataByte(key), 64});
}

Bytes MidiTrack::Encode(std::uint32_t end_tick) const {
  std::vector<Event> sorted = events_;
  // The sort must be stable: events with the same tick and order, such as several controllers,
  // keep the order they were added in.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    return a.order < b.order;
  });
  Bytes body;
  std::uint32_t now = 0;
  for (const Event& event : sorted) {
    // Sorting keeps this unsigned difference from wrapping; ticks 0, 480, 480 give gaps 0, 480, 0.
    AppendVariableLength(body, event.tick - now);
    now = event.tick;
    AppendBytes(body, event.bytes);
  }
  AppendVariableLength(body, std::max(end_tick, now) - now);
  AppendBytes(body, MetaEvent(0x2F, {}));

  Bytes chunk;
  AppendTag(chunk, "MTrk");
  AppendU32BE(chunk, static_cast<std::uint32_t>(body.size()));
  AppendBytes(chunk, body);
  return chunk;
}

Bytes EncodeStandardMidi(std::uint16_t division, const std::vector<MidiTrack>& tracks,
                         std::uint32_t end_tick) {
  Bytes out;
  AppendTag(out, "MThd");
  // The header body is three 16-bit fields, so its length is 6.
  AppendU32BE(out, 6);
  AppendU16BE(out, tracks.size() == 1 ? 0 : 1);
  AppendU16BE(out, static_cast<std::uint32_t>(tracks.size()));
  AppendU16BE(out, division);
  for (const MidiTrack& track : tracks) AppendBytes(out, track.Encode(end_tick));
  return out;
}

Bytes WrapInRmid(const Bytes& standard_midi) {
  const auto data_size = static_cast<std::uint32_t>(standard_midi.size());
  const std::uint32_t padded = data_size + (data_size % 2);
  Bytes out;
  AppendTag(out, "RIFF");
  // The RIFF size counts "RMID", the data header and the padded payload, while the data size
  // leaves the pad out: 101 bytes give 114 and 101.
  AppendU32LE(out, 4 + 8 + padded);
  AppendTag(out, "RMID");
  AppendTag(out, "data");
  AppendU32LE(out, data_size);
  AppendBytes(out, standard_midi);
  if (data_size % 2 != 0) out.push_back(0);
  return out;
}

}  // namespace skeleton
