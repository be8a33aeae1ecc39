// Reading Standard MIDI Files for the music player: the tune's events in time order by the
// tempo map, the instruments it selects, RMID unwrapping, and damaged files refused.
#include "toolkit/midi_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::string Be32(std::uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
std::string Le32(std::uint32_t v) {
  return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
std::string Track(const std::string& events) { return "MTrk" + Be32(std::uint32_t(events.size())) + events; }
// A format 1 file at 480 ticks a quarter note.
std::string File(const std::string& tracks, int count) {
  return std::string("MThd") + Be32(6) + std::string{0, 1, 0, char(count), char(480 >> 8), char(480 & 0xff)} + tracks;
}
const std::string kEnd = std::string{0, char(0xff), 0x2f, 0};

}  // namespace

TEST(MidiFile, TempoMapTimesEveryTrackAndTheEndOfTheLongest) {
  // Track 1: 120 bpm, then 60 bpm from tick 960 (one second in). Track 2: running status
  // notes on channel 1, the last end of track at tick 1920.
  const std::string tempo = std::string{0, char(0xff), 0x51, 3, 0x07, char(0xa1), 0x20} +
                            std::string{char(0x87), 0x40, char(0xff), 0x51, 3, 0x0f, 0x42, 0x40} + kEnd;
  const std::string notes = std::string{0, char(0x91), 60, 100} +       // note on at 0
                            std::string{char(0x87), 0x40, 60, 0} +      // running status, tick 960
                            std::string{char(0x83), 0x60, 62, 90} +     // tick 1440: 2 s
                            std::string{char(0x83), 0x60, char(0xff), 0x2f, 0};  // end at 1920
  const auto tune = tk::ParseMidi(File(Track(tempo) + Track(notes), 2));
  ASSERT_TRUE(tune.has_value());
  ASSERT_EQ(tune->events.size(), 3u);
  const double expected[] = {0.0, 1.0, 2.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(tune->events[i].seconds, expected[i], 1e-9) << i;
    EXPECT_EQ(tune->events[i].status, 0x91) << "running status carries the note-on";
  }
  EXPECT_NEAR(tune->seconds, 3.0, 1e-9) << "the end of track in the slower tempo";
}

TEST(MidiFile, SelectionsNameEachBankAndProgramOnceAndUnprogrammedChannels) {
  const std::string events = std::string{0, char(0xb0), 0, 1} +           // bank MSB 1, ch 0
                             std::string{0, char(0xb0), 32, 2} +          // bank LSB 2
                             std::string{0, char(0xc0), 40} +             // program 40
                             std::string{0, char(0xc0), 40} +             // the same again
                             std::string{0, char(0x93), 64, 80} +         // ch 3 sounds unprogrammed
                             std::string{0, char(0x94), 64, 0} + kEnd;    // velocity 0: no sound
  const auto tune = tk::ParseMidi(File(Track(events), 1));
  ASSERT_TRUE(tune.has_value());
  const std::vector<tk::MidiTune::Selection> selections{{0, 1, 2, 40}, {3, 0, 0, 0}};
  EXPECT_EQ(tune->selections, selections);
  EXPECT_EQ(tune->needsDefault, 1u << 3);
}

TEST(MidiFile, DamagedFilesAreRefused) {
  const std::string good = std::string{0, char(0x90), 60, 100} + kEnd;
  struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no header", "RIFF" + std::string(20, '\0')},
      {"no track", File("", 0)},
      {"delta time running past the track", File(Track(std::string{char(0x80), char(0x80)}), 1)},
      {"data byte with its top bit", File(Track(std::string{0, char(0x90), char(0xc0), 1} + kEnd), 1)},
      {"data before any status", File(Track(std::string{0, 60, 100} + kEnd), 1)},
      {"meta event longer than its track", File(Track(std::string{0, char(0xff), 1, 50, 'a'}), 1)},
      {"zero division", std::string("MThd") + Be32(6) + std::string{0, 0, 0, 1, 0, 0} + Track(good)},
  };
  for (const auto& c : cases) EXPECT_FALSE(tk::ParseMidi(c.bytes).has_value()) << c.what;
  EXPECT_TRUE(tk::ParseMidi(File(Track(good), 1)).has_value());
}

TEST(MidiFile, RmidIsUnwrappedToItsDataChunk) {
  const std::string midi = File(Track(std::string{0, char(0x90), 60, 100} + kEnd), 1);
  const std::string odd = "junk1";  // an odd chunk is padded to an even length
  const std::string rmid = "RIFF" + Le32(0) + "RMID" + "LIST" + Le32(5) + odd + '\0' + "data" +
                           Le32(std::uint32_t(midi.size())) + midi;
  EXPECT_TRUE(tk::IsRmid(rmid));
  EXPECT_EQ(tk::Unwrapped(rmid, "a.rmi"), midi);
  EXPECT_EQ(tk::Unwrapped(midi, "a.mid"), midi) << "a plain MIDI file stays as it is";
  try {
    tk::Unwrapped("RIFF" + Le32(0) + "RMID" + "LIST" + Le32(2) + "ab", "empty.rmi");
    ADD_FAILURE() << "an RMID file without data";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("empty.rmi"), std::string::npos);
  }
}
