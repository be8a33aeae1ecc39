/*
 * Turns the bytes of a MIDI file into channel messages timed in seconds. Unwrapped first takes the
 * MIDI data out of a RIFF container; ParseMidi then reads the tracks into one list of events and
 * one tempo map, sorts the events by tick and converts ticks to seconds. On the way it gathers the
 * instruments that the tune selects. Damaged MIDI data gives nullopt, while a container without a
 * data chunk throws.
 */
#include "toolkit/midi_file.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace tk {
namespace {

// RIFF sizes are little-endian, unlike the numbers in MIDI data. The caller makes sure that four
// bytes follow `at`; the casts to uint8_t keep bytes from 0x80 up from being sign-extended.
std::uint32_t Le32(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint32_t Be(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | std::uint8_t(b[at + i]);
  return v;
}

// A variable-length quantity of at most four bytes ending before `end`; false when it
// runs past the end or goes on longer.
bool VariableLength(const std::string& b, std::size_t& at, std::size_t end, std::uint32_t& v) {
  v = 0;
  for (int i = 0; i < 4; ++i) {
    if (at >= end) return false;
    const std::uint8_t c = std::uint8_t(b[at++]);
    // Seven bits a byte, the high bit meaning that more follow: 0x81 0x48 gives 1 * 128 + 72 =
    // 200.
    v = v << 7 | (c & 0x7f);
    if (c < 0x80) return true;
  }
  return false;
}



bool IsChannelMessage(std::uint8_t status) { return status >= 0x80 && status < 0xf0; }
int DataBytes(std::uint8_t status) {
  const int kind = status & 0xf0;
  return kind == 0xc0 || kind == 0xd0 ? 1 : 2;
}

// A channel message at its absolute tick, with running status already filled in.
struct TrackEvent {
  std::uint64_t tick;
  std::uint8_t status, data1, data2;
};

// One track's channel messages and tempo changes; false when the track is damaged.
bool ReadTrack(const std::string& b, std::size_t p, std::size_t end, std::vector<TrackEvent>& events,
               std::map<std::uint64_t, std::uint32_t>& tempo, std::uint64_t& endTick) {
  std::uint64_t tick = 0;
  std::uint8_t running = 0;
  while (p < end) {
    std::uint32_t delta = 0;
    if (!VariableLength(b, p, end, delta) || p >= end) return false;
    tick += delta;
    const std::uint8_t status = std::uint8_t(b[p]);
    if (status == 0xff) {
      if (p + 2 > end) return false;
      const std::uint8_t type = std::uint8_t(b[p + 1]);
      p += 2;
      std::uint32_t length = 0;
      if (!VariableLength(b, p, end, length) || length > end - p) return false;
      // The three bytes 07 A1 20 are 500000 microseconds a quarter note. The map is shared by the
      // tracks; of two changes at one tick the one read last stays.
      if (type == 0x51 && length == 3) tempo[tick] = Be(b, p, 3);
      p += length;
      if (type == 0x2f) break;
    } else if (status == 0xf0 || status == 0xf7) {
      ++p;
      std::uint32_t length = 0;
      if (!VariableLength(b, p, end, length) || length > end - p) return false;
      p += length;  // system exclusive: the synthesiser is set up by the player itself
    } else {
      if (status >= 0xf0) return false;  // no system message belongs in a file
      // A byte below 0x80 is no status but the first data byte of a message that repeats the last
      // channel status, so p stays on it: after 90 3C 40, a delta and 3E 40 make another 0x90
      // message.
      if (IsChannelMessage(status)) {
        running = status;
        ++p;
      } else if (running == 0) {
        return false;
      }
      const int n = DataBytes(running);
      if (end - p < std::size_t(n)) return false;
      const std::uint8_t d1 = std::uint8_t(b[p]), d2 = n == 2 ? std::uint8_t(b[p + 1]) : 0;
      if ((d1 | d2) & 0x80) return false;
      p += n;
      events.push_back({tick, running, d1, d2});
    }
  }
  endTick = std::max(endTick, tick);  // at its end of track, or its last event without one
  return true;
}

}  // namespace

bool IsRmid(const std::string& b) {
  return b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "RMID") == 0;
}

std::string Unwrapped(const std::string& bytes, const std::string& path) {
  if (!IsRmid(bytes)) return bytes;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = Le32(bytes, at + 4);
    // Compared by subtraction, which cannot wrap since the loop has checked that the eight header
    // bytes fit.
    if (size > bytes.size() - at - 8) break;
    if (bytes.compare(at, 4, "data") == 0) return bytes.substr(at + 8, size);
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  throw std::runtime_error("音楽ファイル「" + path + "」に MIDI のデータがありません。");
}

std::optional<MidiTune> ParseMidi(const std::string& b) {
  if (b.size() < 14 || b.compare(0, 4, "MThd") != 0) return std::nullopt;
  const std::uint32_t headerLength = Be(b, 4, 4);
  if (headerLength < 6 || headerLength > b.size() - 8) return std::nullopt;
  const std::uint32_t division = Be(b, 12, 2);
  double smpteSecondsPerTick = 0;  // 0: ticks are parts of a quarter note
  if (division & 0x8000) {
    // The high byte is the negated frame rate: 0xE728 gives 256 - 231 = 25 frames of 40 ticks, so
    // a tick lasts a millisecond.
    const int fps = 256 - int(division >> 8), perFrame = int(division & 0xff);
    if (perFrame == 0 || fps <= 0) return std::nullopt;
    smpteSecondsPerTick = 1.0 / ((fps == 29 ? 29.97 : fps) * perFrame);
  } else if (division == 0) {
    return std::nullopt;
  }

  std::vector<TrackEvent> events;
  std::map<std::uint64_t, std::uint32_t> tempo;  // tick -> microseconds a quarter note
  std::uint64_t endTick = 0;
  int tracks = 0;
  for (std::size_t at = 8 + headerLength; at + 8 <= b.size();) {
    const std::size_t begin = at + 8;
    // A track cut short by the end of the file is read as far as it goes.
    const std::size_t end = begin + std::min<std::size_t>(Be(b, at + 4, 4), b.size() - begin);
    if (b.compare(at, 4, "MTrk") == 0) {
      ++tracks;
      if (!ReadTrack(b, begin, end, events, tempo, endTick)) return std::nullopt;
    }
    at = end;
  }
  if (tracks == 0) return std::nullopt;
  // Stable, so that events at one tick keep their file order and a bank choice stays ahead of the
  // program change it belongs to.
  std::stable_sort(events.begin(), events.end(),
                   [](const TrackEvent& x, const TrackEvent& y) { return x.tick < y.tick; });

  MidiTune tune;
  auto clock = tempo.begin();
  double at_seconds = 0, per_quarter = 500000;
  std::uint64_t at_tick = 0;
  // Ticks must come in rising order, as the clock only moves forward. With division 480 and a
  // tempo of 250000 set at tick 960, tick 1440 is 1.0 + 0.25 = 1.25 seconds.
  auto seconds_of = [&](std::uint64_t tick) {
    if (smpteSecondsPerTick > 0) return double(tick) * smpteSecondsPerTick;
    for (; clock != tempo.end() && clock->first <= tick; ++clock) {
      at_seconds += double(clock->first - at_tick) * per_quarter / division / 1e6;
      at_tick = clock->first;
      per_quarter = clock->second;
    }
    return at_seconds + double(tick - at_tick) * per_quarter / division / 1e6;
  };
  std::array<std::uint8_t, kMidiChannels> msb{}, lsb{};
  std::uint16_t programmed = 0;
  auto select = [&](const MidiTune::Selection& s) {
    if (std::find(tune.selections.begin(), tune.selections.end(), s) == tune.selections.end())
      tune.selections.push_back(s);
  };
  tune.events.reserve(events.size());
  for (const TrackEvent& e : events) {
    tune.events.push_back({seconds_of(e.tick), e.status, e.data1, e.data2});
    const std::uint8_t channel = e.status & 0x0f;
    const std::uint16_t bit = std::uint16_t(1u << channel);
    switch (e.status & 0xf0) {
      case 0xb0:
        if (e.data1 == 0) msb[channel] = e.data2;
        if (e.data1 == 32) lsb[channel] = e.data2;
        break;
      case 0xc0:
        // A bank takes effect only here, with the program change; the controllers above merely
        // store its two halves for the channel.
        select({channel, msb[channel], lsb[channel], e.data1});
        programmed |= bit;
        break;
      case 0x90:
        // A note-on of velocity 0 is a note-off and needs no instrument.
        if (e.data2 > 0 && !(programmed & bit)) {
          select({channel, 0, 0, 0});  // General MIDI's first program, as after a reset
          tune.needsDefault |= bit;
          programmed |= bit;
        }
        break;
      default:
        break;
    }
  }
  // Asked for last because endTick is at or after each event; silence before the end of the
  // longest track counts too.
  tune.seconds = seconds_of(endTick);
  return tune;
}

}  // namespace tk
