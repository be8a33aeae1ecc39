// The MIDI writer, the RMID wrapper and the tune in 音源/こんぺいとう.rmi.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "data/midi_file.h"
#include "tests/data/file_readers.h"
#include "tests/data/temporary_folder.h"

namespace skeleton_test {
namespace {

namespace fs = std::filesystem;

Bytes ToBytes(const skeleton::Bytes& b) { return Bytes(b.begin(), b.end()); }

TEST(MidiWriter, WritesDeltaTimesAsVariableLengthNumbersAndReleasesBeforeRestriking) {
  skeleton::MidiTrack track;
  track.Note(200, 0x4000, 0, 60, 90);  // added first but starts later
  track.Note(0, 200, 0, 60, 100);      // 200 ticks = 0x81 0x48
  // The length 23 is the sum of the event lines below it: 4 + 5 + 4 + 6 + 4. At tick 200 the same
  // key both ends and starts again; with the note-on first, the release would silence the new
  // note.
  const Bytes expected{'M',  'T',  'r',  'k',  0,    0,    0,    23,    //
                       0x00, 0x90, 60,   100,                           //
                       0x81, 0x48, 0x80, 60,   64,                      // off before the re-strike
                       0x00, 0x90, 60,   90,                            //
                       0x81, 0x80, 0x00, 0x80, 60,   64,                // 16384 = 0x81 0x80 0x00
                       0x00, 0xFF, 0x2F, 0x00};
  // The requested end, tick 0, lies before the last release, so end of track follows that release
  // with a delta of 0 and does not cut it off.
  EXPECT_EQ(ToBytes(track.Encode(0)), expected);
}

TEST(MidiWriter, EndOfTrackWaitsForTheRequestedTick) {
  skeleton::MidiTrack track;
  // Channel 3 goes into the low half of the status byte, giving 0xC3, and a program change has a
  // single data byte.
  track.Program(0, 3, 106);
  const Bytes expected{'M',  'T',  'r',  'k',  0,    0,    0, 8,  //
                       0x00, 0xC3, 106,                          //
                       0x83, 0x60, 0xFF, 0x2F, 0x00};            // 480 = 0x83 0x60
  EXPECT_EQ(ToBytes(track.Encode(480)), expected);
}

TEST(RmidWrapper, PadsAnOddSizedSongToAnEvenLength) {
  // One odd and one even size, so both the padded and the unpadded path run.
  for (std::size_t size : {5u, 6u}) {
    const skeleton::Bytes song(size, 0xAB);
    const Bytes wrapped = ToBytes(skeleton::WrapInRmid(song));
    const std::size_t padded = size + size % 2;
    // The 20 bytes in front of the song are RIFF, its size, RMID, data and the chunk size, four
    // bytes each.
    ASSERT_EQ(wrapped.size(), 20 + padded);
    EXPECT_EQ(Tag(wrapped, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field but includes the pad byte: a 5-byte song
    // makes 26 bytes in total and a size of 18.
    EXPECT_EQ(U32LE(wrapped, 4), wrapped.size() - 8);
    EXPECT_EQ(Tag(wrapped, 8), "RMID");
    EXPECT_EQ(Tag(wrapped, 12), "data");
    EXPECT_EQ(U32LE(wrapped, 16), size);  // the chunk size excludes the pad byte
    EXPECT_EQ(Bytes(wrapped.begin() + 20, wrapped.begin() + 20 + size), Bytes(size, 0xAB));
    if (size % 2 != 0) {
      EXPECT_EQ(wrapped.back(), 0);
    }
  }
}

// The file shipped in 音源, unwrapped and read.
struct Tune {
  Bytes file;
  Bytes song;
  StandardMidi midi;
};

// Read and parsed once, on first use, then shared by the tests as a constant. If reading throws,
// the static stays uninitialised and the next test to call it tries again and fails in its own
// right.
const Tune& ShippedTune() {
  static const Tune tune = [] {
    Tune t;
    t.file = ReadFileBytes(GeneratedSkeleton() / u8"音源" / u8"こんぺいとう.rmi");
    const std::uint32_t size = U32LE(t.file, 16);
    // Reading the size at offset 16 has already proved that 20 bytes exist, so the subtraction
    // cannot wrap. The minimum keeps an overstated size from running past the file; the wrapper
    // test below compares that size with the real length.
    t.song.assign(t.file.begin() + 20, t.file.begin() + 20 + std::min<std::size_t>(size, t.file.size() - 20));
    t.midi = ReadStandardMidi(t.song);
    return t;
  }();
  return tune;
}

TEST(Tune, IsAStandardMidiFileInsideAnRmidWrapper) {
  const Tune& tune = ShippedTune();
  EXPECT_EQ(Tag(tune.file, 0), "RIFF");
  EXPECT_EQ(U32LE(tune.file, 4), tune.file.size() - 8);
  EXPECT_EQ(Tag(tune.file, 8), "RMID");
  EXPECT_EQ(Tag(tune.file, 12), "data");
  const std::uint32_t size = U32LE(tune.file, 16);
  EXPECT_EQ(20 + size + size % 2, tune.file.size());

  const StandardMidi& midi = tune.midi;
  EXPECT_EQ(Tag(tune.song, 0), "MThd");
  EXPECT_EQ(midi.header_length, 6u);
  // Format 0 means a single track by definition, so it is accepted just with a count of 1.
  EXPECT_TRUE(midi.format == 1 || (midi.format == 0 && midi.track_count == 1)) << midi.format;
  EXPECT_EQ(midi.track_count, midi.tracks.size());
  EXPECT_GT(midi.division, 0u);
  EXPECT_EQ(midi.division & 0x8000, 0u) << "ticks per quarter, not SMPTE time";
  EXPECT_EQ(Tag(tune.song, 14), "MTrk");
  for (const MidiTrackChunk& track : midi.tracks) EXPECT_TRUE(track.ended_exactly);
}

struct Played {
  std::uint32_t start;
  std::uint32_t end;
  int channel;
  int key;
};

// The tracks merged into one picture of the piece, on a common tick scale. The two counters should
// end at 0 for a tune whose note-ons and note-offs pair up.
struct Timeline {
  std::vector<Played> notes;
  std::map<std::uint32_t, std::uint32_t> tempo;  // tick -> microseconds per quarter
  std::map<int, int> programs;                   // channel -> program
  std::vector<Bytes> time_signatures;
  std::uint32_t end_tick = 0;
  int unmatched_note_offs = 0;
  int notes_left_sounding = 0;
};

// Pairs note-ons with note-offs and collects the tempo, program and meter events on the way. A
// note is recorded when it ends, so notes are ordered by their end within a track, not by their
// start.
Timeline Play(const StandardMidi& midi) {
  Timeline timeline;
  for (const MidiTrackChunk& track : midi.tracks) {
    // Rebuilt for each track, so a note begun in one track cannot be ended by another. The key is
    // channel and pitch, the value the tick at which the note began.
    std::map<std::pair<int, int>, std::uint32_t> sounding;
    for (const MidiEvent& event : track.events) {
      const int kind = event.status & 0xF0;
      const int channel = event.status & 0x0F;
      if (event.status == 0xFF) {
        if (event.meta_type == 0x51 && event.data.size() == 3) {
          // Three bytes, high byte first: 07 A1 20 gives 500000 microseconds. A later event at the
          // same tick replaces the earlier one.
          timeline.tempo[event.tick] = (event.data[0] << 16) | (event.data[1] << 8) | event.data[2];
        } else if (event.meta_type == 0x58) {
          timeline.time_signatures.push_back(event.data);
        } else if (event.meta_type == 0x2F) {
          timeline.end_tick = std::max(timeline.end_tick, event.tick);
        }
      } else if (kind == 0xC0) {
        // A later program change on the channel overwrites this, so the map ends up with the last
        // one met.
        timeline.programs[channel] = event.data[0];
      } else if (kind == 0x90 && event.data[1] > 0) {
        // Striking a key that is still sounding replaces its start tick. Its second note-off then
        // finds nothing and counts as unmatched, which is how overlapping notes show up.
        sounding[{channel, event.data[0]}] = event.tick;
      } else if (kind == 0x80 || kind == 0x90) {
        // A note-on with velocity 0 failed the branch above and lands here, because MIDI treats it
        // as a note-off.
        const auto found = sounding.find({channel, event.data[0]});
        if (found == sounding.end()) {
          ++timeline.unmatched_note_offs;
          continue;
        }
        timeline.notes.push_back({found->second, event.tick, channel, event.data[0]});
        sounding.erase(found);
      }
    }
    timeline.notes_left_sounding += static_cast<int>(sounding.size());
  }
  return timeline;
}

double Seconds(const Timeline& timeline, std::uint32_t division, std::uint32_t tick) {
  double seconds = 0;
  std::uint32_t at = 0;
  std::uint32_t tempo = 500000;  // the default, 120 beats a minute
  for (const auto& [change, value] : timeline.tempo) {
    if (change >= tick) break;
    // A change at tick 0 adds nothing here and simply replaces the default tempo.
    seconds += (change - at) * (tempo / 1e6) / division;
    at = change;
    tempo = value;
  }
  return seconds + (tick - at) * (tempo / 1e6) / division;
}

TEST(Tune, LastsUnderAMinuteAndLoopsOnABarLine) {
  const StandardMidi& midi = ShippedTune().midi;
  const Timeline timeline = Play(midi);
  const double seconds = Seconds(timeline, midi.division, timeline.end_tick);
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 60.0);
  // Fatal, since the next lines index the first entry.
  ASSERT_EQ(timeline.time_signatures.size(), 1u);
  EXPECT_EQ(timeline.time_signatures[0][0], 4);  // 4/4
  // The denominator is stored as a power of two, so 2 stands for quarter notes.
  EXPECT_EQ(timeline.time_signatures[0][1], 2);
  // A 4/4 bar is four quarters, for example 1920 ticks at a division of 480; an end between bar
  // lines would make the beat stumble when the tune repeats.
  EXPECT_EQ(timeline.end_tick % (4 * midi.division), 0u);
  EXPECT_EQ(timeline.unmatched_note_offs, 0);
  EXPECT_EQ(timeline.notes_left_sounding, 0);
  for (const Played& note : timeline.notes) {
    EXPECT_LT(note.start, note.end);
    EXPECT_LE(note.end, timeline.end_tick) << "a note would be cut off by the loop";
  }
  // Something is playing from the very first beat, so the loop has no dead gap.
  EXPECT_TRUE(std::any_of(timeline.notes.begin(), timeline.notes.end(),
                          [](const Played& n) { return n.start == 0; }));
}

TEST(Tune, IsAKotoMelodyOverAnAccompanimentInTheYoScale) {
  const Timeline timeline = Play(ShippedTune().midi);
  std::map<int, int> notes_per_channel;
  for (const Played& note : timeline.notes) ++notes_per_channel[note.channel];
  // Also guards the lookup below: max_element on an empty map would return end(), which must not
  // be dereferenced.
  ASSERT_GE(notes_per_channel.size(), 2u) << "melody and accompaniment";

  // The busiest channel carries the melody, played on the koto (GM 107, 106 in the file).
  const auto melody = std::max_element(notes_per_channel.begin(), notes_per_channel.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
  // On a tie max_element picks the first entry, here the lowest channel. A melody channel without
  // a program makes at() throw and fails the test.
  EXPECT_EQ(timeline.programs.at(melody->first), 106);
  EXPECT_GE(melody->second, 32);
  for (const auto& [channel, count] : notes_per_channel) {
    // Channels count from 0 here, so 9 is General MIDI's channel 10, where keys select drums
    // instead of pitches.
    EXPECT_NE(channel, 9) << "no percussion channel";
    EXPECT_TRUE(timeline.programs.contains(channel)) << "channel " << channel << " has no program";
  }

  // D E G A B: pentatonic, no semitone steps anywhere, accompaniment included.
  const std::set<int> yo_scale{2, 4, 7, 9, 11};
  for (const Played& note : timeline.notes) {
    // The remainder drops the octave and leaves the pitch class with C as 0: key 62 gives 2, a D,
    // and key 69 gives 9, an A, while key 65 gives 5, an F, and fails.
    EXPECT_TRUE(yo_scale.contains(note.key % 12)) << "key " << note.key << " at tick " << note.start;
  }
}

}  // namespace
}  // namespace skeleton_test
